#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "ui/desktop/systemtraycontroller.h"

// Runs under Xvfb without a tray host (xvfb-session.sh): the client starts
// first, the panel with its tray comes up afterwards, as after a login
// whose panel starts late or a restarted panel.
class TstSystemTrayLate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::SystemTrayController *m_tray = nullptr;
    QProcess m_host;

    QSystemTrayIcon *icon() const { return qobject_cast<QSystemTrayIcon *>(m_tray->trayIcon()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("runs without a tray host at its start");
        QCoreApplication::instance()->setProperty("RESOURCE_PATH", QStringLiteral(":"));
        m_fixture = new UiFixture(m_dir.path());
        m_tray = m_fixture->add(new ui::SystemTrayController(), 100);
        m_fixture->start();
    }

    void cleanupTestCase()
    {
        delete m_fixture;
        if (m_host.state() != QProcess::NotRunning) {
            m_host.terminate();
            m_host.waitForFinished(10000);
        }
    }

    void iconAppearsOnceTheTrayHostStarts()
    {
        QVERIFY(!icon()->isVisible());
        m_host.start(QStringLiteral("trayer"),
                     {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                      QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                      QStringLiteral("--width"), QStringLiteral("200"), QStringLiteral("--height"),
                      QStringLiteral("32")});
        QVERIFY2(m_host.waitForStarted(20000), qPrintable(m_host.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(icon()->isVisible(), 30000);
        // Embedded in the host: the icon has a place on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(icon()->geometry().isValid(), 30000);
    }
};

QTEST_MAIN(TstSystemTrayLate)
#include "tst_systemtraylate.moc"
