/*
 * Passes the video app's calls on to two controllers that are known only as QObjects, by looking
 * up their methods by name at run time. A call that finds no controller or no matching method ends
 * in a warning. The camera id travels the other way too, read from the settings object's property
 * and announced by a relayed signal.
 */
#include "service/video/videoappbridge.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBowser)

namespace service {

VideoAppBridge::VideoAppBridge(QObject *parent) : QObject(parent) {}

void VideoAppBridge::setMediaControls(QObject *controls)
{
    m_controls = controls;
}

void VideoAppBridge::setVideoSettings(QObject *settings)
{
    // Without this, a replaced controller would go on announcing its camera, and setting the same
    // one twice would relay each change twice.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (settings && settings->metaObject()->indexOfSignal("cameraIdChanged()") != -1)
        connect(settings, SIGNAL(cameraIdChanged()), this, SIGNAL(cameraIdChanged()));
    emit cameraIdChanged();
}

QString VideoAppBridge::cameraId() const
{
    return m_settings ? m_settings->property("cameraId").toString() : QString();
}

void VideoAppBridge::forward(const char *method)
{
    // The name must match an invokable method or slot without parameters.
    if (!m_controls || !QMetaObject::invokeMethod(m_controls, method))
        qCWarning(lcBowser) << "The video app's call" << method << "reached no controller";
}

void VideoAppBridge::sendVideo()
{
    forward("sendVideo");
}

void VideoAppBridge::stopCamera()
{
    forward("stopCamera");
}

void VideoAppBridge::sendScreen()
{
    forward("sendScreen");
}

void VideoAppBridge::stopScreen()
{
    forward("stopScreen");
}

void VideoAppBridge::mute()
{
    forward("mute");
}

void VideoAppBridge::unmute()
{
    forward("unmute");
}

void VideoAppBridge::hangupAllCalls()
{
    forward("hangupAllCalls");
}

void VideoAppBridge::quitVideoConference()
{
    forward("quitVideoConference");
}

void VideoAppBridge::lockToPortrait()
{
    forward("setOrientationToPortrait");
}

void VideoAppBridge::lockToLandscape()
{
    forward("setOrientationToLandscape");
}

void VideoAppBridge::setCameraId(const QString &cameraId)
{
    if (!m_settings || !QMetaObject::invokeMethod(m_settings, "setCameraId", Q_ARG(QString, cameraId)))
        qCWarning(lcBowser) << "The video app's camera choice reached no controller";
}

} // namespace service
