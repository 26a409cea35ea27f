/*
 * Guards the names, version and order under which ui::registerQmlTypes() makes C++ types known to
 * QML and to Qt's meta-type system. The registration runs once in initTestCase, and the tests then
 * read the process-wide registries it filled. The first test walks two tables and demands rising
 * ids, the second resolves type names and compares them with compile-time types, and the last
 * builds small QML documents through errorsOf to read enum values. A registration that is moved or
 * renamed has to be changed in the tables as well.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "data/call/phonecall.h"
#include "data/phonebooks/searchresult.h"
#include "data/toast.h"
#include "ui/journal/journalcontroller.h"
#include "ui/qmltypes.h"

namespace {

// One expected registration: the import name and the type name inside it. The pointers refer to
// string literals, so nothing has to be freed. The pair is the key, which lets a type name such as
// Phonecall stand in the table under two import names.
struct Registration
{
    const char *uri;
    const char *name;
};

// Every QML type of the shared registration, in the order views and
// signals meet them.
const Registration kOrder[] = {
        {"net.vesmor.qmlProxy", "QmlProxyHelper"},
        {"net.vesmor.account", "StoreState"},
        {"net.vesmor.account", "Account"},
        {"net.vesmor.teamDetailsProxyModel", "TeamDetailsProxyModel"},
        {"AbstractPhonebook", "AbstractPhonebook"},
        {"net.vesmor.phonebooklist", "PhonebookList"},
        {"net.vesmor.vesmorPhonebookListModel", "VesmorPhonebookListModel"},
        {"net.vesmor.phonebookEntry", "PhonebookEntry"},
        {"net.vesmor.phonebookEntry", "VesmorPhonebookEntry"},
        {"net.vesmor.contact", "Contact"},
        {"net.vesmor.abstractPhonebookListModel", "AbstractPhonebookListModel"},
        {"net.vesmor.phonebookFilterResultList", "PhonebookFilterResultList"},
        {"net.vesmor.deviceListModel", "DeviceListModel"},
        {"net.vesmor.label", "Label"},
        {"net.vesmor.labelListModel", "LabelListModel"},
        {"net.vesmor.assignLabel", "AssignLabel"},
        {"net.vesmor.assignLabelListModel", "AssignLabelListModel"},
        {"net.vesmor.assignUser", "AssignUser"},
        {"net.vesmor.assignUserListModel", "AssignUserListModel"},
        {"net.vesmor.journalEntry", "JournalEntry"},
        {"net.vesmor.noteSymbol", "NoteSymbol"},
        {"net.vesmor.journalAnnotation", "JournalAnnotation"},
        {"net.vesmor.journalMode", "JournalMode"},
        {"net.vesmor.whatsappEntry", "WhatsappEntry"},
        {"net.vesmor.sqlJournal", "SqlJournal"},
        {"net.vesmor.teamSqlJournal", "TeamSqlJournal"},
        {"net.vesmor.journalFilterModel", "JournalFilterModel"},
        {"net.vesmor.toastProxyModel", "ToastProxyModel"},
        {"net.vesmor.phonecallListProxyModel", "PhonecallListProxyModel"},
        {"net.vesmor.participantListProxyModel", "ParticipantListProxyModel"},
        {"net.vesmor.phonecallChain", "PhonecallChain"},
        {"net.vesmor.phonecallRecord", "PhonecallRecord"},
        {"net.vesmor.recordEvent", "RecordEvent"},
        {"net.vesmor.record", "Record"},
        {"net.vesmor.recordings", "Recordings"},
        {"net.vesmor.fileTransfer", "FileTransfer"},
        {"net.vesmor.fileTransferList", "FileTransferList"},
        {"net.vesmor.callback", "Callback"},
        {"net.vesmor.phonecallList", "PhonecallList"},
        {"Phonecall", "Phonecall"},
        {"net.vesmor.phonecall", "Phonecall"},
        {"net.vesmor.device", "Device"},
        {"net.vesmor.searchResultProxyModel", "SearchResultProxyModel"},
        {"net.vesmor.searchResult", "SearchResult"},
        {"net.vesmor.searchFilterType", "FilterType"},
        {"net.vesmor.outboundRule", "OutboundRule"},
        {"net.vesmor.outboundRuleList", "OutboundRuleList"},
        {"net.vesmor.chatMessage", "ChatMessage"},
        {"net.vesmor.mediaProxyModel", "MediaProxyModel"},
        {"net.vesmor.conversation", "Conversation"},
        {"net.vesmor.toast", "Toast"},
        {"net.vesmor.rosterProxyModel", "RosterProxyModel"},
        {"net.vesmor.rosterUser", "RosterUser"},
        {"net.vesmor.rosterItem", "RosterItem"},
        {"net.vesmor.phoneState", "PhoneState"},
        {"net.vesmor.guest", "Guest"},
        {"net.vesmor.aiagent", "AiAgent"},
        {"net.vesmor.clientState", "ClientState"},
        {"net.vesmor.rosterList", "RosterList"},
        {"net.vesmor.teamEntry", "TeamEntry"},
        {"net.vesmor.teamPresence", "TeamPresence"},
        {"net.vesmor.teamMembers", "TeamMembers"},
        {"net.vesmor.teamMember", "TeamMember"},
        {"net.vesmor.teamCallWaiting", "TeamCallWaiting"},
        {"net.vesmor.teamWaitingCalls", "TeamWaitingCalls"},
        {"net.vesmor.group", "Group"},
        {"net.vesmor.groupParticipant", "GroupParticipant"},
        {"net.vesmor.participantListModel", "ParticipantListModel"},
        {"net.vesmor.pickupEntry", "PickupEntry"},
        {"net.vesmor.pickupList", "PickupList"},
        {"net.vesmor.voicemailEntry", "VoicemaiEntry"},
        {"net.vesmor.audioEntry", "AudioEntry"},
        {"net.vesmor.action", "Action"},
        {"net.vesmor.action", "AppAction"},
        {"net.vesmor.action", "UrlAction"},
        {"net.vesmor.actionIconList", "ActionIconList"},
        {"net.vesmor.extensionSwitch", "ExtensionSwitch"},
        {"net.vesmor.blfSet", "BlfSet"},
        {"net.vesmor.blfSetKeyType", "KeyType"},
        {"net.vesmor.blfSetKeyPermission", "KeyPermission"},
        {"net.vesmor.doorbell", "Doorbell"},
        {"net.vesmor.profile", "Profile"},
        {"net.vesmor.profileAction", "AbstractProfileAction"},
        {"net.vesmor.profileTimeTrigger", "ProfileTimeTrigger"},
        {"net.vesmor.statusColorList", "StatusColorList"},
        {"net.vesmor.statusIconList", "StatusIconList"},
        {"net.vesmor.connectionState", "ConnectionState"},
        {"net.vesmor.dynamicLocation", "DynamicLocation"},
};

// The value wrappers, in the same order.
const char *const kValueTypes[] = {
        "data::PhonebookEntryQmlProxy",
        "data::ContactQmlProxy",
        "data::LabelQmlProxy",
        "ui::AssignLabelQmlProxy",
        "ui::AssignUserQmlProxy",
        "data::JournalEntryQmlProxy",
        "data::JournalAnnotationQmlProxy",
        "data::WhatsappEntryQmlProxy",
        "data::call::PhonecallQmlProxy",
        "data::DeviceQmlProxy",
        "data::OutboundRuleQmlProxy",
        "data::ChatMessageQmlProxy",
        "data::ui::ToastQmlProxy",
        "data::RosterItemQmlProxy",
        "data::RosterUserQmlProxy",
        "data::ClientStateQmlProxy",
        "data::TeamEntryQmlProxy",
        "data::GroupQmlProxy",
        "data::GroupParticipantQmlProxy",
        "data::pickup::PickupEntryQmlProxy",
        "data::ExtensionSwitchQmlProxy",
        "data::DoorbellQmlProxy",
        "data::DynamicLocationQmlProxy",
};

// Builds one object from QML source text and returns the error text, which is empty on success.
// The object goes to the caller through the scoped pointer, which is null when creation failed.
// The caller must keep the engine alive longer than the object.
QString errorsOf(QQmlEngine &engine, const QByteArray &source, QScopedPointer<QObject> &object)
{
    // The component lives only for this call. The created object does not need it afterwards, but
    // the error text has to be fetched before it goes.
    QQmlComponent component(&engine);
    // The source comes from the byte array; the URL serves as its base address and as the file
    // name in error messages.
    component.setData(source, QUrl(QStringLiteral("qrc:/probe.qml")));
    // create() hands ownership to the caller, so the scoped pointer takes the object and deletes
    // whatever it held before.
    object.reset(component.create());
    return component.errorString();
}

} // namespace

class TstQmlTypes : public QObject
{
    Q_OBJECT

private slots:
    // Has to come before the tests because lookups by name find nothing until the types are
    // registered. The registries belong to the process, so the separate QML engines made later see
    // the same types.
    void initTestCase() { ui::registerQmlTypes(); }

    // Uses the ids as a record of order: a type registered later gets a higher id. Both loops keep
    // the last id seen and stop at the first entry that is missing or not above it.
    void everyTypeIsRegisteredInItsOrder()
    {
        // The lookup gives -1 for an unknown type and 0 is a valid id, so starting at -1 lets the
        // first entry pass with any valid id.
        int previous = -1;
        QString previousName = QStringLiteral("(start)");
        for (const Registration &r : kOrder) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(r.uri), QLatin1String(r.name));
            // Looks the type up as version 1.0 of its import, so a registration under another
            // major version is not found.
            const int id = qmlTypeId(r.uri, 1, 0, r.name);
            QVERIFY2(id >= 0, qPrintable(name + QStringLiteral(" is not registered")));
            // The ids must rise strictly but may leave gaps. Ids 4, 5, 9 pass, so further types
            // can be registered in between, while 4, 9, 5 fails at the third entry and names the
            // second as the one it should follow. Two entries that shared an id would fail too.
            QVERIFY2(id > previous, qPrintable(name + QStringLiteral(" is registered before ") + previousName));
            previous = id;
            previousName = name;
        }
        // Meta-type ids are a different number series from the QML type ids above, so this loop
        // starts its own count.
        int previousValue = -1;
        for (const char *type : kValueTypes) {
            // The lookup by text finds a custom type only once it has been registered, unlike
            // fromType, which works from the C++ type at compile time.
            const QMetaType meta = QMetaType::fromName(type);
            QVERIFY2(meta.isValid(), type);
            // The list of each wrapper must be known by name too, for example
            // "QList<data::LabelQmlProxy>". Only its presence is checked; the order applies to the
            // wrappers themselves.
            QVERIFY2(QMetaType::fromName(QByteArray("QList<") + type + '>').isValid(), type);
            QVERIFY2(meta.id() > previousValue, type);
            previousValue = meta.id();
        }
    }

    // Several of these names differ from the full C++ name, such as "Toast::ToastType" for
    // data::ui::Toast::ToastType and "FileTransferInfo" for util::FileTransferInfo. Such a short
    // name resolves only if it was registered as an alias, so it must be kept when a type moves to
    // another namespace.
    void metaTypeNamesNameTheirTypes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QMetaType>("type");
        QTest::newRow("journal mode") << QByteArray("ui::JournalController::JournalMode")
                                      << QMetaType::fromType<ui::JournalController::JournalMode>();
        QTest::newRow("search result type") << QByteArray("ui::search::SearchResult::ResultType")
                                            << QMetaType::fromType<data::ui::search::SearchResult::ResultType>();
        QTest::newRow("toast type") << QByteArray("Toast::ToastType")
                                    << QMetaType::fromType<data::ui::Toast::ToastType>();
        QTest::newRow("phone state") << QByteArray("data::call::Phonecall::PhoneStateType")
                                     << QMetaType::fromType<data::call::Phonecall::PhoneStateType>();
        QTest::newRow("file transfer") << QByteArray("FileTransferInfo")
                                       << QMetaType::fromType<util::FileTransferInfo>();
    }
    void metaTypeNamesNameTheirTypes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QMetaType, type);
        // An unknown name gives an invalid meta-type, which differs from the expected one, so a
        // missing alias fails here as well as one that points to another type.
        QCOMPARE(QMetaType::fromName(name), type);
    }

    // Each source is a complete QML document. The line breaks in the text end the import
    // statements, and the imports carry no version.
    void enumScopesGiveTheirValues_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("value");
        // The journal mode values are written as plain numbers, so renumbering that enum makes
        // these rows fail.
        QTest::newRow("journal mode calls") << QByteArray(
                "import QtQml\nimport net.vesmor.journalMode\nQtObject { property int value: JournalMode.Calls }")
                                            << 0;
        QTest::newRow("journal mode messages") << QByteArray("import QtQml\nimport net.vesmor.journalMode\n"
                                                             "QtObject { property int value: JournalMode.Messages }")
                                               << 1;
        // The expected number is taken from the C++ enum, so this row follows a renumbering and
        // checks that QML and C++ agree.
        QTest::newRow("store state") << QByteArray("import QtQml\nimport net.vesmor.account\n"
                                                   "QtObject { property int value: StoreState.StoreReady }")
                                     << int(data::Account::StoreReady);
    }
    void enumScopesGiveTheirValues()
    {
        QFETCH(QByteArray, source);
        // A new engine for each row keeps the rows apart. It is declared before the object, so the
        // object is destroyed first.
        QQmlEngine engine;
        QScopedPointer<QObject> object;
        const QString errors = errorsOf(engine, source, object);
        // The QML error text becomes the failure message, which tells a failed import from a wrong
        // value.
        QVERIFY2(object, qPrintable(errors));
        // QTEST compares with the data column called "value"; the first "value" is the property of
        // the QML object.
        QTEST(object->property("value").toInt(), "value");
    }
};

// Creates a core application without a GUI, which is enough because the QML documents build only a
// QtObject.
QTEST_GUILESS_MAIN(TstQmlTypes)
#include "tst_qmltypes.moc"
