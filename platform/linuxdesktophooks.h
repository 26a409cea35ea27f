#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// The Linux desktop's D-Bus services the client follows: the screensavers'
// active state and the login manager's prepare-for-sleep on the session and
// system buses, and the screensaver inhibition held while a call has video.
// A missing bus or service only disables the matching function.
class LinuxDesktopHooks : public QObject
{
    Q_OBJECT
public:
    explicit LinuxDesktopHooks(QObject *parent = nullptr);

    // Subscribes the "ActiveChanged" signals of the freedesktop and GNOME
    // screensavers and the login manager's "PrepareForSleep".
    void subscribe();

    // Asks the first screensaver that answers for a cookie; empty when none
    // did. Blocks on the bus.
    void inhibitScreenSaver();
    // Gives the cookie back to every screensaver and forgets it.
    void unInhibitScreenSaver();
    QString inhibitCookie() const { return m_inhibitCookie; }
    QStringList screenSaverServices() const { return m_screenSaverServices; }

    // The object path of a screensaver service: MATE's lives at "/".
    static QString screenSaverPath(const QString &service);

signals:
    void screenSaverActiveChanged(bool active);
    void prepareForSleep(bool value);

private slots:
    void onActiveChanged(bool active);
    void onPrepareForSleep(bool value);

private:
    QString m_inhibitCookie;
    const QStringList m_screenSaverServices{QStringLiteral("org.freedesktop.ScreenSaver"),
                                            QStringLiteral("org.mate.ScreenSaver")};
};

} // namespace platform
