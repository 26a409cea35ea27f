// Line keys, doorbells and extension switches through the real websocket
// transport to the test server: what goes on the wire, what the editor
// takes from the answers, what the user is told, and what the switch log
// stores.

#include <QPointer>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

#include "../../support/headless.h"
#include "../connection/clientfixture.h"
#include "data/linekeys/blfset.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/linekeys/keydefinition.h"
#include "data/rosterlist.h"
#include "proto/timestamps.h"
#include "service/linekeys/blfsetservice.h"
#include "service/linekeys/doorbellservice.h"
#include "service/linekeys/extensionswitchservice.h"
#include "service/store/extensionswitchstore.h"
#include "ui/linekeys/blfsetcontroller.h"
#include "util/abstractdispatcher.h"
#include "util/ui/callback.h"

using data::KeyDefinition;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using ProtoSet = vx::proto::telephony::BlfSet;
using ProtoKey = vx::proto::telephony::BlfSet::KeyDefinition;

namespace {

// Upper limit in milliseconds for each wait. It also has to outlast the request timeout in the
// case of the unanswered save.
constexpr int Wait = 20000;

// The editor's controller without the QML engine it publishes itself to.
using HeadlessBlfSetController = vxtest::HeadlessController<ui::BlfSetController>;

// The member argument is the number of the key's definition in the message, the same numbering
// definition_case() returns: 4 is the BLF key, 8 the team toggle. The value is used only by the
// kinds that have one.
ProtoKey protoKey(const QString &name, ProtoKey::KeyPermission permission, int member, const QString &label,
                  const QString &value = {})
{
    ProtoKey key;
    key.set_keyname(name.toStdString());
    key.set_permission(permission);
    key.set_display_name(label.toStdString());
    const std::string v = value.toStdString();
    switch (member) {
    case 4:
        key.mutable_blfkey()->set_extension(v);
        break;
    case 5:
        // The menu key has no value, but the call still creates the member; without it the key
        // would arrive as unset.
        key.mutable_vesmormenukey();
        break;
    case 6:
        key.mutable_urlkey()->set_url(v);
        break;
    case 7:
        key.mutable_contactkey()->set_name(v);
        break;
    case 8:
        key.mutable_queuetogglekey()->set_name(v);
        break;
    // Any other number, such as 0, leaves the definition empty, which the editor shows as an unset
    // key.
    default:
        break;
    }
    return key;
}

QStringList keyNames(const data::BlfSet *set)
{
    QStringList names;
    for (const KeyDefinition *key : set->blfSetModel()->keyDefinitions())
        names << key->keyName();
    return names;
}

} // namespace

// The cases script the server through the members below: answer() reads the reply modes and the
// two sets whenever a request arrives, so a case changes them before it acts. init() restores them
// and clears the collected toasts, while the requests the server has recorded pile up over all
// cases. Counts are therefore mostly taken relative to an earlier value.
class TestLineKeys : public QObject
{
    Q_OBJECT

    enum Reply {
        Answer,
        Refuse,
        // No reply at all, so the client's request runs into its timeout.
        Silent
    };

    vxtest::ClientFixture m_client;
    HeadlessBlfSetController *m_controller = nullptr;
    Reply m_loadReply = Answer;
    Reply m_saveReply = Answer;
    // When false, the load answer lacks the administrator's set altogether, which is not the same
    // as an empty one.
    bool m_withAdminSet = true;
    ProtoSet m_adminSet;
    ProtoSet m_userSet;
    // Texts of the toasts in the order shown. Cases compare the whole list, so an extra or
    // repeated toast fails them too.
    QStringList m_warnings;
    QStringList m_successes;

    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

