/*
 * Drives the client controller on a started fixture and checks what reaches the settings, the
 * toasts, the clipboard, the VX_LANGUAGE property and the handler for file URLs. Most tests share
 * one controller, one settings store and one toast list, and Qt Test runs the slots in declaration
 * order, so a test sees what earlier ones left. foldersAndFlagsLoadWhenConnecting() in particular
 * has to be the first to call connecting(). Tests of the language chosen at start build a second
 * controller on the same registry. File URLs go to a recorder instead of the desktop, and the
 * opening tests empty it before they read it.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include "data/toast.h"
#include "logcapture.h"
#include "service/connection/transportstatemachine.h"
#include "ui/clientcontroller.h"
#include "ui/toastmodel.h"
#include "uifixture.h"

using ui::ClientController;

// Receives what the controller opens with the desktop's handler.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by its name, "open", through
    // the meta-object.
    void open(const QUrl &url) { urls.append(url); }
};

class TstClientController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ClientController *m_controller = nullptr;
    OpenedUrls m_opened;

    // Walks the model's rows and unwraps the proxy kept under Qt::UserRole. The list is a
    // snapshot, so a toast added later needs a new call.
    QList<data::ui::Toast *> toasts() const
    {
        QList<data::ui::Toast *> list;
        const auto *model = m_fixture->get<ui::ToastController>()->toasts();
        for (int row = 0; row < model->rowCount(); ++row)
            list.append(model->index(row, 0).data(Qt::UserRole).value<data::ui::ToastQmlProxy>().item());
        return list;
    }

    // Compares the whole message and also counts toasts left by earlier tests. A test that expects
    // an exact number needs a message nobody raised before it, or has to remove the old toast
    // first.
    int toastsWith(const QString &message) const
    {
        int n = 0;
        for (auto *toast : toasts())
            n += toast->message() == message ? 1 : 0;
        return n;
    }

    // Reads through the settings store rather than the controller, so it shows what was really
    // written. Flags come back as the text "1" or "0".
    QString stored(const QString &key) const { return m_fixture->settings()->value(key).toString(); }

    // A second controller on the same registry, for what only its
    // initialisation decides (language, translation).
    ClientController *initializedController()
    {
        auto *controller = new ClientController();
        // A failing QCOMPARE returns from the test before its delete. The parent then still frees
        // the controller together with the test object.
        controller->setParent(this);
        controller->setRegistry(m_fixture->registry);
        controller->initialize();
        return controller;
    }

    // Reaches ConnectionConnecting by way of ConnectionDisconnected, so that it is a change of
    // state even when an earlier test left the account connecting.
    void connecting()
    {
        m_fixture->account()->setConnectionState(data::Account::ConnectionDisconnected);
        m_fixture->account()->setConnectionState(data::Account::ConnectionConnecting);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Resources linked in from a static library are not registered by themselves, so this is
        // done by hand before the fixture starts the user interface.
        Q_INIT_RESOURCE(vx_resources);
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
        m_controller = m_fixture->get<ClientController>().data();
        // The state machine would pull in the connection layer: registered,
        // never initialized.
        m_fixture->addLate(new service::TransportStateMachine(), 85, false);
        // Only the "file" scheme is redirected. A URL with another scheme would still go to the
        // desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }

    void cleanupTestCase()
    {
        // The registration holds for the whole process and refers to m_opened, so it ends while
        // that object still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete m_fixture;
    }

    // The first entry whose two leading letters name a supported language wins, and English is the
    // fallback. For pt-BR, it-IT the first entry is passed over and "it" is returned. The match is
    // case-sensitive, so DE-de ends at "en".
    void languageFollowsTheSystem_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("Swiss German first") << QStringList{"de-CH", "fr-FR"} << "de";
        QTest::newRow("none supported") << QStringList{"pt-BR", "ja"} << "en";
        QTest::newRow("second supported") << QStringList{"pt-BR", "it-IT"} << "it";
        QTest::newRow("two letters only") << QStringList{"nl"} << "nl";
        QTest::newRow("case-sensitive") << QStringList{"DE-de"} << "en";
        QTest::newRow("no languages") << QStringList{} << "en";
    }

    void languageFollowsTheSystem()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        // Called on the class without a controller, so the rows depend neither on the machine's
        // languages nor on a stored choice.
        QCOMPARE(ClientController::languageFor(uiLanguages), language);
    }

    void storedLanguageWinsAndItsTranslationIsInstalled()
    {
        // The key has to be in the settings before the second controller is initialized, since
        // that is when the language is read.
        QVERIFY(m_fixture->settings()->setString(QStringLiteral("language~suffix"), QStringLiteral("de")));
        ClientController *controller = initializedController();
        QCOMPARE(controller->currentLanguage(), QStringLiteral("de"));
        QCOMPARE(qApp->property("VX_LANGUAGE").toString(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("ui::ClientController", "Copied to clipboard"),
                 QStringLiteral("In die Zwischenablage kopiert"));
        delete controller; // removes its translator again
        // translate() returns its source text when no installed translator knows it, so the
        // English text shows that the German translator is gone.
        QCOMPARE(QCoreApplication::translate("ui::ClientController", "Copied to clipboard"),
                 QStringLiteral("Copied to clipboard"));
    }

    void missingTranslationIsLoggedAndToasted()
    {
        QVERIFY(m_fixture->settings()->setString(QStringLiteral("language~suffix"), QStringLiteral("pt")));
        // Has to exist before the controller does, because the message is logged during
        // initialize().
        LogCapture log;
        const QString message = QStringLiteral("Could not load translation for language: pt");
        ClientController *controller = initializedController();
        // The stored value is kept as it is, even without a translation. languageFor() would have
        // turned the same "pt" into "en".
        QCOMPARE(controller->currentLanguage(), QStringLiteral("pt"));
        QCOMPARE(log.count(QStringLiteral("controller.ClientController"), message, QtCriticalMsg), 1);
        QCOMPARE(toastsWith(message), 1);
        delete controller;
        // The setting outlives the deleted controller, so it is removed here to keep "pt" from
        // reaching later tests.
        m_fixture->settings()->remove(QStringLiteral("language~suffix"));
    }

    // The loop first writes the language that is already set and then "fr". Both writes must
    // store, signal and raise the toast, so there is no shortcut for an equal value.
    void writingTheLanguageAlwaysStoresAndOffersARestart()
    {
        QSignalSpy changed(m_controller, &ClientController::currentLanguageChanged);
        const QString current = m_controller->currentLanguage();
        const QString running = qApp->property("VX_LANGUAGE").toString();
        for (const QString &language : {current, QStringLiteral("fr")}) {
            // With the old toast gone, a count of 1 proves that this very call raised one.
            m_fixture->get<ui::ToastController>()->removeRestartToast();
            m_controller->setCurrentLanguage(language);
            QCOMPARE(stored(QStringLiteral("language~suffix")), language);
            QCOMPARE(toastsWith(QStringLiteral("Please restart the client to change the language.")), 1);
        }
        QCOMPARE(changed.count(), 2);
        // The running translation stays until the next start.
        QCOMPARE(qApp->property("VX_LANGUAGE").toString(), running);
    }

    void foldersAndFlagsLoadWhenConnecting()
    {
        // Before the first connecting everything reads empty or false.
        QCOMPARE(m_controller->downloadFolder(), QString());
        QCOMPARE(m_controller->faxFolder(), QString());
        QVERIFY(!m_controller->showAdvancedSettings());

        // Written to the settings directly, not through the setter. The controller learns of it
        // only at the next connecting, which the two spies below then see as one signal each.
        m_fixture->settings()->setBool(QStringLiteral("client~showAdvancedSettings"), true);
        QSignalSpy configuration(m_controller, &ClientController::configurationChanged);
        QSignalSpy advanced(m_controller, &ClientController::showAdvancedSettingsChanged);
        connecting();
        QCOMPARE(configuration.count(), 1);
        QCOMPARE(advanced.count(), 1);
        QVERIFY(m_controller->showAdvancedSettings());
        // No fax folder or upload folder has been stored at this point, so both fall back to the
        // home directory, given as a file URL and not as a path.
        QCOMPARE(m_controller->faxFolder(), QUrl::fromLocalFile(QDir::homePath()).toString());
        QCOMPARE(m_controller->filetransferUploadFolder(), QUrl::fromLocalFile(QDir::homePath()).toString());
    }

    void vanishedFolderReadsEmptyAndItsKeyGoes()
    {
        QTemporaryDir folder;
        const QString url = QUrl::fromLocalFile(folder.path()).toString();
        QSignalSpy configuration(m_controller, &ClientController::configurationChanged);
        m_controller->setDownloadFolder(url);
        QCOMPARE(configuration.count(), 1);
        QCOMPARE(stored(QStringLiteral("client~downloadFolder")), url);
        // Setting the same URL again is no change, so the signal count stays at 1.
        m_controller->setDownloadFolder(url);
        QCOMPARE(configuration.count(), 1);
        QCOMPARE(m_controller->downloadFolder(), url);
        // The display form is a path with native separators, while the property itself holds a
        // URL.
        QCOMPARE(m_controller->displayDownloadFolder(), QDir::toNativeSeparators(folder.path()));

        QVERIFY(folder.remove());
        // This read notices that the directory is gone and removes the key as a side effect. It
        // has to come before the check of the settings below.
        QCOMPARE(m_controller->downloadFolder(), QString());
        QVERIFY(!m_fixture->settings()->contains(QStringLiteral("client~downloadFolder")));

        // A bare path is no file URL and is forgotten at its next read.
        m_controller->setFaxFolder(QDir::tempPath());
        QCOMPARE(m_controller->faxFolder(), QString());
        QVERIFY(!m_fixture->settings()->contains(QStringLiteral("client~faxFolder")));

        // The stored download folder is gone by now, so connecting again fills in the default: the
        // system's download location if that directory exists, otherwise an empty string.
        connecting();
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QCOMPARE(QUrl(m_controller->property("downloadFolder").toString()).toLocalFile(),
                 QFileInfo(downloads).isDir() ? downloads : QString());
    }

    void flagsAreStoredOnChange()
    {
        QSignalSpy inertia(m_controller, &ClientController::scrollInertiaReducedChanged);
        m_controller->setScrollInertiaReduced(true);
        // The repeated value must not signal again, which is why one signal is expected after two
        // calls.
        m_controller->setScrollInertiaReduced(true);
        QCOMPARE(inertia.count(), 1);
        QCOMPARE(stored(QStringLiteral("flickable~scrollInertiaReduced")), QStringLiteral("1"));
        // foldersAndFlagsLoadWhenConnecting() left this flag true, so false is a real change and
        // gets stored.
        m_controller->setShowAdvancedSettings(false);
        QCOMPARE(stored(QStringLiteral("client~showAdvancedSettings")), QStringLiteral("0"));
    }

    // The flag is set on the account's environment object, not on the controller, and still has to
    // arrive in the settings. Setting true before false shows that "0" is written over "1" and is
    // not just a missing key.
    void isInitializedIsKeptInTheSettings()
    {
        auto *environment = m_fixture->account()->environment();
        environment->setIsInitialized(true);
        QCOMPARE(stored(QStringLiteral("client~isInitialized")), QStringLiteral("1"));
        environment->setIsInitialized(false);
        QCOMPARE(stored(QStringLiteral("client~isInitialized")), QStringLiteral("0"));
    }

    void feedbackAddressCarriesTheClientId_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }

    void feedbackAddressCarriesTheClientId()
    {
        QFETCH(QString, language);
        // The feedback address follows the new language at once, unlike the translation, which
        // waits for the next start.
        m_controller->setCurrentLanguage(language);
        const QUrl url = m_controller->createFeedbackUrl();
        QVERIFY(url.isValid());
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("clientid")),
                 service::SettingsStore::installationId().toString(QUuid::WithBraces));
        m_controller->setCurrentLanguage(language == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de"));
        // The query is cut from both URLs, so the addresses themselves have to differ between the
        // languages.
        QVERIFY(m_controller->createFeedbackUrl().adjusted(QUrl::RemoveQuery) != url.adjusted(QUrl::RemoveQuery));
    }

    // Passing false copies without a toast. Two copies with a toast in a row leave a single one on
    // the list, while the clipboard holds the later text.
    void copiesReachTheClipboardWithOneToast()
    {
        const QString message = QStringLiteral("Copied to clipboard");
        m_controller->copyTextToClipboard(QStringLiteral("quiet"), false);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("quiet"));
        QCOMPARE(toastsWith(message), 0);
        m_controller->copyTextToClipboard(QStringLiteral("first"));
        m_controller->copyTextToClipboard(QStringLiteral("second"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("second"));
        QCOMPARE(toastsWith(message), 1);
    }

    void createdIdsAreBracedAndNew()
    {
        const QString first = m_controller->createUuid();
        // A UUID has 32 hex digits and 4 hyphens, and the two braces bring it to 38 characters.
        QCOMPARE(first.size(), 38);
        QVERIFY(first.startsWith(QLatin1Char('{')) && first.endsWith(QLatin1Char('}')));
        QVERIFY(first != m_controller->createUuid());
    }

    // The state machine was registered in initTestCase() without being initialized, so the signal
    // is observed with no connection behind it.
    void simulatedFailureFailsTheConnection()
    {
        QSignalSpy failure(m_fixture->get<service::TransportStateMachine>().data(),
                           &service::TransportStateMachine::enterFailureState);
        m_controller->simulateConnectionFailure();
        QCOMPARE(failure.count(), 1);
    }

    // The test creates none of these paths, so the rows depend on names alone. A document is
    // opened itself, whatever the case of its suffix. A script or an archive leads to its folder,
    // as in /home/u/run.sh, which opens /home/u.
    void openingStartsDocumentsOnly_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("folderAction");
        QTest::addColumn<QString>("opened");
        QTest::newRow("document") << "file:///home/u/report.pdf" << false << "file:///home/u/report.pdf";
        QTest::newRow("suffix in capitals") << "file:///home/u/report.PDF" << false << "file:///home/u/report.PDF";
        QTest::newRow("bare path") << "/home/u/a.docx" << false << "file:///home/u/a.docx";
        QTest::newRow("script shows its folder") << "/home/u/run.sh" << false << "file:///home/u";
        QTest::newRow("archive shows its folder") << "file:///home/u/x.tar.gz" << false << "file:///home/u";
        // The folder action shows the parent even when the path is itself a folder, so Downloads
        // gives /home/u.
        QTest::newRow("folder of a folder") << "file:///home/u/Downloads" << true << "file:///home/u";
        QTest::newRow("folder of a file") << "file:///home/u/a.docx" << true << "file:///home/u";
    }

    void openingStartsDocumentsOnly()
    {
        QFETCH(QString, given);
        QFETCH(bool, folderAction);
        QFETCH(QString, opened);
        m_opened.urls.clear();
        if (folderAction)
            m_controller->doOpenFolder(QUrl(given));
        else
            m_controller->doOpenFile(QUrl(given));
        // Comparing the whole list also catches a second open or none at all.
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(opened)});
    }

    // The name that decides between starting a file and showing its folder
    // is the name that is opened: a "#" or "?" in a downloaded file's name
    // cannot hide its real suffix, an escaped character is decoded once,
    // and a path that climbs out of its folder, or begins with two slashes
    // (a share on another host), opens nothing. "given" is a
    // path from the download service, or a URL from the views ("url:").
    void openingOpensWhatWasChecked_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("opened");
        const QStringList nothing;
        QTest::newRow("fragment hides a desktop file") << "/dl/vm.wav#.desktop" << QStringList{QStringLiteral("/dl")};
        QTest::newRow("query hides a script") << "/dl/a.pdf?.sh" << QStringList{QStringLiteral("/dl")};
        // A path from the download service is not percent-decoded: %2e%2e%2f are plain characters
        // of the file name here and do not climb.
        QTest::newRow("escaped climb stays a name")
                << "/dl/%2e%2e%2fetc%2fx.pdf" << QStringList{QStringLiteral("/dl/%2e%2e%2fetc%2fx.pdf")};
        QTest::newRow("escaped hash stays a name") << "/dl/vm%23.wav" << QStringList{QStringLiteral("/dl/vm%23.wav")};
        QTest::newRow("plain name") << "/dl/report (1).pdf" << QStringList{QStringLiteral("/dl/report (1).pdf")};
        QTest::newRow("climbing path") << "/dl/../etc/x.pdf" << nothing;
        QTest::newRow("relative path") << "dl/x.pdf" << nothing;
        QTest::newRow("two slashes: another host") << "//files.example/share/x.pdf" << nothing;
        QTest::newRow("two slashes: a program there") << "//files.example/share/run.sh" << nothing;
        QTest::newRow("url: escaped hash") << "url:file:///dl/vm.wav%23.desktop" << QStringList{QStringLiteral("/dl")};
        // Decoded, the name is "run.sh?.pdf". Its suffix really is pdf, so the file itself is
        // opened.
        QTest::newRow("url: escaped query")
                << "url:file:///dl/run.sh%3F.pdf" << QStringList{QStringLiteral("/dl/run.sh?.pdf")};
        // In a URL the same escapes do count: this one decodes to /dl/../etc/passwd.pdf, which
        // climbs and is refused.
        QTest::newRow("url: escaped climb") << "url:file:///dl/%2e%2e%2fetc/passwd.pdf" << nothing;
        QTest::newRow("url: climb") << "url:file:///dl/../../etc/x.pdf" << nothing;
        QTest::newRow("url: bare climb") << "url:/dl/../x.pdf" << nothing;
        QTest::newRow("url: file on another host") << "url:file://files.example/share/x.pdf" << nothing;
        QTest::newRow("url: two slashes after the scheme") << "url:file:////files.example/share/x.pdf" << nothing;
        QTest::newRow("url: bare two slashes") << "url://files.example/share/x.pdf" << nothing;
        // %25 stands for a percent sign, so one decoding turns 100%2525 into 100%25. A second one
        // would give 100% and name another file.
        QTest::newRow("url: escaped percent")
                << "url:file:///dl/100%2525.pdf" << QStringList{QStringLiteral("/dl/100%25.pdf")};
    }

    void openingOpensWhatWasChecked()
    {
        QFETCH(QString, given);
        QFETCH(QStringList, opened);
        m_opened.urls.clear();
        // The four characters of "url:" are only a marker in the table and are cut off before the
        // call. Other rows go through onOpenFile() with an empty event id, because a request that
        // carries an id is not opened here.
        if (given.startsWith(QLatin1String("url:")))
            m_controller->doOpenFile(QUrl(given.mid(4)));
        else
            m_controller->onOpenFile(given, QString());
        QStringList paths;
        for (const QUrl &url : std::as_const(m_opened.urls)) {
            // The lists are compared as local paths, which sets aside differences in escaping. The
            // scheme has to be checked separately for that reason.
            QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
            paths << url.toLocalFile();
        }
        QCOMPARE(paths, opened);
        // The folder action shows the folder of exactly that path, or nothing.
        m_opened.urls.clear();
        // fromLocalFile() escapes "#", "?" and "%", so a name containing them stays one path and
        // is not split into a query or fragment.
        m_controller->doOpenFolder(given.startsWith(QLatin1String("url:")) ? QUrl(given.mid(4))
                                                                           : QUrl::fromLocalFile(given));
        QCOMPARE(m_opened.urls.isEmpty(), opened.isEmpty());
    }

    // With an event id the controller neither opens the file nor raises a toast. The last call
    // repeats the same path with an empty id and does open it, so it was the id that held the
    // others back.
    void requestsWithAnEventIdBelongToTheirOwner()
    {
        m_opened.urls.clear();
        const int before = toasts().size();
        m_controller->onOpenFile(QStringLiteral("/home/u/a.pdf"), QStringLiteral("ev1"));
        m_controller->onFileDownloaded(QStringLiteral("/home/u/a.pdf"), QStringLiteral("ev1"));
        QVERIFY(m_opened.urls.isEmpty());
        QCOMPARE(toasts().size(), before);
        m_controller->onOpenFile(QStringLiteral("/home/u/a.pdf"), QString());
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(QStringLiteral("file:///home/u/a.pdf"))});
    }

    // The message carries only the file name, but repeats are recognized by the full path.
    // /home/u/b.pdf twice gives one toast, and /home/v/b.pdf adds a second with the same text.
    void oneDownloadToastPerFile()
    {
        const QString message = QStringLiteral("Saved file b.pdf");
        m_controller->onFileDownloaded(QStringLiteral("/home/u/b.pdf"), QString());
        m_controller->onFileDownloaded(QStringLiteral("/home/u/b.pdf"), QString());
        QCOMPARE(toastsWith(message), 1);
        m_controller->onFileDownloaded(QStringLiteral("/home/v/b.pdf"), QString());
        QCOMPARE(toastsWith(message), 2);
    }
};

// The moc output is included at the end because the Q_OBJECT classes are declared in this source
// file and not in a header.
QTEST_MAIN(TstClientController)
#include "tst_clientcontroller.moc"
