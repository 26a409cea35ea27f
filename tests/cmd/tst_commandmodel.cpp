// The command model: identity texts, attributes, value semantics of the list
// commands, the default conversion of commands that are never sent, and the
// nested records' own conversions into their legacy messages.

#include <QTest>

#include <functional>

#include "cmd/base/channelevent.h"
#include "cmd/base/identity.h"
#include "cmd/base/outboundrulelist.h"
#include "cmd/base/role.h"
#include "cmd/base/rolelist.h"
#include "cmd/base/transfer.h"
#include "cmd/event/subscription.h"
#include "cmd/event/subscriptionlist.h"
#include "cmd/faxserver/faxdevice.h"
#include "cmd/faxserver/requestjobinfo.h"
#include "cmd/legacyproto.h"
#include "cmd/location/location.h"
#include "cmd/location/locationlist.h"
#include "cmd/mobile/readytodial.h"
#include "cmd/mobile/startpairingresponse.h"
#include "cmd/monitor/inittransfer.h"
#include "cmd/monitor/recordentry.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/phonedevice.h"
#include "cmd/phone/register.h"
#include "cmd/phone/transfer.h"
#include "cmd/phonebook/phonebookentry.h"
#include "cmd/phonebook/phonebooklist.h"
#include "cmd/phonecall/phonecallrecordlist.h"
#include "cmd/queue/queuememberstates.h"
#include "cmd/queue/queuestate.h"
#include "cmd/router/skilllist.h"
#include "cmd/voicemailbox/inittransfer.h"
#include "cmd/voicemailbox/voicemailbox.h"
#include "cmd/xmppuser/csproxy.h"
#include "cmd/xmppuser/userentry.h"
#include "cmd/xmppuser/userinfo.h"
#include "commandbuilder.h"

using namespace vx::cmd;
using vx::proto::message::ClientMessage;

using Attributes = QHash<QString, QString>;

namespace {

template<typename T> Builder builder()
{
    return [] { return CommandPtr(new T); };
}

} // namespace