    // The server's handler for each client message. An empty optional means there is no scripted
    // reply.
    std::optional<ServerMessage> answer(const ClientMessage &msg)
    {
        ServerMessage reply;
        switch (msg.msg_case()) {
        case ClientMessage::kGetBlfSetRequest:
            if (m_loadReply == Silent)
                return std::nullopt;
            if (m_loadReply == Refuse) {
                reply.mutable_failure()->set_message("refused");
                return reply;
            }
            if (m_withAdminSet)
                *reply.mutable_getblfsetresponse()->mutable_adminblfset() = m_adminSet;
            *reply.mutable_getblfsetresponse()->mutable_blfset() = m_userSet;
            return reply;
        // A successful save sends back the set it received. m_userSet is not changed by it, so a
        // later load brings the three original keys again.
        case ClientMessage::kUpdateBlfSetRequest:
            if (m_saveReply == Silent)
                return std::nullopt;
            if (m_saveReply == Refuse) {
                reply.mutable_failure()->set_message("refused");
                return reply;
            }
            *reply.mutable_updateblfsetresponse()->mutable_blfset() = msg.updateblfsetrequest().blfset();
            return reply;
        case ClientMessage::kOpenDoorRequest:
            reply.mutable_opendoorresponse();
            return reply;
        case ClientMessage::kUpdateDoorbellRequest:
            reply.mutable_updatedoorbellresponse();
            return reply;
        case ClientMessage::kUpdateExtensionSwitchRequest:
            reply.mutable_updateextensionswitchresponse();
            return reply;
        default:
            return std::nullopt;
        }
    }

    // For device 7 this is the account's name followed by /devices/device-7/blfset.
    QString path(const QString &deviceId) const
    {
        return m_client.account()->name() + QStringLiteral("/devices/device-%1/blfset").arg(deviceId);
    }

