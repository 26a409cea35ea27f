/*
 * Checks the notification rules against a real settings controller, account and call list from one
 * shared fixture. The first table flips a single setting per row and expects the matching event to
 * become disabled. The second puts a group call into the account and expects certain events to be
 * held back until suppression is switched off. Both tests change shared state, so scope guards put
 * it back before the next row runs.
 */
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/group.h"
#include "notificationfixture.h"
#include "ui/mainformcontroller.h"
#include "ui/notifications/notificationrules.h"

using Event = ui::NotificationRules::Event;

// The one table both notification controllers ask: which setting turns
// each event off, and which events a running group call holds back.
class TstNotificationRules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase and deleted in cleanupTestCase. m_settings points to the fixture's
    // controller and must not be used after that delete.
    vxtest::NotificationFixture *m_fixture = nullptr;
    ui::NotificationController *m_settings = nullptr;

    // Builds new rules for each query from the fixture's present objects, so no rules object is
    // carried from one check to the next. Dereferences m_settings, so initTestCase must have run.
    ui::NotificationRules rules() const
    {
        return ui::NotificationRules(*m_settings,
                                     m_fixture->ui.registry->implementation<ui::NotificationAreas>().data(),
                                     m_fixture->account(), m_fixture->ui.get<ui::MainFormController>().data());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The fixture works in m_dir, which as a member is removed only after cleanupTestCase has
        // deleted the fixture.
        m_fixture = new vxtest::NotificationFixture(m_dir.path());
        m_fixture->start();
        m_settings = m_fixture->controller;
    }

    void cleanupTestCase() { delete m_fixture; }

    void eachEventFollowsItsSetting_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("setting");
        // A QVariant, since some settings are switches and others an index into an enum.
        QTest::addColumn<QVariant>("off");
        QTest::newRow("chat message") << int(Event::ChatMessage) << "messagesEnabled" << QVariant(false);
        QTest::newRow("chat summary") << int(Event::ChatSummary) << "messagesEnabled" << QVariant(false);
        QTest::newRow("call, setting off")
                << int(Event::Call) << "callNotificationIndex" << QVariant(int(ui::NotificationController::Off));
        // Ringing-only already disables the conference event; the plain call has no such row, only
        // the one for Off.
        QTest::newRow("conference, ringing only") << int(Event::ConferenceCall) << "callNotificationIndex"
                                                  << QVariant(int(ui::NotificationController::DuringRingingOnly));
        QTest::newRow("conference, setting off") << int(Event::ConferenceCall) << "callNotificationIndex"
                                                 << QVariant(int(ui::NotificationController::Off));
        // This Off comes from the missed-call enum, not from the one the call rows use.
        QTest::newRow("missed call") << int(Event::MissedCall) << "missedCallNotificationIndex"
                                     << QVariant(int(ui::NotificationController::MissedCallNotificationType::Off));
        QTest::newRow("pickup") << int(Event::Pickup) << "pickupNotificationEnabled" << QVariant(false);
        QTest::newRow("group call") << int(Event::GroupCall) << "groupCallNotificationEnabled" << QVariant(false);
        QTest::newRow("messenger message")
                << int(Event::MessengerMessage) << "whatsappNotificationEnabled" << QVariant(false);
    }

    void eachEventFollowsItsSetting()
    {
        QFETCH(int, event);
        QFETCH(QString, setting);
        QFETCH(QVariant, off);
        const QByteArray name = setting.toLatin1();
        // The value found here counts as "on": the check below demands that the event is enabled
        // before anything is changed.
        const QVariant on = m_settings->property(name.constData());
        QVERIFY(rules().isEnabled(Event(event)));
        // setProperty returns false for a name that is not a declared property, so a misspelt
        // setting in the table fails here.
        QVERIFY(m_settings->setProperty(name.constData(), off));
        // A failing QVERIFY returns from the function at once; the guard still restores the value,
        // so later rows start from the enabled state.
        const auto restore = qScopeGuard([this, name, on] { m_settings->setProperty(name.constData(), on); });
        QVERIFY(!rules().isEnabled(Event(event)));
    }

    void aGroupCallHoldsBackWhatOthersWouldSee_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("heldBack");
        QTest::newRow("chat message") << int(Event::ChatMessage) << true;
        QTest::newRow("chat summary") << int(Event::ChatSummary) << false;
        QTest::newRow("call") << int(Event::Call) << false;
        QTest::newRow("conference") << int(Event::ConferenceCall) << false;
        QTest::newRow("missed call") << int(Event::MissedCall) << true;
        QTest::newRow("pickup") << int(Event::Pickup) << true;
        QTest::newRow("group call") << int(Event::GroupCall) << false;
        QTest::newRow("messenger message") << int(Event::MessengerMessage) << true;
        // The fax job has no row in the settings table above; it appears here as an event that a
        // group call lets through.
        QTest::newRow("fax job") << int(Event::FaxJob) << false;
    }

    void aGroupCallHoldsBackWhatOthersWouldSee()
    {
        QFETCH(int, event);
        QFETCH(bool, heldBack);
        // Without a group call nothing is held back, so a true result further down must come from
        // the call added next.
        QVERIFY(!rules().isHeldBack(Event(event)));
        auto call = data::call::PhonecallPtr::create();
        call->setId(4343);
        // The group as participant is what makes this a group call.
        call->setParticipant(data::Group::createShared(QStringLiteral("groups/group-1"), m_fixture->account()));
        m_fixture->account()->calls()->add(call);
        // Undoes both changes even when a comparison below returns early. Otherwise the call would
        // still be in the list and break the first check of the next row.
        const auto callGoes = qScopeGuard([this, call] {
            m_settings->setNotificationsSuppressedGroup(true);
            m_fixture->account()->calls()->remove(call->id());
        });
        QCOMPARE(rules().isHeldBack(Event(event)), heldBack);
        // For a chat message heldBack is true, so isShown must be false. This relies on the
        // event's own setting being on.
        QCOMPARE(rules().isShown(Event(event)), !heldBack);
        // The user may let everything through during group calls.
        m_settings->setNotificationsSuppressedGroup(false);
        QVERIFY(!rules().isHeldBack(Event(event)));
    }
};

QTEST_MAIN(TstNotificationRules)
#include "tst_notificationrules.moc"
