/*
 * Takes one chat group through creation, renaming, muting and leaving, with commands to the desk
 * client, and checks each step on the server and in the group lists both clients report. The rows
 * build on each other: the first sets m_group, the later ones stop at once while it is empty, and
 * leaving comes last because it ends the user's membership. groupsWhen polls a client for its list
 * and groupOf picks the group from it. loggedParticipantEvents counts over the whole run, so its
 * expected numbers are totals.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "e2eclient.h"

// Chat group journeys on the real program (tests/support/e2eclient.h): the
// user signed in on two machines against a server that keeps the groups,
// their members, mutes and records for the run. Each journey is driven
// through the first client; it checks the groups both clients' rosters show
// and what the server recorded. The rows run in order on one group.
class TstGroupsE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    // Bound to a member of m_e2e, hence declared after it.
    vxtest::TestServer &m_server = m_e2e.server;
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    // The group the journeys work on, once created.
    QString m_group;

    // The groups the roster shows once the condition holds (asked again
    // until the deadline); the last ones shown otherwise.
    static QJsonArray groupsWhen(vxtest::E2eClient &client, const std::function<bool(const QJsonArray &)> &condition,
                                 int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QJsonArray shown;
        do {
            // Taken before the command, so that an older report is not mistaken for its answer;
            // without a new one, the list from the round before stays.
            const int before = int(client.reports(QStringLiteral("groups")).size());
            // A refused command ends the polling at once, with whatever the previous round showed.
            if (!client.command(QStringLiteral("groups")))
                return shown;
            const QStringList reports = client.reports(QStringLiteral("groups"));
            if (reports.size() > before)
                shown = QJsonDocument::fromJson(reports.last().toUtf8()).array();
            if (condition(shown))
                return shown;
            QTest::qWait(200);
        } while (timer.elapsed() < timeoutMs);
        // The deadline only leads to this warning; the test fails through the caller's own check
        // of the returned list.
        qWarning().noquote() << "the roster shows:" << QJsonDocument(shown).toJson(QJsonDocument::Compact);
        return shown;
    }

    // Looks up by resource name, such as groups/group-500, and not by title, which the rename
    // journey changes. An empty object means the group is not in the list.
    static QJsonObject groupOf(const QJsonArray &groups, const QString &name)
    {
        for (const QJsonValue &group : groups) {
            if (group.toObject().value(QStringLiteral("name")).toString() == name)
                return group.toObject();
        }
        return {};
    }

    // The participant events of the group the server logged, by payload.
    int loggedParticipantEvents(const std::function<bool(const vx::proto::event::Payload &)> &which) const
    {
        // Counts only events whose target is m_group, so it is meaningful only once the group has
        // been created.
        int count = 0;
        for (const auto &event : m_server.appendedEvents()) {
            if (QString::fromStdString(event.target()) == m_group && which(event.payload()))
                ++count;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUpTwoSessions(
                [](vxtest::TestServer &server) {
                    server.setChatState(true);
                    server.setFailUnanswered(true);
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    void journeys_data()
    {
        // QtTest runs the rows in the order they are added, and the journeys rely on it. Started
        // alone, a later row stops at its check of m_group.
        QTest::addColumn<QString>("journey");
        QTest::newRow("create a group with two colleagues") << "create";
        QTest::newRow("rename the group") << "rename";
        QTest::newRow("mute the group for 8 hours") << "mute";
        QTest::newRow("leave the group") << "leave";
    }

    void journeys()
    {
        QFETCH(QString, journey);
        QVERIFY(m_desk && m_laptop);
        if (journey == QLatin1String("create")) {
            QVERIFY(m_desk->command(QStringLiteral("group-create Project Falcon|users/user-7,users/user-8")));
            // The name is expected, not read back: the wait below succeeds only if the server gave
            // the new group this very name.
            m_group = QStringLiteral("groups/group-500");
            // The command names two colleagues, yet the user is a member as well. The lists are
            // compared in order, not as sets.
            const QStringList members{QStringLiteral("user-42"), QStringLiteral("user-7"), QStringLiteral("user-8")};
            QTRY_COMPARE_WITH_TIMEOUT(m_server.chatGroupMembers(m_group), members, 60000);
            // chatGroup is dereferenced without a check, which is why the wait for the members
            // stands before it.
            QCOMPARE(QString::fromStdString(m_server.chatGroup(m_group)->title()), QStringLiteral("Project Falcon"));
            QVERIFY(!m_server.chatGroup(m_group)->avatar().empty());
            // One event for each member: the user and the two colleagues.
            QCOMPARE(loggedParticipantEvents(
                             [](const vx::proto::event::Payload &p) { return p.has_chat_participantadded(); }),
                     3);
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                const QJsonObject group = groupOf(
                        groupsWhen(*client,
                                   [&](const QJsonArray &groups) {
                                       // A group not yet listed gives an empty object whose count
                                       // reads 0, so the wait covers both its arrival and its
                                       // members.
                                       return groupOf(groups, m_group).value(QStringLiteral("members")).toInt() == 3;
                                   }),
                        m_group);
                QCOMPARE(group.value(QStringLiteral("title")).toString(), QStringLiteral("Project Falcon"));
                QCOMPARE(group.value(QStringLiteral("members")).toInt(), 3);
            }
        } else if (journey == QLatin1String("rename")) {
            QVERIFY(!m_group.isEmpty());
            QVERIFY(m_desk->command(QStringLiteral("group-title %1 Falcon Launch").arg(m_group)));
            QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(m_server.chatGroup(m_group)->title()),
                                      QStringLiteral("Falcon Launch"), 60000);
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                const QJsonObject group =
                        groupOf(groupsWhen(*client,
                                           [&](const QJsonArray &groups) {
                                               // Waiting for the group alone would not do: it is
                                               // already listed, under the old title, until the
                                               // change arrives.
                                               return groupOf(groups, m_group).value(QStringLiteral("title")).toString()
                                                      == QLatin1String("Falcon Launch");
                                           }),
                                m_group);
                QCOMPARE(group.value(QStringLiteral("title")).toString(), QStringLiteral("Falcon Launch"));
            }
        } else if (journey == QLatin1String("mute")) {
            QVERIFY(!m_group.isEmpty());
            // Read before the command goes out, as the base for the expected end of the mute.
            const qint64 asked = QDateTime::currentSecsSinceEpoch();
            QVERIFY(m_desk->command(QStringLiteral("group-mute %1 1").arg(m_group)));
            QTRY_COMPARE_WITH_TIMEOUT(loggedParticipantEvents([](const vx::proto::event::Payload &p) {
                                          return p.has_chat_participantupdated();
                                      }),
                                      1, 60000);
            // The lambda is called on the spot and returns a copy, so the participant does not
            // depend on the lifetime of the log. The default participant at its end has an empty
            // name, which fails the comparison below.
            const auto muted = [this] {
                for (const auto &event : m_server.appendedEvents()) {
                    if (event.payload().has_chat_participantupdated())
                        return event.payload().chat_participantupdated().participant();
                }
                return vx::proto::chat::Participant();
            }();
            QCOMPARE(QString::fromStdString(muted.name()), m_group + QStringLiteral("/participants/user-42"));
            QCOMPARE(muted.muted(), vx::proto::chat::Participant::ALL);
            // 8 hours are 28800 seconds, with less than 2 minutes of leeway either way. Asked at
            // 1000000, an end from 1028681 to 1028919 passes.
            QVERIFY(qAbs(muted.muted_until().seconds() - (asked + 28800)) < 120);
            // The mute follows the logged event on both machines.
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                const QJsonObject group =
                        groupOf(groupsWhen(*client,
                                           [&](const QJsonArray &groups) {
                                               return groupOf(groups, m_group).value(QStringLiteral("muted")).toBool();
                                           }),
                                m_group);
                QVERIFY(group.value(QStringLiteral("muted")).toBool());
            }
        } else if (journey == QLatin1String("leave")) {
            QVERIFY(!m_group.isEmpty());
            QVERIFY(m_desk->command(QStringLiteral("group-leave ") + m_group));
            // Only the user is gone; the group lives on with the two colleagues.
            const QStringList members{QStringLiteral("user-7"), QStringLiteral("user-8")};
            QTRY_COMPARE_WITH_TIMEOUT(m_server.chatGroupMembers(m_group), members, 60000);
            QCOMPARE(loggedParticipantEvents(
                             [](const vx::proto::event::Payload &p) { return p.has_chat_participantdeleted(); }),
                     1);
            // Gone from both rosters.
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                // Here the wait is for absence, which groupOf reports as an empty object.
                const QJsonArray groups =
                        groupsWhen(*client, [&](const QJsonArray &shown) { return groupOf(shown, m_group).isEmpty(); });
                QVERIFY(groupOf(groups, m_group).isEmpty());
            }
        }
    }
};

QTEST_MAIN(TstGroupsE2e)
#include "tst_groups_e2e.moc"
