#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "e2eclient.h"

// The main window of the real program (tests/support/e2eclient.h) on a
// display with a window manager: the window resized by the manager, as a
// user's drag of its edge or a desktop's tiling does, not by the program.
class TstWindowE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    std::unique_ptr<vxtest::E2eClient> m_desk;
    QString m_window;

    // The settings page's layout as the probe reports it, once it satisfies
    // the condition (asked again until the deadline).
    QJsonObject settingsWhen(const std::function<bool(const QJsonObject &)> &condition)
    {
        QJsonObject shown;
        m_desk->reportedWhen(QStringLiteral("settings"), [&](const QString &json) {
            shown = QJsonDocument::fromJson(json.toUtf8()).object();
            return condition(shown);
        });
        return shown;
    }

    static QString described(const QJsonObject &settings)
    {
        return QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
    }

    // The client's main window on the display: the largest shown window of
    // its process.
    QString findWindow()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(m_desk->runningPid())});
        search.waitForFinished(30000);
        QString best;
        qint64 bestArea = 0;
        for (const QByteArray &line : search.readAllStandardOutput().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            QProcess geometry;
            geometry.start(QStringLiteral("xdotool"),
                           {QStringLiteral("getwindowgeometry"), QString::fromUtf8(line.trimmed())});
            geometry.waitForFinished(30000);
            const QString text = QString::fromUtf8(geometry.readAllStandardOutput());
            const QRegularExpressionMatch size =
                    QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
            const qint64 area = size.hasMatch() ? size.captured(1).toLongLong() * size.captured(2).toLongLong() : 0;
            if (area > bestArea) {
                bestArea = area;
                best = QString::fromUtf8(line.trimmed());
            }
        }
        return best;
    }

    // The window manager resizes the window; true once the window has
    // taken the size.
    bool resizeTo(int width, int height)
    {
        if (QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowsize"), m_window, QString::number(width), QString::number(height)})
            != 0)
            return false;
        return bool(m_desk->waitFor(QStringLiteral("window"), [&](const QString &window) {
            const QStringList parts = window.split(QLatin1Char(' '));
            return parts.size() == 7 && parts[5].toInt() == width && parts[6].toInt() == height;
        }));
    }

    // The settings opened by a click on the menu's button, once slid in.
    QJsonObject openSettings()
    {
        if (!m_desk->command(QStringLiteral("click SettingsButton")))
            return {};
        return settingsWhen([](const QJsonObject &s) { return s.value(QLatin1String("open")).toBool(); });
    }

    bool closeSettings()
    {
        if (!m_desk->command(QStringLiteral("click closeButton in settingsHeader")))
            return false;
        return !settingsWhen([](const QJsonObject &s) { return !s.value(QLatin1String("open")).toBool(true); })
                        .value(QLatin1String("open"))
                        .toBool(true);
    }

    static bool isWideLayout(const QJsonObject &s)
    {
        return s.value(QLatin1String("leftMenu")).toBool() && s.value(QLatin1String("entries")).toString() == "left"
               && !s.value(QLatin1String("menuButton")).toBool(true)
               && s.value(QLatin1String("sectionsWidth")).toDouble() > 0;
    }

    static bool isNarrowLayout(const QJsonObject &s)
    {
        return !s.value(QLatin1String("leftMenu")).toBool(true)
               && s.value(QLatin1String("entries")).toString() == "drawer"
               && s.value(QLatin1String("menuButton")).toBool()
               && s.value(QLatin1String("sectionsWidth")).toDouble() >= s.value(QLatin1String("width")).toDouble() - 1;
    }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUp(&error);
        VX_E2E_REQUIRE(ready, error);
        QVERIFY2(m_e2e.server.loadContacts(qEnvironmentVariable("VX_TEST_SOURCE_DIR")
                                                   + QStringLiteral("/scripts/demo-contacts.json"),
                                           &error),
                 qPrintable(error));
        m_desk = m_e2e.signInNewClient(QStringLiteral("desk"), &error);
        QVERIFY2(m_desk, qPrintable(error));
        m_window = findWindow();
        QVERIFY2(!m_window.isEmpty(), "the client's window is on the display");
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get()}); }

    // The settings page lays itself out at the window's width of when it is
    // opened, whatever the width was when it closed: the index at the left
    // in a wide window, behind the menu button in a narrow one, where a
    // section chosen in the drawer shows. The first open marks the section
    // shown at the top.
    void settingsFollowTheWindowResizedWhileClosed()
    {
        QVERIFY(m_desk);
        QVERIFY(resizeTo(1280, 720));
        QJsonObject shown = openSettings();
        QVERIFY2(isWideLayout(shown), qPrintable(described(shown)));
        QCOMPARE(shown.value(QLatin1String("active")).toString(), QStringLiteral("MyAccountSettings"));
        QVERIFY(closeSettings());

        QVERIFY(resizeTo(332, 620));
        QVERIFY(resizeTo(1280, 720));
        shown = openSettings();
        QVERIFY2(isWideLayout(shown), qPrintable(described(shown)));
        QVERIFY(closeSettings());

        QVERIFY(resizeTo(332, 620));
        shown = openSettings();
        QVERIFY2(isNarrowLayout(shown), qPrintable(described(shown)));
        QVERIFY(m_desk->command(QStringLiteral("click menuButton in settingsHeader")));
        shown = settingsWhen([](const QJsonObject &s) { return s.value(QLatin1String("drawer")).toBool(); });
        QVERIFY2(shown.value(QLatin1String("drawer")).toBool(), qPrintable(described(shown)));
        QVERIFY(m_desk->command(QStringLiteral("click menuItem_ClientSettings")));
        shown = settingsWhen([](const QJsonObject &s) {
            return !s.value(QLatin1String("drawer")).toBool(true)
                   && s.value(QLatin1String("active")).toString() == QLatin1String("ClientSettings");
        });
        QVERIFY2(isNarrowLayout(shown), qPrintable(described(shown)));
        QCOMPARE(shown.value(QLatin1String("active")).toString(), QStringLiteral("ClientSettings"));
        QString error;
        QVERIFY2(m_e2e.screenshot(*m_desk, QStringLiteral("window-settings-narrow.png"), &error), qPrintable(error));
        QVERIFY(closeSettings());
    }
};

QTEST_MAIN(TstWindowE2e)
#include "tst_window_e2e.moc"
