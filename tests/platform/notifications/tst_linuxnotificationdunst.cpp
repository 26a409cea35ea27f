// One run through a real notification service: dunst on a private Xvfb
// display and session bus shows the notification, takes a click on its body
// (dunstctl) and withdraws it.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/notifications/linuxmessagenotifications.h"

class TstLinuxNotificationDunst : public QObject
{
    Q_OBJECT

    QProcess m_dunst;
    QTemporaryDir m_dir;

    static int displayed()
    {
        QProcess ctl;
        ctl.start(QStringLiteral("dunstctl"), {QStringLiteral("count"), QStringLiteral("displayed")});
        if (!ctl.waitForFinished(30000))
            return -1;
        bool ok = false;
        const int count = ctl.readAllStandardOutput().trimmed().toInt(&ok);
        return ok ? count : -1;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dunst")).isEmpty())
            QSKIP("dunst is not installed");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(m_dir.isValid());
        // No user configuration: the packaged defaults.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        m_dunst.setProcessEnvironment(environment);
        m_dunst.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_dunst.start(QStringLiteral("dunst"), {});
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                         QStringLiteral("org.freedesktop.Notifications")),
                                 30000);
    }

    void cleanupTestCase()
    {
        if (m_dunst.state() != QProcess::NotRunning) {
            m_dunst.terminate();
            m_dunst.waitForFinished(30000);
        }
    }

    void shownClickedAndWithdrawn()
    {
        ui::LinuxTextNotification note(m_dir.path(), QStringLiteral("missedCall~1"), QStringLiteral("Missed call"),
                                       QString(), {QStringLiteral("You have 1 missed call from <Ann> & Bob ")});
        QSignalSpy clicked(&note, &ui::LinuxTextNotification::doRequestActive);
        QSignalSpy hide(&note, &ui::LinuxNotification::doHide);
        QVERIFY(note.show());
        QVERIFY(note.notificationId() != 0);
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 30000);

        // An update keeps the one notification on screen.
        const uint id = note.notificationId();
        QVERIFY(note.show());
        QCOMPARE(note.notificationId(), id);
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 30000);

        QProcess ctl;
        ctl.start(QStringLiteral("dunstctl"), {QStringLiteral("action"), QStringLiteral("0")});
        QVERIFY(ctl.waitForFinished(30000));
        QVERIFY(clicked.wait(30000) || clicked.size() == 1);
        QCOMPARE(hide.size(), 1);

        QVERIFY(note.show());
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 30000);
        note.close();
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), 0, 30000);
    }
};

QTEST_GUILESS_MAIN(TstLinuxNotificationDunst)
#include "tst_linuxnotificationdunst.moc"
