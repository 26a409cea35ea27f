/*
 * Exercises the QML loader on one running fixture: engine set-up, windows, a view that can't be
 * loaded, handing objects over to QML, and the types registered for import. All tests share the
 * loader and fixture made in initTestCase() and run in the order of their declaration, so state
 * such as toasts and the started main view carries over. The engine must outlive every test that
 * compiles a document, which is why the test that stops the loader stands last. Most type checks
 * go through creationError(), which compiles a small document and gives back the engine's error
 * text, or an empty string on success.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/rosteritem.h"
#include "data/rosteruser.h"
#include "logcapture.h"
#include "ui/toastmodel.h"
#include "uifixture.h"
#include "util/filetransferinfo.h"

using ui::UILoader;

// QTest takes the private slots as tests; a slot ending in _data feeds the slot of the same name,
// and the helper above the slots is not run as a test.
class TstUILoader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by this class and deleted in cleanupTestCase(). It starts as null, so deleting it
    // without a fixture does nothing.
    UiFixture *m_fixture = nullptr;
    QSharedPointer<UILoader> m_loader;

    // Tells whether a document compiles and gives an object. Errors can arise at two stages, and
    // both are returned as text, so a caller compares with QString() for success or searches the
    // text for an expected reason.
    QString creationError(const QByteArray &document)
    {
        QQmlComponent component(m_loader->engine());
        component.setData(document, QUrl());
        // Syntax errors, unknown imports and types that can't be created show up here, before an
        // object is made.
        if (component.isError())
            return component.errorString();
        // The scoped pointer deletes the object when the function returns; callers get the text
        // only and never the object.
        QScopedPointer<QObject> object(component.create());
        return object ? QString() : component.errorString();
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes QTest skip the tests, so none of them runs without a
        // usable directory.
        QVERIFY(m_dir.isValid());
        Q_INIT_RESOURCE(vx_resources);
        // Set before the fixture is built, so the value is in place for code that reads it while
        // the objects are made. The engine test looks for the same prefix among the import paths.
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        m_fixture = new UiFixture(m_dir.path());
        m_loader = m_fixture->get<UILoader>();
        // Fetching the loader alone must not open a window; the main form comes only with
        // startQmlMain().
        QVERIFY(!m_loader->mainFormWindow());
        m_fixture->start();
    }

    void cleanupTestCase()
    {
        // Gives up this class's reference first, so that the loader is not kept alive from here
        // once the fixture is gone.
        m_loader.reset();
        delete m_fixture;
    }

    void engineIsSetUpWithControllersPublished()
    {
        QVERIFY(m_loader->engine());
        QVERIFY(m_loader->engine()->importPathList().contains(QStringLiteral("qrc:/")));
        QCOMPARE(QQuickStyle::name(), QStringLiteral("vesmor"));
        QQmlContext *root = m_loader->rootContext();
        // Compares addresses: QML must see this very loader, not a second one.
        QCOMPARE(root->contextProperty(QStringLiteral("UILoader")).value<QObject *>(), m_loader.data());
        // QCOMPARE needs the same type on both sides, hence the cast to QObject.
        QCOMPARE(root->contextProperty(QStringLiteral("account")).value<QObject *>(),
                 static_cast<QObject *>(m_fixture->account()));
        // The name doubles as the failure message, so a failed check tells which context property
        // is absent.
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "RosterController"})
            QVERIFY2(root->contextProperty(QString::fromLatin1(name)).value<QObject *>(), name);
        QVERIFY(m_loader->engine()->imageProvider(QStringLiteral("asyncHttp")));
    }

    void mainQmlOpensTheMainWindowOnce()
    {
        // The spies are made before the call because the signals are counted straight after it,
        // without running the event loop.
        QSignalSpy started(m_loader.data(), &UILoader::qmlMainStarted);
        QSignalSpy opened(m_loader.data(), &UILoader::windowOpened);
        // The result tells whether the main view had been started before: false on the first call,
        // true on the second. The second call must leave the count of qmlMainStarted at 1.
        QCOMPARE(m_loader->startQmlMain(), false);
        QCOMPARE(started.count(), 1);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(m_loader->startQmlMain(), true);
        QCOMPARE(started.count(), 1);

        QWindow *mainForm = m_loader->mainFormWindow();
        QVERIFY(mainForm);
        // The window passed along with the signal has to be the same object that the loader keeps
        // as its main form.
        QCOMPARE(static_cast<QObject *>(mainForm), opened.at(0).at(0).value<QObject *>());
        // Checked without waiting, so the form must have completed by the time startQmlMain()
        // returns.
        QCOMPARE(mainForm->property("componentCompleted").toBool(), true);
        // The window follows the pane choice of the controller.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->get<ui::MainFormController>()->layout(), QStringLiteral("MainLayout"),
                                  20000);
    }

    void openWindowMakesANewWindowEachTime()
    {
        // Unlike the main view, which starts once, openWindow() builds a new object on every call,
        // even for the same path. The windows are given back through destroyWindow().
        QSignalSpy opened(m_loader.data(), &UILoader::windowOpened);
        QObject *first = m_loader->openWindow(QStringLiteral("view/MainForm.qml"));
        QObject *second = m_loader->openWindow(QStringLiteral("view/MainForm.qml"));
        QVERIFY(first && second && first != second);
        QCOMPARE(opened.count(), 2);
        // Must be attached while the window still exists. The wait below counts only signals that
        // arrive while it runs, so the deletion has to come from the event loop after
        // destroyWindow() has returned.
        QSignalSpy firstGone(first, &QObject::destroyed);
        m_loader->destroyWindow(first);
        m_loader->destroyWindow(second);
        // A null window is accepted and ignored.
        m_loader->destroyWindow(nullptr);
        QVERIFY(firstGone.wait(20000));
    }

    void aBrokenViewIsReportedAndTheProgramGoesOn()
    {
        // The capture has to exist before the load, or the critical message would go by
        // unrecorded.
        LogCapture log;
        QSignalSpy loaded(m_loader.data(), &UILoader::componentLoaded);
        // A failed load gives null and no componentLoaded signal; the error reaches the log and
        // the user by the two ways checked next.
        QCOMPARE(m_loader->loadQmlComponent(QStringLiteral("view/NoSuchView.qml")), nullptr);
        QCOMPARE(loaded.count(), 0);
        // Category, text and severity all have to match, and exactly one such line may be written
        // for one failed load.
        QCOMPARE(log.count(QStringLiteral("service.UILoader"),
                           QStringLiteral("Can't load component: view/NoSuchView.qml"), QtCriticalMsg),
                 1);
        // The count covers the whole shared fixture, so a test placed before this one must not
        // leave a toast behind.
        const auto toasts = m_fixture->get<ui::ToastController>()->toasts()->toastList();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->type(), int(data::ui::Toast::Error));
        QVERIFY(toasts.first()->message().contains(QStringLiteral("view/NoSuchView.qml")));
        // The loader stays usable after the failure: this view loads, and the signal count goes
        // from 0 to 1 for it alone.
        QVERIFY(m_loader->loadQmlComponent(QStringLiteral("view/StoreFailedPane.qml"), this));
        QCOMPARE(loaded.count(), 1);
    }

    void entriesMovedToQmlLoseTheirParent()
    {
        // The parent is there to be taken away. If the entry kept it, the parent would delete an
        // object that the JavaScript side now owns.
        QObject parent;
        auto *entry = new QObject(&parent);
        m_loader->moveEntryToQml(QVariant::fromValue(entry));
        QCOMPARE(entry->parent(), nullptr);
        QCOMPARE(QJSEngine::objectOwnership(entry), QJSEngine::JavaScriptOwnership);
        // An invalid variant and a variant holding a null object are both allowed and have no
        // effect.
        m_loader->moveEntryToQml(QVariant());
        m_loader->moveEntryToQml(QVariant::fromValue<QObject *>(nullptr));
        // The entry has no parent left and was never handed to a script, so the test itself has to
        // free it.
        delete entry;
    }

    void creatableTypesAreCreated()
    {
        // Callback can be made from QML with no properties set. QtQml is imported along with it,
        // as in the other documents here.
        QCOMPARE(creationError("import QtQml\nimport net.vesmor.callback\nCallback {}"), QString());
        // Account serves only as the type of a null property. That works although an Account can't
        // be made from QML, as one of the rows further down shows.
        QCOMPARE(creationError("import QtQml\nimport net.vesmor.account\nQtObject {\n"
                               "  property Account owner: null\n"
                               "  property int ready: StoreState.StoreReady\n"
                               "  Component.onCompleted: if (ready !== 4) throw new Error('enum')\n}"),
                 QString());
        QCOMPARE(creationError("import QtQml\nimport net.vesmor.connectionState\nQtObject {\n"
                               "  property int state: ConnectionState.ConnectionFastForward\n"
                               "  Component.onCompleted: if (state !== 10) throw new Error('enum')\n}"),
                 QString());
    }

    // The proxy helper hands views the same shared object under another
    // wrapper; the engine picks the overload by the wrapper's type.
    void proxyHelperConvertsWrappers()
    {
        // The cast for the second wrapper shares ownership with this pointer, so both wrappers
        // hold one object, seen once as an account and once as a roster user.
        const data::AccountPtr account = m_fixture->registry->account();
        // A child of the root context keeps the two proxies out of sight of other documents, while
        // the published controllers stay reachable.
        QQmlContext context(m_loader->engine()->rootContext());
        context.setContextProperty(QStringLiteral("accountProxy"), QVariant::fromValue(data::AccountQmlProxy(account)));
        context.setContextProperty(QStringLiteral("userProxy"), QVariant::fromValue(data::RosterUserQmlProxy(
                                                                        account.staticCast<data::RosterUser>())));
        QQmlComponent component(m_loader->engine());
        // The third property feeds the result of the second back into the helper: userProxy
        // becomes a roster item wrapper, and that becomes a contact wrapper. This covers another
        // overload, and the path must still end at the same account. The last property checks that
        // an empty phonebook wrapper holds null rather than being undefined.
        component.setData(
                "import QtQml\nimport net.vesmor.qmlProxy\nQtObject {\n"
                "  readonly property var contact: QmlProxyHelper.toContactQmlProxy(accountProxy).item\n"
                "  readonly property var rosterItem: QmlProxyHelper.toRosterItemQmlProxy(userProxy)\n"
                "  readonly property var itemContact: QmlProxyHelper.toContactQmlProxy(rosterItem).item\n"
                "  readonly property bool emptyEntry: QmlProxyHelper.emptyPhonebookEntryQmlProxy().item === null\n"
                "}",
                QUrl());
        // Declared after the context and the component, so it is destroyed before them and its
        // bindings never outlive the context they read from.
        QScopedPointer<QObject> object(component.create(&context));
        QVERIFY2(object, qPrintable(component.errorString()));
        // The document has already taken .item, so the property holds the bare object and can be
        // compared by address.
        QCOMPARE(object->property("contact").value<QObject *>(), account.data());
        // This property kept the wrapper itself, so it is unpacked on the C++ side.
        QCOMPARE(object->property("rosterItem").value<data::RosterItemQmlProxy>().item(), account.data());
        QCOMPARE(object->property("itemContact").value<QObject *>(), account.data());
        QVERIFY(object->property("emptyEntry").toBool());
    }

    // Each row names a module, a type in it and the text the engine must give when a document
    // tries to make one. The texts reach whoever writes the QML, so a changed registration message
    // has to be changed here too.
    void uncreatableTypesGiveTheirReason_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // Uses the type name as the row's name as well, so a type name can go through this helper
        // only once.
        auto row = [](const char *uri, const char *name, const char *reason) {
            QTest::newRow(name) << QString::fromLatin1(uri) << QString::fromLatin1(name) << QString::fromUtf8(reason);
        };
        // Types that only carry enums are refused as well; their values are read through the type
        // name, as StoreState.StoreReady is further up.
        row("net.vesmor.account", "StoreState", "This is an enum");
        row("net.vesmor.account", "Account", "Can't create Account from QML");
        row("net.vesmor.connectionState", "ConnectionState", "It's not possible to create instance of ConnectionState");
        row("net.vesmor.label", "Label", "It's not possible to create Label instance from QML");
        row("net.vesmor.labelListModel", "LabelListModel",
            "It's not possible to create LabelListModel instance from QML");
        row("net.vesmor.journalEntry", "JournalEntry", "It's not possible to create JournalEntry instance from QML");
        row("net.vesmor.journalAnnotation", "JournalAnnotation",
            "It's not possible to create JournalAnnotation instance from QML");
        row("net.vesmor.noteSymbol", "NoteSymbol", "Can't create NoteSymbol instance from QML");
        row("net.vesmor.sqlJournal", "SqlJournal", "It's not possible to create SqlJournal instance from QML");
        row("net.vesmor.journalFilterModel", "JournalFilterModel",
            "It's not possible to create JournalFilterModel instance from QML");
        row("net.vesmor.toastProxyModel", "ToastProxyModel",
            "It's not possible to create ToastProxyModel instance from QML");
        row("net.vesmor.toast", "Toast", "A toast can't be created from QML, use ToastController instead");
        row("net.vesmor.rosterProxyModel", "RosterProxyModel", "Can't create RosterProxyModel from QML");
        row("net.vesmor.assignLabel", "AssignLabel", "Please use AssignLabelListModel to work with AssignLabels");
        row("net.vesmor.assignUser", "AssignUser", "Please use AssignUserListModel to work with AssignUsers");
        row("net.vesmor.rosterUser", "RosterUser", "Can't create RosterUser from QML, use account");
        row("net.vesmor.rosterItem", "RosterItem", "RosterItem is an abstract class and not creatable");
        row("net.vesmor.phoneState", "PhoneState", "It's not possible to create instance of PhoneState");
        row("net.vesmor.aiagent", "AiAgent", "Can't create AiAgent from QML, use account");
        row("net.vesmor.clientState", "ClientState", "It's not possible to create instance of ClientState");
        row("net.vesmor.rosterList", "RosterList", "Can't create RosterList from QML");
        // The module name here has no net.vesmor prefix; the import has to be written exactly as
        // the type was registered.
        row("AbstractPhonebook", "AbstractPhonebook", "Can't create AbstractPhonebook from QML");
        row("net.vesmor.vesmorPhonebookListModel", "VesmorPhonebookListModel",
            "Cannot create VesmorPhonebookListModel from QML");
        row("net.vesmor.phonebookEntry", "PhonebookEntry", "Use a phonebook to obtain an instance of PhonebookEntry");
        // A second type from the same module, sharing its reason with the row before.
        row("net.vesmor.phonebookEntry", "VesmorPhonebookEntry",
            "Use a phonebook to obtain an instance of PhonebookEntry");
        row("net.vesmor.abstractPhonebookListModel", "AbstractPhonebookListModel",
            "It's not possible to create AbstractPhonebookListModel instance from QML");
        row("net.vesmor.searchResult", "SearchResult", "Can't create SearchResult Instance from QML");
        row("net.vesmor.pickupEntry", "PickupEntry", "It's not possible to create instance of PickupEntry");
        row("net.vesmor.pickupList", "PickupList", "It's not possible to create instance of PickupList");
        row("net.vesmor.extensionSwitch", "ExtensionSwitch",
            "A extension switch can't be created from QML, use RosterController instead");
        row("net.vesmor.doorbell", "Doorbell", "A doorbell can't be created from QML, use RosterController instead");
        row("net.vesmor.phonecallListProxyModel", "PhonecallListProxyModel",
            "It's not possible to create PhonecallListProxyModel instance from QML");
        row("net.vesmor.phonecallChain", "PhonecallChain",
            "It's not possible to create PhonecallChain instance from QML");
        row("net.vesmor.phonecallRecord", "PhonecallRecord",
            "It's not possible to create PhonecallRecord instance from QML");
        row("net.vesmor.recordEvent", "RecordEvent", "It's not possible to create RecordEvent instance from QML");
        row("net.vesmor.phonecallList", "PhonecallList", "Can't create PhonecallList instance");
        // Phonecall can be imported from two modules. This row is written out by hand to get a
        // name of its own, because the helper would call both rows "Phonecall".
        QTest::newRow("Phonecall, bare") << "Phonecall"
                                         << "Phonecall"
                                         << "Can't create Phonecall instance";
        row("net.vesmor.phonecall", "Phonecall", "Can't create Phonecall instance");
        row("net.vesmor.device", "Device", "Can't create Device instance");
        row("net.vesmor.participantListProxyModel", "ParticipantListProxyModel",
            "It's not possible to create ParticipantListProxyModel instance from QML");
        row("net.vesmor.fileTransfer", "FileTransfer", "It's not possible to create instance of FileTransfer");
        row("net.vesmor.fileTransferList", "FileTransferList",
            "It's not possible to create instance of FileTransferList");
        row("net.vesmor.chatMessage", "ChatMessage", "Can't create ChatMessage from QML");
        row("net.vesmor.mediaProxyModel", "MediaProxyModel",
            "It's not possible to create MediaProxyModel instance from QML");
        row("net.vesmor.conversation", "Conversation", "Can't create Conversation from QML");
        row("net.vesmor.guest", "Guest", "Can't create Guest from QML, use account");
        row("net.vesmor.group", "Group", "Can't create Group from QML, use account");
        row("net.vesmor.groupParticipant", "GroupParticipant", "Can't create GroupParticipant from QML, use account");
        row("net.vesmor.participantListModel", "ParticipantListModel",
            "Can't create ParticipantListModel from QML, use account");
        row("net.vesmor.journalMode", "JournalMode", "Can't create JournalMode from QML");
        row("net.vesmor.voicemailEntry", "VoicemaiEntry", "It's not possible to create instance of VoicemaiEntry");
        // Module and type names need not match: searchFilterType provides FilterType.
        row("net.vesmor.searchFilterType", "FilterType", "Can't create FilterType from QML");
        row("net.vesmor.outboundRule", "OutboundRule", "Can't create OutboundRule instance from QML");
        row("net.vesmor.outboundRuleList", "OutboundRuleList", "Can't create OutboundRuleList instance from QML");
    }

    void chatTypesAreReachableWithTheirEnums()
    {
        // The enum values are read through the type name, so no group has to exist; the property
        // of type Group merely holds null.
        QCOMPARE(
                creationError("import QtQml\nimport net.vesmor.group\nQtObject {\n"
                              "  property Group group: null\n"
                              "  property var values: [Group.NotMuted, Group.MuteForever, Group.Public, Group.Private,"
                              " Group.STATE_WAITING]\n"
                              "  Component.onCompleted: if (values.join() !== '0,4,1,2,2') throw new Error('enum')\n}"),
                QString());
        // Four modules are imported in one document, which also shows that their type names don't
        // clash.
        QCOMPARE(creationError("import QtQml\nimport net.vesmor.chatMessage\nimport net.vesmor.fileTransfer\n"
                               "import net.vesmor.mediaProxyModel\nimport net.vesmor.conversation\n"
                               "QtObject {\n  property Conversation conversation: null\n"
                               "  property var values: [ChatMessage.FileAsset, ChatMessage.Acknowledged,"
                               " FileTransfer.Finished, MediaProxyModel.File]\n"
                               "  Component.onCompleted: if (values.join() !== '3,3,5,1') throw new Error('enum')\n}"),
                 QString());
        // Looks the type up by its name without the namespace. A name that was not registered
        // would give an invalid meta type, which is not equal to the real one.
        QCOMPARE(QMetaType::fromName("FileTransferInfo"), QMetaType::fromType<util::FileTransferInfo>());
    }

    void uncreatableTypesGiveTheirReason()
    {
        QFETCH(QString, uri);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // For the Label row this builds "import net.vesmor.label" and, on the next line, "Label
        // {}". Both placeholders are filled in one call, so the inserted text is not searched for
        // placeholders again.
        const QString error = creationError(QStringLiteral("import %1\n%2 {}").arg(uri, name).toUtf8());
        // The engine puts the position in front of its message, so the reason is searched for
        // within the text instead of compared as a whole.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void typesWithoutConstruction_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("name");
        QTest::newRow("contact") << "net.vesmor.contact"
                                 << "Contact";
        QTest::newRow("dynamic location") << "net.vesmor.dynamicLocation"
                                          << "DynamicLocation";
    }
    // Usable as a property type; an instance cannot be made, and no
    // no-creation text is given.
    void typesWithoutConstruction()
    {
        QFETCH(QString, uri);
        QFETCH(QString, name);
        // For the first row the property line reads "property Contact c: null"; an empty error
        // text proves that the type's name is known to the engine.
        QCOMPARE(creationError(QStringLiteral("import QtQml\nimport %1\nQtObject { property %2 c: null }")
                                       .arg(uri, name)
                                       .toUtf8()),
                 QString());
        // The same type as the root of a document has to fail. Together with the check above, this
        // rules out that it fails merely because the name is unknown.
        const QString error = creationError(QStringLiteral("import %1\n%2 {}").arg(uri, name).toUtf8());
        QVERIFY(!error.isEmpty());
        // Looks for the wording with which many of the registered reasons above begin.
        QVERIFY2(!error.contains(QStringLiteral("Can't create")), qPrintable(error));
    }

    void toastTypeTravelsUnderItsShortName()
    {
        // Checked first because two invalid meta types would be equal: if neither side were
        // registered, the comparison alone could pass.
        QVERIFY(QMetaType::fromName("Toast::ToastType").isValid());
        QCOMPARE(QMetaType::fromName("Toast::ToastType"), QMetaType::fromType<data::ui::Toast::ToastType>());
        // These enums are found under their full names, namespaces included, while the toast enum
        // above goes by a shortened one.
        QCOMPARE(QMetaType::fromName("data::Account::ConnectionStateEnum"),
                 QMetaType::fromType<data::Account::ConnectionStateEnum>());
        QCOMPARE(QMetaType::fromName("data::call::Phonecall::PhoneStateType"),
                 QMetaType::fromType<data::call::Phonecall::PhoneStateType>());
    }

    // Has to stay the last test, since every earlier one needs the engine. The second stop() must
    // cope with an engine that is already gone, and cleanupTestCase() then releases a loader that
    // has been stopped.
    void stopTwiceLeavesNoEngine()
    {
        m_loader->stop();
        QVERIFY(!m_loader->engine());
        m_loader->stop();
        QVERIFY(!m_loader->engine());
    }
};

// The tests open real windows, so they need a GUI application and a platform plugin that can
// provide windows.
QTEST_MAIN(TstUILoader)
#include "tst_uiloader.moc"
