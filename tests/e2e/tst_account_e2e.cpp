#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "e2eclient.h"

// Journeys of the user's own contacts and phones on the real program
// (tests/support/e2eclient.h): the user signed in on two machines against a
// server that keeps the contact list, the own contact record, the teams'
// pictures and the preferred device for the run. Each journey is driven through the first
// client; it checks what both clients show and what the server recorded.
class TstAccountE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    const QString m_favorites = QStringLiteral("users/user-42/contactlist/favorites");

    static QStringList names(const QString &json)
    {
        QStringList list;
        for (const QJsonValue &value : QJsonDocument::fromJson(json.toUtf8()).array())
            list << value.toString();
        return list;
    }

    static QString redirection(const QString &json)
    {
        return QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().at(0).toString();
    }

    static vx::proto::legacy::Phonedevice deskPhone(int id, const char *name, const char *caption)
    {
        vx::proto::legacy::Phonedevice phone;
        phone.set_id(id);
        phone.set_name(name);
        phone.set_caption(caption);
        phone.set_type("sip");
        phone.add_capabilities("dial");
        return phone;
    }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUpTwoSessions(
                [](vxtest::TestServer &server) {
                    server.setAccountState(true);
                    server.setFailUnanswered(true);
                    server.setUserDevices({deskPhone(1, "desk", "Desk phone"), deskPhone(3, "office", "Meeting room")});
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    // Marking and unmarking a favourite: the server's favourites folder
    // changes, and both machines show the roster's favourites as it holds
    // them.
    void favorites_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<bool>("favorite");
        // Users 7 and 11 are favourites of the demo's list.
        QTest::newRow("mark a colleague as favourite") << "users/user-8" << true;
        QTest::newRow("take a favourite off") << "users/user-11" << false;
    }

    void favorites()
    {
        QFETCH(QString, contact);
        QFETCH(bool, favorite);
        QVERIFY(m_desk && m_laptop);
        const QString item = QStringLiteral("contacts/") + contact.section(QLatin1Char('/'), -1);
        QCOMPARE(m_server.contactFolderMembers(m_favorites).contains(item), !favorite);
        QVERIFY(m_desk->command(QStringLiteral("favorite ") + contact));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.contactFolderMembers(m_favorites).contains(item), favorite, 60000);
        QStringList expected;
        for (const QString &member : m_server.contactFolderMembers(m_favorites))
            expected << QStringLiteral("users/") + member.section(QLatin1Char('/'), -1);
        expected.sort();
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const QString shown = client->reportedWhen(QStringLiteral("favorites"),
                                                       [&](const QString &json) { return names(json) == expected; });
            QCOMPARE(names(shown), expected);
        }
    }

    // The redirection of the own calls: kept in the user's contact record,
    // shown on both machines; an empty target switches it off.
    void redirection_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("redirect the own calls") << "0301234567";
        QTest::newRow("switch the redirection off") << "";
    }

    void redirection()
    {
        QFETCH(QString, target);
        QVERIFY(m_desk && m_laptop);
        if (target.isEmpty() && m_server.ownRedirection().isEmpty()) {
            QVERIFY(m_desk->command(QStringLiteral("redirect 0309999")));
            QTRY_VERIFY_WITH_TIMEOUT(!m_server.ownRedirection().isEmpty(), 60000);
        }
        QVERIFY(m_desk->command(target.isEmpty() ? QStringLiteral("redirect") : QStringLiteral("redirect ") + target));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.ownRedirection(), target, 60000);
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const QString shown = client->reportedWhen(
                    QStringLiteral("redirection"), [&](const QString &json) { return redirection(json) == target; });
            QCOMPARE(redirection(shown), target);
        }
    }

    // A team's new picture, made on one machine, is the team's picture on
    // both.
    void teamAvatar()
    {
        QVERIFY(m_desk && m_laptop);
        const QString team = QStringLiteral("queues/queue-1");
        const auto record = [this] { return m_server.contactRecord("contacts/queue-1"); };
        QVERIFY(record());
        const std::string before = record()->avatar().value();
        const QString shownBefore = m_laptop->reportedWhen(
                QStringLiteral("avatar"), [](const QString &) { return true; }, team);
        QVERIFY(m_desk->command(QStringLiteral("team-avatar ") + team));
        QTRY_VERIFY_WITH_TIMEOUT(!record()->avatar().value().empty() && record()->avatar().value() != before, 60000);
        // Both show the same new picture.
        const QString desk = m_desk->reportedWhen(
                QStringLiteral("avatar"), [&](const QString &id) { return id != shownBefore; }, team);
        QVERIFY(desk != shownBefore);
        const QString laptop = m_laptop->reportedWhen(
                QStringLiteral("avatar"), [&](const QString &id) { return id == desk; }, team);
        QCOMPARE(laptop, desk);
    }

    // The phone the user chooses becomes the preferred device on the
    // server.
    void preferredDevice_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("preferred");
        QTest::newRow("choose the meeting room's phone") << "office"
                                                         << "devices/device-3";
        QTest::newRow("choose the desk phone again") << "desk"
                                                     << "devices/device-1";
    }

    void preferredDevice()
    {
        QFETCH(QString, device);
        QFETCH(QString, preferred);
        QVERIFY(m_desk);
        QVERIFY(m_desk->command(QStringLiteral("device ") + device));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.preferredDevice(), preferred, 60000);
    }
};

QTEST_MAIN(TstAccountE2e)
#include "tst_account_e2e.moc"
