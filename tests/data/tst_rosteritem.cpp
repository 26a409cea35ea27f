#include <QJSEngine>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/guest.h"
#include "data/contacts/role.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/recordcolumns.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"

using namespace data;

namespace {

QSqlRecord record(const QVariantMap &values)
{
    QSqlRecord r;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        r.append(QSqlField(it.key(), it.value().metaType()));
        r.setValue(it.key(), it.value());
    }
    return r;
}

QVariantMap userRow()
{
    return {{"display_name", "Anna Smith"},
            {"extension", "201"},
            {"name", "users/user-1"},
            {"username", "anna"},
            {"favorite", 1},
            {"hidden", 0},
            {"last_activity", qint64(1700000000000)},
            {"event_time", qint64(5000)},
            {"location_name", "Office"},
            {"activity_description", "0301234"},
            {"phone_state", 3},
            {"redirection", "555"},
            {"client_state", 3},
            {"status_text", "busy"},
            {"status_icon", 7},
            {"status_color", 2},
            {"profile_displayName", "DND"},
            {"publish_icon", 1}};
}

// Counts every signal an object declares beyond QObject's; emitted() lists
// the names of the signals seen, one entry per emission, sorted.
class SignalRecorder
{
public:
    explicit SignalRecorder(QObject *target)
    {
        const QMetaObject *meta = target->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.append({QString::fromLatin1(method.name()), std::make_shared<QSignalSpy>(target, method)});
        }
    }

    QStringList emitted() const
    {
        QStringList names;
        for (const auto &[name, spy] : m_spies)
            for (int i = 0; i < spy->count(); ++i)
                names.append(name);
        names.sort();
        return names;
    }

private:
    QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> m_spies;
};

// What a view gets from C++: a roster item in its value wrapper, bare or in a
// variant, the roster model's rows, and (the collector's control) a plain
// object by pointer.
class Handout : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *roster MEMBER roster CONSTANT)
public:
    RosterItemPtr item;
    QObject *roster = nullptr;
    QObject *plain = nullptr;
    Q_INVOKABLE data::RosterItemQmlProxy wrapper() const { return RosterItemQmlProxy(item); }
    Q_INVOKABLE QVariant variant() const { return QVariant::fromValue(RosterItemQmlProxy(item)); }
    Q_INVOKABLE QObject *takePlain() const { return plain; }
};

} // namespace

class TestRosterItem : public QObject
{
    Q_OBJECT

private slots:
    void newRosterUserDefaults()
    {
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        QCOMPARE(user->username(), QStringLiteral("users/user-1"));
        QVERIFY(user->bareJid().isEmpty());
        QCOMPARE(user->statusIcon(), profile::Profile::Available);
        QCOMPARE(user->statusColor(), profile::Profile::Green);
        QCOMPARE(user->phoneStatePtr()->type(), int(PhoneState::Offline));
        QCOMPARE(user->clientStatePtr()->type(), ClientState::Offline);
        QCOMPARE(user->presence(), 4);
        QVERIFY(user->isRosterUser());
        QVERIFY(!user->isTeamEntry());
        QVERIFY(!user->parent());
    }

    void presenceFollowsTheClientState_data()
    {
        QTest::addColumn<int>("clientState");
        QTest::addColumn<int>("presence");
        QTest::newRow("offline") << 0 << 4;
        QTest::newRow("standby") << 1 << 3;
        QTest::newRow("abandoned") << 2 << 1;
        QTest::newRow("desktop") << 3 << 0;
        QTest::newRow("mobile") << 4 << 0;
        QTest::newRow("web") << 5 << 0;
        QTest::newRow("unknown value") << 7 << 4;
    }

    void presenceFollowsTheClientState()
    {
        QFETCH(int, clientState);
        QFETCH(int, presence);
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        const ClientStatePtr state = ClientState::create();
        state->setType(ClientState::ClientStateTypeEnum(clientState));
        QSignalSpy stateSpy(user.data(), &RosterUser::clientStateChanged);
        QSignalSpy presenceSpy(user.data(), &RosterItem::presenceChanged);
        user->setClientState(state);
        QCOMPARE(user->presence(), presence);
        QCOMPARE(stateSpy.count(), 1);
        QCOMPARE(presenceSpy.count(), 1);
    }

