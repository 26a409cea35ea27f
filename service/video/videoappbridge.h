#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace service {

// The one object the video app reaches over its web channel: exactly the
// calls the app makes, forwarded to the controllers behind it. Nothing
// else of the controllers (file access, other addresses, the rest of their
// slots and properties) is reachable from the app's connection.
class VideoAppBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cameraId READ cameraId NOTIFY cameraIdChanged)
public:
    explicit VideoAppBridge(QObject *parent = nullptr);

    // The media stream controller (camera, screen, mute, hang-up,
    // orientation) and the video window controller (the chosen camera).
    void setMediaControls(QObject *controls);
    void setVideoSettings(QObject *settings);

    QString cameraId() const;

    Q_INVOKABLE void sendVideo();
    Q_INVOKABLE void stopCamera();
    Q_INVOKABLE void sendScreen();
    Q_INVOKABLE void stopScreen();
    Q_INVOKABLE void mute();
    Q_INVOKABLE void unmute();
    Q_INVOKABLE void hangupAllCalls();
    Q_INVOKABLE void quitVideoConference();
    Q_INVOKABLE void lockToPortrait();
    Q_INVOKABLE void lockToLandscape();
    Q_INVOKABLE void setCameraId(const QString &cameraId);

signals:
    void cameraIdChanged();

private:
    void forward(const char *method);

    QPointer<QObject> m_controls;
    QPointer<QObject> m_settings;
};

} // namespace service