    // Loads the device's set into the editor and waits for it.
    void loadDevice(const QString &deviceId)
    {
        // The editor keeps showing the previous set until the answer
        // arrives, so wait for the set to be replaced, not merely present.
        // A load the case before sent may reach the server only now: count
        // the requests for this device, and take the newest answer alone.
        const auto requestsForDevice = [this, name = path(deviceId).toStdString()] {
            const QList<ClientMessage> loads = sent(ClientMessage::kGetBlfSetRequest);
            return std::count_if(loads.cbegin(), loads.cend(),
                                 [&](const ClientMessage &m) { return m.getblfsetrequest().name() == name; });
        };
        // Both the count and the current set must be read before the load starts, or a quick
        // answer would already be part of the baseline.
        const auto before = requestsForDevice();
        const QPointer<data::BlfSet> previous = m_controller->blfSet();
        m_controller->getBlfSetModelForDevice(deviceId);
        // Greater than, not exactly one more, because a late request of the previous case for the
        // same device may be counted as well.
        QTRY_VERIFY_WITH_TIMEOUT(requestsForDevice() > before, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(
                m_controller->blfSet() && m_controller->blfSet() != previous.data() && m_controller->saved(), Wait);
    }

    // The administrator has two keys and the user three. Only the first is the same in both, so a
    // case can tell from names and labels which set it sees.
    void resetServer()
    {
        m_loadReply = Answer;
        m_saveReply = Answer;
        m_withAdminSet = true;
        m_adminSet.Clear();
        m_adminSet.set_blfsetpermission(ProtoSet::FORCE);
        *m_adminSet.add_keydefinitions() = protoKey("Line Key 1", ProtoKey::RO, 4, "Reception", "200");
        *m_adminSet.add_keydefinitions() = protoKey("Line Key 2", ProtoKey::RO, 5, "Menu");
        m_userSet.Clear();
        m_userSet.set_blfsetpermission(ProtoSet::INHERIT);
        *m_userSet.add_keydefinitions() = protoKey("Line Key 1", ProtoKey::RO, 4, "Reception", "200");
        *m_userSet.add_keydefinitions() = protoKey("Line Key 2", ProtoKey::RW, 8, "Teams", "");
        *m_userSet.add_keydefinitions() = protoKey("Line Key 3", ProtoKey::RW, 6, "Wiki", "https://wiki");
        m_warnings.clear();
        m_successes.clear();
    }

private slots:
    void initTestCase()
    {
        // Three switch changes in the event log the client replays.
        m_client.server.setEventCount(3);
        // Time and state come from the event number: number 3 is at second 1700000003 and switches
        // on, an even number switches off.
        m_client.server.setEventGenerator([](quint64 number, vx::proto::event::Event &event) {
            event.set_source("telephony/extensionswitch-4");
            event.set_target("telephony/extensionswitch-4");
            *event.mutable_update_time() = vx::proto::timestampFromMSecs(qint64(1700000000 + number) * 1000);
            event.mutable_payload()->mutable_telephony_extensionswitchlog()->set_state(number % 2 == 1);
        });
        // Set before the client starts, so that no request can arrive without its scripted reply.
        m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
        QVERIFY(m_client.start([this] {
            // A generic lambda, so each service is registered under the pointer type it is passed
            // as. That is why the controller is cast to its base type below.
            auto add = [this](auto *service) {
                service->setPriority(100);
                m_client.registry->add(service);
            };
            add(new service::store::ExtensionSwitchStore());
            add(new service::ExtensionSwitchService());
            m_controller = new HeadlessBlfSetController();
            add(static_cast<ui::BlfSetController *>(m_controller));
            add(new service::BlfSetService());
            add(new service::DoorbellService());
            // The toast service is already there when this callback runs, so the connections catch
            // toasts from the start.
            auto *toasts = m_client.get<service::ToastService>().data();
            connect(toasts, &service::ToastService::warning, this,
                    [this](const QLoggingCategory &, const QString &text) { m_warnings << text; });
            connect(toasts, &service::ToastService::success, this,
                    [this](const QLoggingCategory &, const QString &text) { m_successes << text; });
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), Wait);
    }

    void cleanupTestCase() { m_client.stop(); }

    void init() { resetServer(); }

    void cleanup()
    {
        // Leave the editor without edits and without a device for the next
        // case.
        if (!m_controller->saved()) {
            // cancel() fetches the set again, so it can only finish when loads are answered; the
            // case may have left them refused.
            m_loadReply = Answer;
            m_controller->cancel();
            QTRY_VERIFY_WITH_TIMEOUT(m_controller->saved(), Wait);
        }
    }

    // A load asks for the device's set under the account's path; the keys
    // arrive as the server has them, an unknown member as an unset key.
    void loadBringsTheSet()
    {
        *m_userSet.add_keydefinitions() = protoKey("Odd", ProtoKey::RW, 0, "Strange");
        // The set just got a fourth key without a definition. It must arrive as unset, with label
        // and permission kept, and not be dropped.
        loadDevice(QStringLiteral("7"));
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kGetBlfSetRequest).last().getblfsetrequest().name()),
                 path(QStringLiteral("7")));
        const data::BlfSet *set = m_controller->blfSet();
        QCOMPARE(keyNames(set), (QStringList{"Line Key 1", "Line Key 2", "Line Key 3", "Odd"}));
        QVERIFY(set->canAddKey());
        const KeyDefinition *odd = set->blfSetModel()->keyDefinitions().last();
        QCOMPARE(odd->keyType(), KeyDefinition::Unset);
        QCOMPARE(odd->keyLabel(), QStringLiteral("Strange"));
        QCOMPARE(odd->keyPermission(), KeyDefinition::ReadWrite);
        QCOMPARE(m_controller->adminBlfSetKeyDefinitionsCount(), 2);