    // Reloading from a row: which signals come, and how often.
    void updateFromRecordSignals_data()
    {
        QTest::addColumn<bool>("loadTwice");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first load") << false
                                    << QStringList{
                                               "activityDescriptionChanged", "clientStateChanged", "emailChanged",
                                               "eventTimeChanged",           "fullNameChanged",    "isFavoriteChanged",
                                               "lastActivityChanged",        "locationChanged",    "phoneNumberChanged",
                                               "phoneStateChanged",          "presenceChanged",    "presenceChanged",
                                               "profileDisplayNameChanged",  "publishIconChanged", "statusColorChanged",
                                               "statusIconChanged",          "statusTextChanged",  "usernameChanged"};
        QTest::newRow("unchanged row") << true
                                       << QStringList{"clientStateChanged", "phoneStateChanged", "presenceChanged",
                                                      "presenceChanged"};
    }

    void updateFromRecordSignals()
    {
        QFETCH(bool, loadTwice);
        QFETCH(QStringList, expected);
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        QVariantMap row = userRow();
        row.insert("email", "anna@example.org");
        if (loadTwice)
            user->updateFromRecord(record(row));
        SignalRecorder recorder(user.data());
        user->updateFromRecord(record(row));
        QCOMPARE(recorder.emitted(), expected);

        QCOMPARE(user->fullName(), QStringLiteral("Anna Smith"));
        QCOMPARE(user->username(), QStringLiteral("anna"));
        QVERIFY(user->isFavorite());
        QCOMPARE(user->lastActivity(), QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
        QCOMPARE(user->eventTime(), qint64(5000));
        QCOMPARE(user->location(), QStringLiteral("Office"));
        QCOMPARE(user->phoneStatePtr()->type(), int(PhoneState::Busy));
        QCOMPARE(user->phoneStatePtr()->redirection(), QStringLiteral("555"));
        QCOMPARE(user->presence(), 0);
        QCOMPARE(user->statusIcon(), profile::Profile::Coffee);
        QCOMPARE(user->statusColor(), profile::Profile::Red);
        QVERIFY(user->publishIcon());
        QVERIFY(user->translatedProfileDisplayName() == QStringLiteral("DND"));
    }

    // A user made from its row holds what a new user given the row holds,
    // with a phone and client state of its own; its signals work afterwards.
    void userMadeFromItsRow_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::newRow("full row") << userRow();
        QTest::newRow("no columns") << QVariantMap();
    }