class TstCommandModel : public QObject
{
    Q_OBJECT

private slots:
    void identityTexts_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("logForm");
        QTest::newRow("phone.Hold") << builder<phone::Hold>() << "phone.Hold"
                                    << "phone::Hold";
        QTest::newRow("phone.Transfer") << builder<phone::Transfer>() << "phone.Transfer"
                                        << "phone::Transfer";
        QTest::newRow("base.Transfer") << builder<base::Transfer>() << "base.Transfer"
                                       << "base::Transfer";
        QTest::newRow("xmppuser.UserInfo") << builder<xmppuser::UserInfo>() << "xmppuser.UserInfo"
                                           << "xmppuser::UserInfo";
        // Records whose own field is called id or name must not change the
        // command's identity.
        QTest::newRow("base.Role") << builder<base::Role>() << "base.Role"
                                   << "base::Role";
        QTest::newRow("phonebook.PhonebookEntry") << builder<phonebook::PhonebookEntry>() << "phonebook.PhonebookEntry"
                                                  << "phonebook::PhonebookEntry";
    }

    void identityTexts()
    {
        QFETCH(Builder, build);
        QFETCH(QString, key);
        QFETCH(QString, logForm);
        const CommandPtr command = build();
        QCOMPARE(command->listenerKey(), key);
        QCOMPARE(command->logForm(), logForm);
        QVERIFY(command->id().isEmpty());
        command->setId(QStringLiteral("17"));
        QCOMPARE(command->id(), QStringLiteral("17"));
    }

    void shadowedIdLeavesEnvelopeIdAlone()
    {
        phonebook::PhonebookEntry entry;
        entry.setId(42);
        static_cast<Command &>(entry).setId(QStringLiteral("9"));
        QCOMPARE(entry.id(), 42);
        QCOMPARE(static_cast<const Command &>(entry).id(), QStringLiteral("9"));
    }

    void toBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("padded") << " true" << false;
    }

    void toBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(Command::toBool(text), value);
    }

    void expandoAttributes()
    {
        base::Identity identity;
        QVERIFY(!identity.hasAttribute(AttributeUserId));
        QVERIFY(identity.attribute(AttributeUserId).isNull());

        identity.setAttribute(AttributeUserId, QStringLiteral("1"));
        identity.setAttribute(AttributeUserId, QStringLiteral("2"));
        QVERIFY(identity.hasAttribute(AttributeUserId));
        QCOMPARE(identity.attribute(AttributeUserId), QStringLiteral("2"));

        base::Identity copy = identity;
        copy.setAttribute(AttributeUserId, QStringLiteral("3"));
        QCOMPARE(identity.attribute(AttributeUserId), QStringLiteral("2"));
    }

    // Commands the client never sends log one critical line and leave the
    // envelope exactly as it was.
    void defaultToProtoLeavesEnvelope_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::newRow("base::ChannelEvent") << builder<base::ChannelEvent>();
        QTest::newRow("faxserver::RequestJobInfo") << builder<faxserver::RequestJobInfo>();
        QTest::newRow("event::Subscription") << builder<event::Subscription>();
        QTest::newRow("location::LocationList") << builder<location::LocationList>();
        QTest::newRow("mobile::ReadyToDial") << builder<mobile::ReadyToDial>();
        QTest::newRow("monitor::InitTransfer") << builder<monitor::InitTransfer>();
        QTest::newRow("monitor::RecordEntry") << builder<monitor::RecordEntry>();
        QTest::newRow("phone::Register") << builder<phone::Register>();
        QTest::newRow("phone::Phonedevice") << builder<phone::Phonedevice>();
        QTest::newRow("phonebook::PhonebookList") << builder<phonebook::PhonebookList>();
        QTest::newRow("phonecall::PhonecallRecordList") << builder<phonecall::PhonecallRecordList>();
        QTest::newRow("queue::QueueMemberState") << builder<queue::QueueMemberState>();
        QTest::newRow("voicemailbox::InitTransfer") << builder<voicemailbox::InitTransfer>();
        QTest::newRow("xmppuser::UserInfo") << builder<xmppuser::UserInfo>();
        QTest::newRow("xmppuser::UserEntry") << builder<xmppuser::UserEntry>();
    }

    void defaultToProtoLeavesEnvelope()
    {
        QFETCH(Builder, build);
        const CommandPtr command = build();
        ClientMessage message;
        message.set_id(5);
        message.mutable_success()->set_message("kept");
        const std::string before = message.SerializeAsString();

        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("legacy proto conversion not implemented for \"%1\"")
                                                .arg(QString::fromLatin1(QTest::currentDataTag()))));
        command->toProto(&message);
        QCOMPARE(message.SerializeAsString(), before);
    }

    void roleIdAndRoletypes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("wireId");
        QTest::newRow("42") << "42" << 42;
        QTest::newRow("negative") << "-7" << -7;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("2^32") << "4294967296" << 0;
        QTest::newRow("2^31") << "2147483648" << 0;
    }

    void roleIdAndRoletypes()
    {
        QFETCH(QString, id);
        QFETCH(int, wireId);
        base::Role role;
        role.setName(QStringLiteral("admin"));
        role.setId(id);
        for (const char *name : {"phone", "chat"}) {
            base::Roletype type;
            type.setName(QString::fromLatin1(name));
            role.roletypeList().list().append(type);
        }
        vx::proto::legacy::Role message;
        role.toLegacyProto(&message);
        QCOMPARE(message.id(), wireId);
        QCOMPARE(message.name(), std::string("admin"));
        QCOMPARE(message.roletypelist().roletypes_size(), 2);
        QCOMPARE(message.roletypelist().roletypes(0).name(), std::string("phone"));
        QCOMPARE(message.roletypelist().roletypes(1).name(), std::string("chat"));
    }

    void identityToLegacyProto_data()
    {
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<int>("userId");
        QTest::addColumn<bool>("callWaiting");
        QTest::addColumn<QString>("extension");
        QTest::newRow("no attributes") << Attributes() << 0 << false << "";
        QTest::newRow("full") << Attributes{{AttributeUserId, "7"},         {AttributeExtension, "201"},
                                            {AttributeCallWaiting, "true"}, {AttributeDebug, "dbg"},
                                            {AttributeAuthRole, "user"},    {AttributePhonebookId, "12"},
                                            {AttributeAuthMethod, "PAM"}}
                              << 7 << true << "201";
        QTest::newRow("TRUE is not true here") << Attributes{{AttributeCallWaiting, "TRUE"}} << 0 << false << "";
        QTest::newRow("user id not a number") << Attributes{{AttributeUserId, "x7"}} << 0 << false << "";
    }

    void identityToLegacyProto()
    {
        QFETCH(Attributes, attributes);
        QFETCH(int, userId);
        QFETCH(bool, callWaiting);
        QFETCH(QString, extension);
        base::Identity identity;
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            identity.setAttribute(it.key(), it.value());
        vx::proto::legacy::Identity message;
        identity.toLegacyProto(&message);
        QCOMPARE(message.userid(), userId);
        QCOMPARE(message.callwaiting(), callWaiting);
        QCOMPARE(QString::fromStdString(message.extension()), extension);
        QCOMPARE(QString::fromStdString(message.debug()), attributes.value(AttributeDebug));
        QCOMPARE(QString::fromStdString(message.authrole()), attributes.value(AttributeAuthRole));
        // Kept among the attributes, never written back.
        QCOMPARE(message.phonebookid(), 0);
        QCOMPARE(message.authmethod(), vx::proto::legacy::Identity::AUTH_METHOD_UNKNOWN);
    }

    void locationIdFromResourcePath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("wireId");
        QTest::newRow("resource path") << "locations/location-17" << 17;
        QTest::newRow("bare number") << "17" << 17;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters after dash") << "locations/location-abc" << 0;
        QTest::newRow("beyond 32 bits") << "locations/location-4294967296" << 0;
    }

    void locationIdFromResourcePath()
    {
        QFETCH(QString, id);
        QFETCH(int, wireId);
        location::Location location;
        location.setId(id);
        vx::proto::legacy::Location message;
        location.toLegacyProto(&message);
        QCOMPARE(message.id(), wireId);
    }

    void nestedRecordsWriteOnlyTheirFields()
    {
        faxserver::Faxdevice fax;
        vx::proto::legacy::Faxdevice faxMessage;
        fax.toLegacyProto(&faxMessage);
        QCOMPARE(faxMessage.ByteSizeLong(), size_t(0));
        fax.setAttribute(QStringLiteral("extension"), QStringLiteral("299"));
        fax.toLegacyProto(&faxMessage);
        QCOMPARE(faxMessage.extension(), std::string("299"));
        QVERIFY(faxMessage.email().empty());

        xmppuser::CsProxy proxy;
        proxy.setAttribute(QStringLiteral("VOIP_MEDIA"), QStringLiteral("media:1"));
        vx::proto::legacy::CsProxy proxyMessage;
        proxy.toLegacyProto(&proxyMessage);
        QCOMPARE(proxyMessage.voipmedia(), std::string("media:1"));
        QVERIFY(proxyMessage.voipsip().empty());
        QVERIFY(proxyMessage.publicaddress().empty());

        voicemailbox::Voicemailbox box;
        box.setMailbox(QStringLiteral("201"));
        box.setName(QStringLiteral("Alice"));
        box.setTmstmp(QStringLiteral("123"));
        vx::proto::legacy::Voicemailbox boxMessage;
        box.toLegacyProto(&boxMessage);
        QCOMPARE(boxMessage.mailbox(), std::string("201"));
        QCOMPARE(boxMessage.name(), std::string("Alice"));
        QCOMPARE(boxMessage.tmstmp(), std::string("123"));
        QVERIFY(boxMessage.format().empty() && boxMessage.email().empty());

        queue::QueueMemberState state;
        state.setAgent(QStringLiteral("alice"));
        state.setLoggedin(true);
        vx::proto::legacy::QueueMemberState stateMessage;
        state.toLegacyProto(&stateMessage);
        QVERIFY(stateMessage.loggedin());
        QVERIFY(!stateMessage.paused());
        QVERIFY(stateMessage.display_name().empty() && stateMessage.extension().empty());
        QVERIFY(stateMessage.has_phonebookentry());

        vx::proto::legacy::OutboundRuleList rulesMessage;
        base::OutboundRuleList().toLegacyProto(&rulesMessage);
        QCOMPARE(rulesMessage.outboundrules_size(), 0);

        router::SkillList skills;
        for (int id : {2, 3}) {
            router::Skill skill;
            skill.setId(id);
            skills.list().append(skill);
        }
        vx::proto::legacy::SkillList skillsMessage;
        skills.toLegacyProto(&skillsMessage);
        QCOMPARE(skillsMessage.skills_size(), 2);
        QCOMPARE(skillsMessage.skills(0).id(), 2);
        QCOMPARE(skillsMessage.skills(1).id(), 3);
    }

    void phonedeviceAppendsCapabilities()
    {
        vx::proto::legacy::Phonedevice message;
        phone::Phonedevice().toLegacyProto(&message);
        QCOMPARE(message.ByteSizeLong(), size_t(0));

        phone::Phonedevice device;
        device.setCapabilities({QStringLiteral("video"), QStringLiteral("hd")});
        message.add_capabilities("existing");
        device.toLegacyProto(&message);
        QCOMPARE(message.capabilities_size(), 3);
        QCOMPARE(message.capabilities(0), std::string("existing"));
        QCOMPARE(message.capabilities(1), std::string("video"));
        QCOMPARE(message.capabilities(2), std::string("hd"));
    }

    void freshCommandsAreEmpty()
    {
        const xmppuser::UserInfo info;
        QVERIFY(info.name().isEmpty() && info.appliance().isEmpty() && info.features().isEmpty());
        QVERIFY(info.roleList().list().isEmpty());
        QVERIFY(info.locationList().list().isEmpty());
        QVERIFY(info.skillList().list().isEmpty());
        QVERIFY(info.outboundRuleList().list().isEmpty());
        QVERIFY(info.queueMemberStates().list().isEmpty());
        QVERIFY(info.subscriptionList().list().isEmpty());
        QVERIFY(!info.identity().hasAttribute(AttributeUserId));
        QVERIFY(!info.csProxy().hasAttribute(QStringLiteral("VOIP_SIP")));
        QVERIFY(!info.faxdevice().hasAttribute(QStringLiteral("extension")));
        QVERIFY(info.voicemailbox().mailbox().isEmpty());
        QVERIFY(info.systemConfiguration().externalFqdn().isEmpty());

        const monitor::RecordEntry entry;
        QVERIFY(entry.id().isEmpty());
        QVERIFY(entry.list().isEmpty());
        QCOMPARE(entry.phonecallRecord().listenerKey(), QStringLiteral("journal.JournalEntry"));

        QCOMPARE(mobile::StartPairingResponse().lifetime(), 0);

        const phonebook::PhonebookList list;
        QVERIFY(list.list().isEmpty());
        QCOMPARE(list.total() + list.offset() + list.limit() + list.scroll(), 0);

        const phonecall::PhonecallRecord record;
        QCOMPARE(record.id(), 0);
        QVERIFY(record.timestamp().isNull());
        QVERIFY(!record.srcInternal() && !record.dstInternal());
        QVERIFY(record.data().isEmpty());
    }

    // Commands are values: a copy changed afterwards leaves the original alone.
    void copiesAreIndependent()
    {
        base::Role role;
        role.setName(QStringLiteral("admin"));
        xmppuser::UserInfo info;
        info.roleList().list().append(role);
        xmppuser::UserInfo infoCopy = info;
        infoCopy.roleList().list().append(role);
        infoCopy.roleList().list()[0].setName(QStringLiteral("changed"));
        QCOMPARE(info.roleList().list().size(), 1);
        QCOMPARE(info.roleList().list().at(0).name(), QStringLiteral("admin"));
        QCOMPARE(infoCopy.roleList().list().size(), 2);

        monitor::Record record;
        monitor::AudioFile file;
        file.setFormat(QStringLiteral("wav"));
        record.list().append(file);
        monitor::RecordEntry entry;
        entry.list().append(record);
        monitor::RecordEntry entryCopy = entry;
        journal::JournalEntry journal;
        journal.setChain(QStringLiteral("chain-1"));
        entryCopy.setPhonecallRecord(journal);
        QCOMPARE(entryCopy.list().at(0).list().at(0).format(), QStringLiteral("wav"));
        QVERIFY(entry.phonecallRecord().chain().isEmpty());

        phonebook::PhonebookEntry phonebookEntry;
        router::Label label;
        label.setId(1);
        phonebookEntry.labelList().list().append(label);
        phonebook::PhonebookEntry phonebookCopy = phonebookEntry;
        phonebookCopy.setLabelList(router::LabelList());
        QCOMPARE(phonebookEntry.labelList().list().size(), 1);

        queue::QueueState state;
        queue::QueueState stateCopy = state;
        auto calls = stateCopy.queueCallEntryList();
        calls.list().append(queue::QueueCallEntry());
        stateCopy.setQueueCallEntryList(calls);
        QVERIFY(state.displayName().isEmpty());
        QVERIFY(state.queueCallEntryList().list().isEmpty());
        QVERIFY(state.queueMemberStates().list().isEmpty());
        QVERIFY(state.queuePauseReasonList().list().isEmpty());
        QCOMPARE(stateCopy.queueCallEntryList().list().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstCommandModel)
#include "tst_commandmodel.moc"