        // A load without the administrator's set keeps the count.
        m_withAdminSet = false;
        // cancel() asks the server for the set again, this time answered without the
        // administrator's set. The count must stay at the 2 of the first load and not fall to 0.
        m_controller->cancel();
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kGetBlfSetRequest).size() >= 2, true, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->blfSet() != set, Wait);
        QCOMPARE(m_controller->adminBlfSetKeyDefinitionsCount(), 2);
    }

    // What a save puts on the wire: empty team keys keep their member,
    // empty BLF keys have none, the set carries no permission.
    void saveSendsTheEdits()
    {
        loadDevice(QStringLiteral("7"));
        data::BlfSet *set = m_controller->blfSet();
        m_controller->addKey();
        KeyDefinition *blf = set->blfSetModel()->keyDefinitions().last();
        // addKey() puts the new key at the end. A BLF key with a label but no value counts as
        // incomplete, which is what the first save() stumbles over.
        blf->setKeyType(KeyDefinition::BlfKey);
        blf->setKeyLabel(QStringLiteral("Bob"));
        QVERIFY(!m_controller->saved());

        // An incomplete key blocks saving.
        const qsizetype updates = sent(ClientMessage::kUpdateBlfSetRequest).size();
        // The refusal is immediate: the warning is there and the request count unchanged without
        // any wait.
        m_controller->save();
        QCOMPARE(m_warnings, QStringList{"Please resolve invalid key definitions"});
        QCOMPARE(sent(ClientMessage::kUpdateBlfSetRequest).size(), updates);

        // The same key empty-valued but as written by the service: no member.
        blf->setKeyType(KeyDefinition::UrlKey);
        blf->setKeyValue(QStringLiteral("https://x"));
        m_controller->save();
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateBlfSetRequest).size(), updates + 1, Wait);
        const ProtoSet wire = sent(ClientMessage::kUpdateBlfSetRequest).last().updateblfsetrequest().blfset();
        QCOMPARE(QString::fromStdString(wire.name()), path(QStringLiteral("7")));
        QVERIFY(!wire.blfsetpermission());
        QCOMPARE(wire.keydefinitions_size(), 4);
        // Presence has to be checked by itself, since the name of a missing member would also read
        // as an empty string.
        QVERIFY(wire.keydefinitions(1).has_queuetogglekey());
        QCOMPARE(wire.keydefinitions(1).queuetogglekey().name(), std::string());
        QCOMPARE(QString::fromStdString(wire.keydefinitions(3).urlkey().url()), QStringLiteral("https://x"));
        // The editor counts as saved only after the server's answer, so the success toast is
        // checked after this wait.
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->saved(), Wait);
        QCOMPARE(m_successes, QStringList{"Saved new key configuration"});
    }

    void emptyValuesOnTheWire_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("member");
        // 0 is the case number of a definition that is not set. Keys that need a value lose their
        // member when it is empty, while team and menu keys mean something without one and keep
        // it.
        QTest::newRow("blf: no member") << int(KeyDefinition::BlfKey) << 0;
        QTest::newRow("url: no member") << int(KeyDefinition::UrlKey) << 0;
        QTest::newRow("contact: no member") << int(KeyDefinition::ContactKey) << 0;
        QTest::newRow("team: empty member") << int(KeyDefinition::QueueToggleKey) << 8;
        QTest::newRow("menu: empty member") << int(KeyDefinition::VesmorMenuKey) << 5;
        QTest::newRow("unset: no member") << int(KeyDefinition::Unset) << 0;
    }

    void emptyValuesOnTheWire()
    {
        QFETCH(int, type);
        KeyDefinition key(nullptr);
        key.setKeyType(KeyDefinition::KeyType(type));
        key.setKeyLabel(QStringLiteral("L"));
        ProtoKey wire;
        // The conversion is static and needs no server, so a key without a parent is enough.
        service::BlfSetService::keyDefinitionToProto(&key, &wire);
        // Compares with the "member" column of the current data row.
        QTEST(int(wire.definition_case()), "member");
    }

    // A refused or unanswered save is reported and leaves the edits.
    void failedSaveKeepsTheEdits_data()
    {
        // The column is an int, and the case casts it back to Reply.
        QTest::addColumn<int>("reply");
        QTest::newRow("refused") << int(Refuse);
        QTest::newRow("timed out") << int(Silent);
    }

    void failedSaveKeepsTheEdits()
    {
        QFETCH(int, reply);
        loadDevice(QStringLiteral("7"));
        data::BlfSet *set = m_controller->blfSet();
        set->blfSetModel()->keyDefinitions().at(2)->setKeyLabel(QStringLiteral("Intranet"));
        m_saveReply = Reply(reply);
        // The tick interval is static and shared by every dispatcher, so the old value is put back
        // right after save(), before a failing check can leave the case.
        const int tick = util::AbstractDispatcher::tickInterval();
        util::AbstractDispatcher::setTickInterval(20);
        m_controller->save();
        util::AbstractDispatcher::setTickInterval(tick);
        QTRY_COMPARE_WITH_TIMEOUT(m_warnings, QStringList{"Could not save blf configuration"}, Wait);
        // The same object must still be held, not a reloaded copy. Refusal and timeout give the
        // same warning.
        QCOMPARE(m_controller->blfSet(), set);
        QVERIFY(!m_controller->saved());
        QCOMPARE(set->blfSetModel()->keyDefinitions().at(2)->keyLabel(), QStringLiteral("Intranet"));
    }

    // A reset loads once, then saves the administrator's keys in order; the
    // saved set reaches the editor.
    void resetSavesTheAdministratorsKeys()
    {
        loadDevice(QStringLiteral("7"));
        const qsizetype loads = sent(ClientMessage::kGetBlfSetRequest).size();
        const qsizetype updates = sent(ClientMessage::kUpdateBlfSetRequest).size();
        // Declined: nothing is sent.
        emit m_controller->resetBlfCallback()->failure();
        // Declining and confirming follow each other directly. Exactly one more load and one more
        // update then show that only the confirmation started a reset.
        emit m_controller->resetBlfCallback()->success();
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateBlfSetRequest).size(), updates + 1, Wait);
        QCOMPARE(sent(ClientMessage::kGetBlfSetRequest).size(), loads + 1);
        const ProtoSet wire = sent(ClientMessage::kUpdateBlfSetRequest).last().updateblfsetrequest().blfset();
        QCOMPARE(QString::fromStdString(wire.name()), path(QStringLiteral("7")));
        QCOMPARE(wire.keydefinitions_size(), 2);
        QCOMPARE(wire.keydefinitions(0).display_name(), std::string("Reception"));
        QCOMPARE(wire.keydefinitions(1).display_name(), std::string("Menu"));
        QTRY_COMPARE_WITH_TIMEOUT(m_successes, QStringList{"Saved new key configuration"}, Wait);
        // The server's user set still has three keys, so these two names can only come from the
        // answer to the save.
        QTRY_COMPARE_WITH_TIMEOUT(keyNames(m_controller->blfSet()), (QStringList{"Line Key 1", "Line Key 2"}), Wait);
        QVERIFY(m_controller->saved());
    }

    // A reset whose load brings no administrator's set warns and ends: the
    // next load is a plain load.
    void resetWithoutAdministratorsSetEnds()
    {
        loadDevice(QStringLiteral("7"));
        m_withAdminSet = false;
        const qsizetype updates = sent(ClientMessage::kUpdateBlfSetRequest).size();
        m_controller->reset(QStringLiteral("7"));
        QTRY_COMPARE_WITH_TIMEOUT(m_warnings, QStringList{"Could not reset blf configuration"}, Wait);
        m_withAdminSet = true;
        // The administrator's set is available again here. If the failed reset were still pending,
        // this load would complete it and send an update, which the last check would notice.
        loadDevice(QStringLiteral("7"));
        m_controller->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->saved(), Wait);
        // Lets events that are already queued run, so that an update about to be sent would still
        // be counted.
        QTest::qWait(0);
        QCOMPARE(sent(ClientMessage::kUpdateBlfSetRequest).size(), updates);
    }

    void resetWithFailedLoadWarns()
    {
        loadDevice(QStringLiteral("7"));
        // The load itself is refused here. The user gets the same warning as when the
        // administrator's set is missing.
        m_loadReply = Refuse;
        m_controller->reset(QStringLiteral("7"));
        QTRY_COMPARE_WITH_TIMEOUT(m_warnings, QStringList{"Could not reset blf configuration"}, Wait);
    }

    // Another device is not loaded over unsaved edits; chosen without
    // edits, it drops the held set, so a failed load leaves nothing to save.
    void otherDevice()
    {
        loadDevice(QStringLiteral("7"));
        m_controller->blfSet()->blfSetModel()->keyDefinitions().at(2)->setKeyLabel(QStringLiteral("x"));
        const qsizetype loads = sent(ClientMessage::kGetBlfSetRequest).size();
        // The edit above is unsaved, so the call must change neither the selected device nor the
        // number of requests.
        m_controller->getBlfSetModelForDevice(QStringLiteral("9"));
        QCOMPARE(m_controller->selectedDeviceId(), QStringLiteral("7"));
        QCOMPARE(sent(ClientMessage::kGetBlfSetRequest).size(), loads);
        m_controller->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->saved(), Wait);

        m_loadReply = Refuse;
        // The QPointer shows when the old set is really deleted. The editor lets go of it at once,
        // but the deletion may come later and is waited for.
        QPointer<data::BlfSet> held = m_controller->blfSet();
        m_controller->getBlfSetModelForDevice(QStringLiteral("9"));
        QCOMPARE(m_controller->selectedDeviceId(), QStringLiteral("9"));
        QVERIFY(!m_controller->blfSet());
        // The old set is released.
        QTRY_VERIFY_WITH_TIMEOUT(held.isNull(), Wait);
        const qsizetype updates = sent(ClientMessage::kUpdateBlfSetRequest).size();
        // With no set held, save() must send nothing; otherwise keys of device 7 could be written
        // for device 9.
        m_controller->save();
        QCOMPARE(sent(ClientMessage::kUpdateBlfSetRequest).size(), updates);
        m_loadReply = Answer;
    }

    // Only the answer to the newest request for the selected device counts.
    void lateAndForeignSetsAreDropped()
    {
        loadDevice(QStringLiteral("7"));
        data::BlfSet *held = m_controller->blfSet();
        QPointer<data::BlfSet> foreign = new data::BlfSet();
        QPointer<data::BlfSet> late = new data::BlfSet();
        // The first set has a high request number but the wrong device, the second the right
        // device but an old number, so each fails on one condition alone. The controller takes
        // ownership and deletes a set it drops before the call returns.
        m_controller->onBlfSetReceived(foreign, QStringLiteral("9"), 1'000'000);
        m_controller->onBlfSetReceived(late, QStringLiteral("7"), 1);
        QCOMPARE(m_controller->blfSet(), held);
        QVERIFY(foreign.isNull());
        QVERIFY(late.isNull());
    }

    // Sets that were replaced are released: repeated loads hold one set.
    void repeatedLoadsReleaseSets()
    {
        loadDevice(QStringLiteral("7"));
        // Collects each set that was shown. All five must be gone in the end, since every cancel()
        // replaced the one before.
        QList<QPointer<data::BlfSet>> seen;
        for (int i = 0; i < 5; ++i) {
            seen << QPointer<data::BlfSet>(m_controller->blfSet());
            data::BlfSet *before = m_controller->blfSet();
            m_controller->cancel();
            QTRY_VERIFY_WITH_TIMEOUT(m_controller->blfSet() != before, Wait);
        }
        for (const auto &set : seen)
            QTRY_VERIFY_WITH_TIMEOUT(set.isNull(), Wait);
        auto service = m_client.get<service::BlfSetService>();
        // The service must not keep finished sets as children either; findChildren() also looks
        // below the direct children.
        QCOMPARE(service->findChildren<data::BlfSet *>().size(), 0);
    }

    // Doorbells: each sends its own name; the callback hears the outcome.
    void doorbells()
    {
        auto *roster = m_client.account()->roster();
        const data::DoorbellPtr first = data::Doorbell::create(QStringLiteral("telephony/doorbell-3"));
        const data::DoorbellPtr second = data::Doorbell::create(QStringLiteral("telephony/doorbell-5"));
        roster->addItem(first);
        roster->addItem(second);

        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        // Emitting the item's signal is how a user action reaches the service. Two doorbells are
        // in the roster, and the request must carry the name of the one that emitted, not of the
        // first or last added.
        emit second->doOpenDoor(&callback);
        QVERIFY(success.wait(Wait));
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kOpenDoorRequest).last().opendoorrequest().name()),
                 QStringLiteral("telephony/doorbell-5"));
        const qsizetype opens = sent(ClientMessage::kOpenDoorRequest).size();
        // The callback is optional: without one the request is still sent.
        emit first->doOpenDoor();
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kOpenDoorRequest).size(), opens + 1, Wait);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kOpenDoorRequest).last().opendoorrequest().name()),
                 QStringLiteral("telephony/doorbell-3"));

        // Must be set up before the call. The test also fails if this warning never comes, so it
        // proves that the empty picture was noticed.
        QTest::ignoreMessage(QtWarningMsg, "tried to update doorbell avatar with empty bytes");
        emit first->doChangeAvatar(QByteArray());
        emit first->doChangeAvatar(QByteArrayLiteral("PNG"));
        // Both changes have been emitted, but only the one with bytes may lead to a request.
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateDoorbellRequest).size(), 1, Wait);
        const auto update = sent(ClientMessage::kUpdateDoorbellRequest).last().updatedoorbellrequest();
        QCOMPARE(update.doorbell().name(), std::string("telephony/doorbell-3"));
        QCOMPARE(update.doorbell().avatar(), std::string("PNG"));
        QCOMPARE(update.update_mask().paths_size(), 1);
        QCOMPARE(update.update_mask().paths(0), std::string("avatar"));
    }

    void switches()
    {
        const data::ExtensionSwitchPtr sw =
                data::ExtensionSwitch::create(QStringLiteral("telephony/extensionswitch-4"));
        m_client.account()->roster()->addItem(sw);
        // Only asks for a change. The request names "state" as its single path and leaves the
        // avatar empty, so nothing else of the switch is touched.
        emit sw->doChangeState(true);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateExtensionSwitchRequest).size(), 1, Wait);
        const auto update = sent(ClientMessage::kUpdateExtensionSwitchRequest).last().updateextensionswitchrequest();
        QCOMPARE(update.extension_switch().name(), std::string("telephony/extensionswitch-4"));
        QVERIFY(update.extension_switch().state());
        QVERIFY(update.extension_switch().avatar().empty());
        QCOMPARE(update.update_mask().paths_size(), 1);
        QCOMPARE(update.update_mask().paths(0), std::string("state"));
        // The state follows the server's update, not the request.
        QVERIFY(!sw->state());

        QTest::ignoreMessage(QtWarningMsg, "tried to update extension switch avatar with empty bytes");
        emit sw->doChangeAvatar(QByteArray());
        // Gives a request that was queued by mistake the chance to go out before the count is
        // checked again.
        QTest::qWait(0);
        QCOMPARE(sent(ClientMessage::kUpdateExtensionSwitchRequest).size(), 1);
    }

    // Who a logged change is credited to.
    void logSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("contact");
        // "@me" stands for the account's name, which is only known at run time and is filled in by
        // the case.
        QTest::newRow("the user") << "@me"
                                  << "@me";
        QTest::newRow("the switch") << "telephony/extensionswitch-4"
                                    << "vesmor/system";
        QTest::newRow("below the switch") << "telephony/extensionswitch-4/schedule"
                                          << "vesmor/system";
        // "extensionswitch-42" begins with the text of "extensionswitch-4", so a plain prefix
        // comparison would wrongly credit the system. Only the exact name or a path below it may
        // match.
        QTest::newRow("another switch") << "telephony/extensionswitch-42"
                                        << "";
        QTest::newRow("unknown") << "users/user-99"
                                 << "";
    }

    void logSources()
    {
        QFETCH(QString, source);
        QFETCH(QString, contact);
        const QString me = m_client.account()->name();
        source.replace(QLatin1String("@me"), me);
        contact.replace(QLatin1String("@me"), me);
        auto store = m_client.get<service::store::ExtensionSwitchStore>();
        QSignalSpy refreshed(store.data(), &service::store::ExtensionSwitchStore::refreshExtensionSwitchLogs);
        vx::proto::event::Event event;
        // The data tag makes the name unique for each row of the table, since all rows write into
        // the same log.
        const QString name = QStringLiteral("events/log-%1").arg(QString::fromLatin1(QTest::currentDataTag()));
        event.set_name(name.toStdString());
        event.set_source(source.toStdString());
        event.set_target("telephony/extensionswitch-4");
        event.mutable_payload()->mutable_telephony_extensionswitchlog()->set_state(true);
        // The same event is passed twice in one batch: one refresh and one stored row must result.
        m_client.get<service::ExtensionSwitchService>()->onExtensionSwitchLogEntries({event, event});
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, Wait);
        QSqlQuery rows(store->database());
        QVERIFY(rows.exec(QStringLiteral("SELECT source FROM extensionswitch WHERE name='%1'").arg(name)));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toString(), contact);
        // The repeated event made no second row.
        QVERIFY(!rows.next());
    }

    // The replayed changes were stored; one after synchronisation moves the
    // switch's last activity.
    void replayedLogAndLastActivity()
    {
        auto store = m_client.get<service::store::ExtensionSwitchStore>();
        data::PagedQueryModel rows;
        rows.setQuery(store->logEntriesForTarget(QStringLiteral("telephony/extensionswitch-4")));
        int replayed = 0;
        // Rows that logSources() stored have names starting with "events/log-" and are in the same
        // table. Counting by prefix leaves only the three from the replay.
        for (int row = 0; row < rows.rowCount(); ++row)
            replayed += rows.record(row)
                                .value(QStringLiteral("name"))
                                .toString()
                                .startsWith(QLatin1String("events/event-"));
        QCOMPARE(replayed, 3);

        // This is the switch that switches() put into the roster. Qt Test runs the cases in the
        // order they are declared, so that case has to stay before this one.
        const data::ExtensionSwitchPtr sw = qSharedPointerCast<data::ExtensionSwitch>(
                m_client.account()->roster()->find(QStringLiteral("telephony/extensionswitch-4")));
        QVERIFY(sw);
        QVERIFY(m_client.get<service::store::RosterStore>()->writeExtensionSwitch(sw));
        // The last activity moves only for events after synchronisation, so this is checked before
        // the event is handed in.
        QVERIFY(m_client.get<service::EventService>()->fastForwardEventReceived());
        vx::proto::event::Event event;
        event.set_name("events/late-1");
        event.set_source(m_client.account()->name().toStdString());
        event.set_target("telephony/extensionswitch-4");
        *event.mutable_update_time() = vx::proto::timestampFromMSecs(qint64(1800000000) * 1000);
        event.mutable_payload()->mutable_telephony_extensionswitchlog()->set_state(false);
        m_client.get<service::ExtensionSwitchService>()->onExtensionSwitchLogEntries({event});
        // Second 1800000000 is later than the replayed changes around 1700000000, so the value can
        // only come from this event.
        QTRY_COMPARE_WITH_TIMEOUT(sw->lastActivity().toSecsSinceEpoch(), qint64(1800000000), Wait);
    }
};

QTEST_MAIN(TestLineKeys)
#include "tst_linekeys.moc"