    void userMadeFromItsRow()
    {
        QFETCH(QVariantMap, row);
        const QSqlRecord stored = record(row);
        const RosterUserPtr made = RosterUser::fromRecord(QStringLiteral("users/user-1"), stored);
        const RosterUserPtr updated = RosterUser::create(QStringLiteral("users/user-1"));
        updated->updateFromRecord(stored);

        const QMetaObject *meta = made->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType().flags() & (QMetaType::IsGadget | QMetaType::PointerToQObject))
                continue;
            QVERIFY2(property.read(made.data()) == property.read(updated.data()), property.name());
        }
        QVERIFY(made->phoneStatePtr() && made->clientStatePtr());
        QVERIFY(made->phoneStatePtr() != updated->phoneStatePtr());
        QCOMPARE(made->phoneStatePtr()->type(), updated->phoneStatePtr()->type());
        QCOMPARE(made->phoneStatePtr()->redirection(), updated->phoneStatePtr()->redirection());
        QCOMPARE(made->clientStatePtr()->type(), updated->clientStatePtr()->type());
        QCOMPARE(made->presence(), updated->presence());
        QVERIFY(!made->signalsBlocked());
    }

    // The published texts, which most users leave empty: each one is held
    // on its own, cleared alone and announced once per change.
    void userTextsAreHeldApart_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("location") << 0;
        QTest::newRow("activity description") << 1;
        QTest::newRow("profile display name") << 2;
        QTest::newRow("status text") << 3;
    }

    void userTextsAreHeldApart()
    {
        struct Text
        {
            void (RosterUser::*set)(const QString &);
            QString (RosterUser::*get)() const;
            void (RosterUser::*changed)();
        };
        const Text texts[] = {
                {&RosterUser::setLocation, &RosterUser::location, &RosterUser::locationChanged},
                {&RosterUser::setActivityDescription, &RosterUser::activityDescription,
                 &RosterUser::activityDescriptionChanged},
                {&RosterUser::setProfileDisplayName, &RosterUser::profileDisplayName,
                 &RosterUser::profileDisplayNameChanged},
                {&RosterUser::setStatusText, &RosterUser::statusText, &RosterUser::statusTextChanged},
        };
        QFETCH(int, field);
        const Text &text = texts[field];
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        QSignalSpy spy(user.data(), text.changed);
        (user.data()->*text.set)(QStringLiteral(""));
        QCOMPARE(spy.count(), 0);

        // A row with a redirection, then every text set apart from it.
        QVariantMap row = userRow();
        row.remove("location_name");
        row.remove("activity_description");
        row.remove("status_text");
        row.remove("profile_displayName");
        user->updateFromRecord(record(row));
        for (int i = 0; i < int(std::size(texts)); ++i)
            (user.data()->*texts[i].set)(QStringLiteral("text %1").arg(i));
        QCOMPARE(spy.count(), 1);
        for (int round = 0; round < 2; ++round) {
            (user.data()->*text.set)(QString());
            QCOMPARE(spy.count(), 2);
        }
        for (int i = 0; i < int(std::size(texts)); ++i)
            QCOMPARE((user.data()->*texts[i].get)(), i == field ? QString() : QStringLiteral("text %1").arg(i));
        QCOMPARE(user->phoneStatePtr()->redirection(), QStringLiteral("555"));
    }

    // The item's own handler of doDial writes the debug line, however the
    // item was made.
    void dialIsLogged()
    {
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("data.RosterItem.debug=true"));
        const QtMessageHandler previous =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
                    if (QLatin1StringView(context.category) == QLatin1StringView("data.RosterItem"))
                        lines.append(text);
                });
        const RosterUserPtr made = RosterUser::fromRecord(QStringLiteral("users/user-1"), record(userRow()));
        const RosterUserPtr created = RosterUser::create(QStringLiteral("users/user-2"));
        created->setFullName(QStringLiteral("Ben Jones"));
        emit made->doDial();
        emit created->doDial();
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("dial rosteritem: data::RosterUser(0x")),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(QStringLiteral(" \"Anna Smith\"")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral(" \"Ben Jones\"")), qPrintable(lines.at(1)));
    }

    // A user read from its row reaches the script engine the ways views
    // reach it; the engine's collector never takes it (or its states) from
    // the shared pointers that own it, while it does collect an object a
    // method handed over bare.
    void usersHandedToScriptsStayWithTheirOwners_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("wrapper from a method") << "handout.wrapper().item";
        QTest::newRow("wrapper in a variant") << "handout.variant().item";
        QTest::newRow("roster model row") << "handout.roster.data(handout.roster.index(0, 0), "
                                                     + QString::number(roster::RosterList::RosterItemRole) + ").item";
    }

    void usersHandedToScriptsStayWithTheirOwners()
    {
        QFETCH(QString, expression);
        const AccountPtr account = Account::create();
        account->setName(QStringLiteral("users/user-0"));
        RosterUserPtr user = RosterUser::fromRecord(QStringLiteral("users/user-1"), record(userRow()));
        account->roster()->initialize({user});
        QPointer<QObject> userAlive(user.data());

        QJSEngine engine;
        Handout handout;
        handout.item = user;
        handout.roster = account->roster();
        engine.globalObject().setProperty(QStringLiteral("handout"), engine.newQObject(&handout));
        QQmlEngine::setObjectOwnership(&handout, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(account.data(), QQmlEngine::CppOwnership);
        const QJSValue name = engine.evaluate(
                QStringLiteral("var kept = %1; kept.fullName + ' ' + kept.phoneState.item.redirection + ' '"
                               " + kept.clientState.item.type")
                        .arg(expression));
        QCOMPARE(name.toString(), QStringLiteral("Anna Smith 555 3"));
        QPointer<QObject> phoneStateAlive(user->phoneStatePtr().data());
        QPointer<QObject> clientStateAlive(user->clientStatePtr().data());

        handout.plain = new QObject;
        QPointer<QObject> plainAlive(handout.plain);
        engine.evaluate(QStringLiteral("var plain = handout.takePlain(); plain = null; kept = null"));
        QTRY_VERIFY_WITH_TIMEOUT((engine.collectGarbage(),
                                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), !plainAlive),
                                 20000);
        QVERIFY(userAlive);
        QVERIFY(phoneStateAlive);
        QVERIFY(clientStateAlive);
        QCOMPARE(user->fullName(), QStringLiteral("Anna Smith"));

        // The shared pointers alone end the user; what the script's copies
        // held is let go on the next event-loop turn.
        account->roster()->clear();
        handout.item.reset();
        user.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!userAlive, 20000);
    }

    // A value wrapper that QML holds may be the data object's last owner. The
    // engine destroys its copy while it collects garbage; the object must not
    // be deleted in the middle of that (the engine then marks memory it has
    // already released and crashes), only on the next event-loop turn.
    void valueWrappersLetGoOfTheirObjectAfterTheCollection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("contact") << QStringLiteral("contact");
        QTest::newRow("roster item") << QStringLiteral("rosterItem");
        QTest::newRow("phonebook entry") << QStringLiteral("phonebookEntry");
    }

    void valueWrappersLetGoOfTheirObjectAfterTheCollection()
    {
        QFETCH(QString, kind);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property var held }", QUrl());
        const std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));

        QPointer<QObject> alive;
        bool collecting = false;
        bool deletedWhileCollecting = false;
        {
            QVariant wrapped;
            const QString name = QStringLiteral("users/user-7");
            if (kind == QLatin1String("contact")) {
                const ContactPtr contact = Contact::create(name);
                alive = contact.data();
                wrapped = QVariant::fromValue(ContactQmlProxy(contact));
            } else if (kind == QLatin1String("rosterItem")) {
                const RosterItemPtr item = RosterUser::create(name);
                alive = item.data();
                wrapped = QVariant::fromValue(RosterItemQmlProxy(item));
            } else {
                const PhonebookEntryPtr entry = PhonebookEntry::createShared(QStringLiteral("phonebooks/0/7"));
                alive = entry.data();
                wrapped = QVariant::fromValue(PhonebookEntryQmlProxy(entry));
            }
            QObject::connect(alive.data(), &QObject::destroyed, [&] { deletedWhileCollecting = collecting; });
            holder->setProperty("held", wrapped);
        }
        QVERIFY(holder->property("held").isValid());
        holder->setProperty("held", QVariant());

        collecting = true;
        engine.collectGarbage();
        collecting = false;
        QVERIFY(!deletedWhileCollecting);
        QTRY_VERIFY_WITH_TIMEOUT((engine.collectGarbage(), !alive), 20000);
        QVERIFY(!deletedWhileCollecting);
    }

    // Column names are matched regardless of case, also when read again
    // (found by the address of literal text then), and raw text whose
    // buffer changes between reads is read by its new text.
    void rowColumnsAreFoundByTheirNames()
    {
        const QSqlRecord row = record({{"Alpha", 1}, {"gamma", 3}, {"display_name", "Anna"}});
        for (int round = 0; round < 2; ++round) {
            const RecordColumns columns(row);
            QCOMPARE(columns.value(QStringLiteral("alpha")).toInt(), 1);
            QCOMPARE(columns.value(QStringLiteral("GAMMA")).toInt(), 3);
            QCOMPARE(columns.value(QStringLiteral("display_name")).toString(), QStringLiteral("Anna"));
            QVERIFY(!columns.value(QStringLiteral("delta")).isValid());
        }
        char16_t text[] = u"alpha";
        const RecordColumns columns(row);
        QCOMPARE(columns.value(QString::fromRawData(reinterpret_cast<const QChar *>(text), 5)).toInt(), 1);
        std::copy_n(u"gamma", 5, text);
        QCOMPARE(columns.value(QString::fromRawData(reinterpret_cast<const QChar *>(text), 5)).toInt(), 3);
        std::copy_n(u"omega", 5, text);
        QVERIFY(!columns.value(QString::fromRawData(reinterpret_cast<const QChar *>(text), 5)).isValid());
    }

    void rowWithoutColumnsGivesOfflineDefaults()
    {
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        user->updateFromRecord(QSqlRecord());
        QCOMPARE(int(user->statusIcon()), 0);
        QCOMPARE(int(user->statusColor()), 0);
        QCOMPARE(user->presence(), 4);
        QCOMPARE(user->lastActivity(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        // The roster item's name is always taken from the row, also when empty.
        QVERIFY(user->name().isEmpty());
    }

    // States, icons, colours and group types come from the database, which holds what the
    // server sent: a value the enum does not name reads as absent (offline, no
    // icon, no colour), never as an enum value nobody handles.
    void storedStatesOutsideTheirEnumsAreAbsent_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("clientState");
        QTest::addColumn<int>("phoneState");
        QTest::addColumn<int>("statusIcon");
        QTest::addColumn<int>("statusColor");
        // A group's type names 0 to 2 only.
        QTest::addColumn<int>("groupType");
        QTest::newRow("named values") << QVariant(qint64(4)) << 4 << 4 << 4 << 4 << 0;
        QTest::newRow("named as text") << QVariant(QStringLiteral("2")) << 2 << 2 << 2 << 2 << 2;
        QTest::newRow("whole real") << QVariant(3.0) << 3 << 3 << 3 << 3 << 0;
        QTest::newRow("above every enum") << QVariant(qint64(99)) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("negative") << QVariant(qint64(-1)) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("named value plus 2^32") << QVariant(qint64(4) + (qint64(1) << 32)) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("int64 minimum") << QVariant(std::numeric_limits<qint64>::min()) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("fraction") << QVariant(2.5) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("beyond int64 as real") << QVariant(1e300) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("not a number") << QVariant(std::nan("")) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("text") << QVariant(QStringLiteral("busy")) << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::LongLong)) << 0 << 0 << 0 << 0 << 0;
    }

    void storedStatesOutsideTheirEnumsAreAbsent()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, clientState);
        QFETCH(int, phoneState);
        QFETCH(int, statusIcon);
        QFETCH(int, statusColor);
        QFETCH(int, groupType);
        QVariantMap row = userRow();
        for (const char *column : {"client_state", "phone_state", "status_icon", "status_color", "group_type"})
            row.insert(QString::fromLatin1(column), stored);
        QSqlRecord values;
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            // A null keeps the column's type, as a query's record does.
            values.append(
                    QSqlField(it.key(), it.value().isNull() ? QMetaType(QMetaType::LongLong) : it.value().metaType()));
            values.setValue(it.key(), it.value());
        }

        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        user->updateFromRecord(values);
        QCOMPARE(int(user->clientStatePtr()->type()), clientState);
        QCOMPARE(user->phoneStatePtr()->type(), phoneState);
        QCOMPARE(int(user->statusIcon()), statusIcon);
        QCOMPARE(int(user->statusColor()), statusColor);
        QCOMPARE(user->presence(), ClientState::presenceOf(user->clientStatePtr().data()));

        const GuestPtr guest = Guest::createShared(QStringLiteral("guests/guest-1"));
        guest->updateFromRecord(values);
        QCOMPARE(int(guest->clientStatePtr()->type()), clientState);

        const AccountPtr account = Account::create();
        const GroupPtr group = Group::createShared(QStringLiteral("groups/group-1"), account.data());
        group->updateFromRecord(values);
        QCOMPARE(int(group->type()), groupType);
    }

    void rosterItemTakesNamesWithAt()
    {
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        user->updateFromRecord(record({{"name", "anna@example.org"}}));
        QCOMPARE(user->name(), QStringLiteral("anna@example.org"));
    }

    void eventTime()
    {
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        user->setEventTime(1000);
        QSignalSpy spy(user.data(), &RosterItem::eventTimeChanged);
        user->updateEventTime(500);
        QCOMPARE(user->eventTime(), qint64(1000));
        QCOMPARE(spy.count(), 0);
        user->updateEventTime(2000);
        QCOMPARE(user->eventTime(), qint64(2000));
        // A row may lower it.
        user->updateFromRecord(record({{"event_time", qint64(10)}}));
        QCOMPARE(user->eventTime(), qint64(10));
        QCOMPARE(spy.count(), 2);
    }

    void bareJidFillsAnEmptyName()
    {
        const RosterUserPtr unnamed = RosterUser::create(QString());
        QStringList order;
        connect(unnamed.data(), &Contact::nameChanged, this, [&order] { order << "name"; });
        connect(unnamed.data(), &RosterItem::bareJidChanged, this, [&order] { order << "bareJid"; });
        unnamed->setBareJid(QStringLiteral("anna@example.org"));
        QCOMPARE(unnamed->name(), QStringLiteral("anna@example.org"));
        QCOMPARE(order, QStringList({"name", "bareJid"}));

        const RosterUserPtr named = RosterUser::create(QStringLiteral("users/user-1"));
        named->setBareJid(QStringLiteral("anna@example.org"));
        QCOMPARE(named->name(), QStringLiteral("users/user-1"));
    }

    void roleNamesAlwaysNotify()
    {
        const RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-1"));
        QSignalSpy spy(user.data(), &RosterItem::roleNamesChanged);
        user->setRoleNames({QStringLiteral("roles/role-1")});
        user->setRoleNames({QStringLiteral("roles/role-1")});
        QCOMPARE(spy.count(), 2);
    }

    void kindTests()
    {
        QVERIFY(Doorbell::create(QStringLiteral("telephony/doorbell-1"))->isDoorbell());
        QVERIFY(ExtensionSwitch::create(QStringLiteral("telephony/extensionswitch-1"))->isExtensionSwitch());
        const AiAgentPtr agent = AiAgent::create(QStringLiteral("aiagents/aiagent-1"));
        QVERIFY(agent->isAiAgent());
        QVERIFY(!agent->isRosterUser());
        QCOMPARE(agent->presence(), 0);
    }

    void doorbellReload_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QStringList>("expectedOwnSignals");
        const QVariantMap full{{"name", "telephony/doorbell-1"},
                               {"doorbell_image_url", "http://cam/still.jpg"},
                               {"doorbell_video_url", "rtsp://cam/stream"},
                               {"doorbell_can_open_door", 1},
                               {"phone_state", 2}};
        QTest::newRow("unchanged row") << full << QStringList{"phoneStateChanged"};
        QVariantMap changed = full;
        changed.insert("doorbell_can_open_door", 0);
        QTest::newRow("door no longer opens") << changed << QStringList{"canOpenChanged", "phoneStateChanged"};
        QTest::newRow("row without doorbell columns")
                << QVariantMap{{"name", "telephony/doorbell-1"}}
                << QStringList{"canOpenChanged", "imageUrlChanged", "phoneStateChanged", "videoUrlChanged"};
    }

    void doorbellReload()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QStringList, expectedOwnSignals);
        const DoorbellPtr doorbell = Doorbell::create(QStringLiteral("telephony/doorbell-1"));
        doorbell->updateFromRecord(record({{"name", "telephony/doorbell-1"},
                                           {"doorbell_image_url", "http://cam/still.jpg"},
                                           {"doorbell_video_url", "rtsp://cam/stream"},
                                           {"doorbell_can_open_door", 1},
                                           {"phone_state", 2}}));
        const PhoneStatePtr before = doorbell->phoneStatePtr();
        SignalRecorder recorder(doorbell.data());
        doorbell->updateFromRecord(record(row));
        const QStringList own{"canOpenChanged", "imageUrlChanged", "phoneStateChanged", "videoUrlChanged"};
        QStringList emitted;
        for (const QString &name : recorder.emitted())
            if (own.contains(name))
                emitted << name;
        QCOMPARE(emitted, expectedOwnSignals);
        QVERIFY(doorbell->phoneStatePtr() != before);
        QCOMPARE(doorbell->phoneStatePtr()->type(), row.value("phone_state").toInt());
    }

    void doorbellKeepsCameraCredentialsInMemoryOnly_data()
    {
        QTest::addColumn<QString>("serverUrl");
        QTest::addColumn<QString>("videoUrl");
        QTest::newRow("with user and password") << "rtsp://admin:secret@cam.local:554/stream"
                                                << "rtsp://cam.local:554/stream";
        QTest::newRow("user only") << "http://admin@cam.local/mjpg"
                                   << "http://cam.local/mjpg";
        QTest::newRow("without credentials") << "rtsp://cam.local/stream"
                                             << "rtsp://cam.local/stream";
        QTest::newRow("empty") << ""
                               << "";
    }

    void doorbellKeepsCameraCredentialsInMemoryOnly()
    {
        QFETCH(QString, serverUrl);
        QFETCH(QString, videoUrl);
        const DoorbellPtr doorbell = Doorbell::create(QStringLiteral("telephony/doorbell-1"));
        QSignalSpy spy(doorbell.data(), &Doorbell::videoUrlChanged);
        doorbell->setVideoUrl(serverUrl);
        QCOMPARE(doorbell->videoUrl(), videoUrl);
        QCOMPARE(doorbell->fullVideoUrl(), serverUrl);
        QVERIFY(!doorbell->prettyVideoUrl().contains(QStringLiteral("secret")));
        QVERIFY(!doorbell->prettyVideoUrl().contains(QStringLiteral("admin")));
        QCOMPARE(spy.count(), serverUrl.isEmpty() ? 0 : 1);

        // Reloading the stored row (which holds the URL without credentials)
        // keeps the full URL for the video window.
        doorbell->updateFromRecord(record({{"name", "telephony/doorbell-1"}, {"doorbell_video_url", videoUrl}}));
        QCOMPARE(doorbell->fullVideoUrl(), serverUrl);
        QCOMPARE(spy.count(), serverUrl.isEmpty() ? 0 : 1);

        // A row naming another camera wins.
        doorbell->updateFromRecord(
                record({{"name", "telephony/doorbell-1"}, {"doorbell_video_url", "rtsp://other/stream"}}));
        QCOMPARE(doorbell->videoUrl(), QStringLiteral("rtsp://other/stream"));
        QCOMPARE(doorbell->fullVideoUrl(), QStringLiteral("rtsp://other/stream"));
    }

    void extensionSwitchReloadOrder()
    {
        const ExtensionSwitchPtr sw = ExtensionSwitch::create(QStringLiteral("telephony/extensionswitch-1"));
        QStringList order;
        connect(sw.data(), &ExtensionSwitch::stateChanged, this, [&order] { order << "state"; });
        connect(sw.data(), &ExtensionSwitch::extensionChanged, this, [&order] { order << "extension"; });
        connect(sw.data(), &Contact::fullNameChanged, this, [&order] { order << "fullName"; });
        sw->updateFromRecord(record({{"name", "telephony/extensionswitch-1"},
                                     {"switch_state", 1},
                                     {"extension", "77"},
                                     {"display_name", "Night"}}));
        // The switch's own columns come before the roster item's.
        QCOMPARE(order, QStringList({"state", "extension", "fullName"}));
        QVERIFY(sw->state());
        QCOMPARE(sw->phoneNumber(), QStringLiteral("77"));

        QSignalSpy extensionSpy(sw.data(), &ExtensionSwitch::extensionChanged);
        sw->setExtension(QStringLiteral("78"));
        sw->setExtension(QStringLiteral("78"));
        QCOMPARE(extensionSpy.count(), 1);

        // A request does not change the state by itself.
        emit sw->doChangeState(false);
        QVERIFY(sw->state());
    }

    void rolesSortCaseInsensitively()
    {
        QList<RolePtr> roles;
        for (const char *name : {"c-team", "Beta", "", "alpha"}) {
            const RolePtr role(new Role);
            role->setDisplayName(QString::fromLatin1(name));
            roles.append(role);
        }
        Role::sortByDisplayName(roles);
        QStringList names;
        for (const RolePtr &role : roles)
            names << role->displayName();
        QCOMPARE(names, QStringList({"", "alpha", "Beta", "c-team"}));

        QSignalSpy spy(roles.first().data(), &Role::displayNameChanged);
        roles.first()->setDisplayName(QString());
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRosterItem)
#include "tst_rosteritem.moc"
