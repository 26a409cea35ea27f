/*
 * Keeps the client's preferences in memory and in the settings store, and carries out small
 * actions for the views. initController settles the language and wires up the account's signals;
 * the folders and flags are read later, when the account starts connecting. The folder and flag
 * setters change memory first, then the store, and then signal the views. A ready store schedules
 * the clean-up, which runs on a thread of its own. Text or files the program was opened with wait
 * here until a target is chosen and are then handed to the conversation.
 */
#include "clientcontroller.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrlQuery>
#include <QUuid>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/environment.h"
#include "service/connection/transportstatemachine.h"
#include "service/filetransferservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/chat/chatcontroller.h"
#include "ui/desktop/cleanupworker.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"

// Shared with the clean-up worker and the file actions.
Q_LOGGING_CATEGORY(lcClientController, "controller.ClientController")

namespace ui {

namespace {

// Indexes both kFolderKeys and the folders array of the private class, so a new folder needs its
// key at the same position. FolderCount has to stay last because it gives both arrays their size.
enum Folder {
    DownloadFolder,
    FaxFolder,
    UploadFolder,
    FolderCount
};

const char *const kFolderKeys[FolderCount] = {"client~downloadFolder", "client~faxFolder",
                                              "client~filetransferUploadFolder"};
const QString kLanguageKey = QStringLiteral("language~suffix");
const QString kShowAdvancedKey = QStringLiteral("client~showAdvancedSettings");
const QString kScrollInertiaKey = QStringLiteral("flickable~scrollInertiaReduced");
const QString kIsInitializedKey = QStringLiteral("client~isInitialized");
const QString kFallbackLanguage = QStringLiteral("en");

// The feedback survey's addresses are settings of the build.
#ifndef VX_FEEDBACK_URL
#define VX_FEEDBACK_URL "https://feedback.vesmor.net/client"
#endif
#ifndef VX_FEEDBACK_URL_DE
#define VX_FEEDBACK_URL_DE "https://feedback.vesmor.net/client-de"
#endif

// Counted from the moment the store is ready, which keeps the file work out of the start-up phase.
constexpr int kCleanUpDelayMs = 30000;

QString fileUrlText(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

class ClientControllerPrivate
{
public:
    QString currentLanguage;
    // The application keeps only a pointer to an installed translator, so this one has to live as
    // long as its texts are in use.
    QTranslator translator;
    // URL text, indexed by Folder. The entries are empty until onConnecting has run, and again
    // after folder() has dropped a vanished one.
    QString folders[FolderCount];
    QTimer cleanUpTimer;
    bool showAdvancedSettings = false;
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<ToastController> toasts;
    QSharedPointer<MainFormController> mainForm;
    bool scrollInertiaReduced = false;
    // At most one of this text and the file list below is filled, because each setter clears the
    // other.
    QString textOpenedWith;
    QList<util::FileTransferInfo> filesOpenedWith;
};

ClientController::ClientController() : d(new ClientControllerPrivate) {}

// Defined here and not in the header, because the scoped pointer can delete the private class only
// where its full definition is known.
ClientController::~ClientController() = default;

const QStringList &ClientController::supportedLanguages()
{
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"),
                                       QStringLiteral("nl"), QStringLiteral("it"), QStringLiteral("es")};
    return languages;
}

QString ClientController::languageFor(const QStringList &uiLanguages)
{
    // The order of the given tags decides, not the order of the supported languages. With "pt-BR",
    // "fr-FR", "en-US" the prefix "pt" is not supported and "fr" is returned before "en" is looked
    // at.
    for (const QString &tag : uiLanguages) {
        const QString prefix = tag.left(2);
        if (supportedLanguages().contains(prefix))
            return prefix;
    }
    return kFallbackLanguage;
}

void ClientController::initController()
{
    d->settings = registry()->get<service::SettingsStore>();
    d->toasts = registry()->get<ToastController>();
    d->mainForm = registry()->get<MainFormController>();

    data::Account *acc = account();
    connect(acc, &data::Account::connectionStateChanged, this, [this] {
        if (account()->connectionState() == data::Account::ConnectionConnecting)
            onConnecting();
    });

    const QString systemLanguage = languageFor(QLocale::system().uiLanguages());
    d->currentLanguage = d->settings->resolveValue(QString(), kLanguageKey, QString(), systemLanguage).toString();
    qApp->setProperty("VX_LANGUAGE", d->currentLanguage);
    // Needs the language and the toast controller set above: the first names the file to load, the
    // second reports a failure.
    installTranslation();

    d->cleanUpTimer.setSingleShot(true);
    connect(&d->cleanUpTimer, &QTimer::timeout, this, &ClientController::startCleanUp);
    connect(acc, &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady) {
            d->cleanUpTimer.setInterval(kCleanUpDelayMs);
            // Starting a running timer begins its interval anew, so a store that becomes ready
            // again within the 30 seconds postpones the clean-up instead of adding a second one.
            d->cleanUpTimer.start();
        }
    });

    // A finished download without an event id (voicemail, recordings,
    // faxes) is this controller's to open or to report; the others belong
    // to whoever asked for them. A composition without file transfer (a
    // test of the views) has none to report.
    if (registry()->contains<service::FileTransferService>()) {
        auto *transfer = registry()->get<service::FileTransferService>().data();
        connect(transfer, &service::FileTransferService::openFile, this, &ClientController::onOpenFile);
        connect(transfer, &service::FileTransferService::fileDownloaded, this, &ClientController::onFileDownloaded);
    }

    // Copies the flag into the settings at each change, in both directions: an environment that is
    // no longer initialized writes false.
    connect(acc->environment(), &data::Environment::isInitializedChanged, this,
            [this] { d->settings->setBool(kIsInitializedKey, account()->environment()->isInitialized()); });
}

void ClientController::installTranslation()
{
    const QString file = QStringLiteral("client_") + d->currentLanguage + QStringLiteral(".qm");
    // For "de" this loads client_de.qm from the built-in resources. If that fails, no translator
    // is installed, the texts stay in their source language, and the failure is both logged and
    // shown.
    if (d->translator.load(file, QStringLiteral(":/locale/"))) {
        QCoreApplication::installTranslator(&d->translator);
        return;
    }
    const QString message = QStringLiteral("Could not load translation for language: ") + d->currentLanguage;
    qCCritical(lcClientController).noquote() << message;
    d->toasts->error(lcClientController(), message, QString(), 5000);
}

void ClientController::onConnecting()
{
    // The folders are assigned directly and not through setFolder, which would write the defaults
    // into the store as if the user had chosen them.
    d->folders[DownloadFolder] =
            d->settings
                    ->value(QLatin1String(kFolderKeys[DownloadFolder]),
                            fileUrlText(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)))
                    .toString();
    const QString home = fileUrlText(QDir::homePath());
    d->folders[FaxFolder] = d->settings->value(QLatin1String(kFolderKeys[FaxFolder]), home).toString();
    d->folders[UploadFolder] = d->settings->value(QLatin1String(kFolderKeys[UploadFolder]), home).toString();
    d->showAdvancedSettings = d->settings->value(kShowAdvancedKey, false).toBool();
    d->scrollInertiaReduced = d->settings->value(kScrollInertiaKey, false).toBool();
    // Signalled only after all values are read, so a view that reacts to one signal by reading
    // another preference gets the new value there too.
    emit scrollInertiaReducedChanged();
    emit showAdvancedSettingsChanged();
    emit configurationChanged();
}

QString ClientController::currentLanguage() const
{
    return d->currentLanguage;
}

void ClientController::setCurrentLanguage(const QString &language)
{
    // Stored and offered even when unchanged: the running translation stays
    // until the next start, so a choice back to it still needs the restart.
    d->currentLanguage = language;
    d->settings->setString(kLanguageKey, language);
    emit currentLanguageChanged();
    d->toasts->addRestartToast(tr("Please restart the client to change the language."));
}

// Reading a folder can change it: if the directory is gone, the entry is emptied, stored and
// signalled before the empty result is returned.
QString ClientController::folder(int which)
{
    const QString &url = d->folders[which];
    // Only a file URL yields a local path. A bare "/home/x" or a URL of another scheme gives an
    // empty one and is treated like a missing directory.
    const QString path = QUrl(url).toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        // A vanished folder: forget it so the default applies again.
        setFolder(which, QString());
        return QString();
    }
    return url;
}

void ClientController::setFolder(int which, const QString &folder)
{
    // This check also ends the recursion with folder(). When a vanished folder is emptied, the
    // signal below makes views read it again; folder() then asks to empty it once more, finds it
    // already empty and stops here.
    if (d->folders[which] == folder)
        return;
    // Has to happen before the signal, as the views read the value back while it is being
    // delivered.
    d->folders[which] = folder;
    d->settings->setString(QLatin1String(kFolderKeys[which]), folder);
    emit configurationChanged();
}

QString ClientController::downloadFolder()
{
    return folder(DownloadFolder);
}

void ClientController::setDownloadFolder(const QString &folder)
{
    setFolder(DownloadFolder, folder);
}

QString ClientController::faxFolder()
{
    return folder(FaxFolder);
}

void ClientController::setFaxFolder(const QString &folder)
{
    setFolder(FaxFolder, folder);
}

QString ClientController::filetransferUploadFolder()
{
    return folder(UploadFolder);
}

void ClientController::setFiletransferUploadFolder(const QString &folder)
{
    setFolder(UploadFolder, folder);
}

QString ClientController::displayDownloadFolder() const
{
    return QDir::toNativeSeparators(QUrl(d->folders[DownloadFolder]).toLocalFile());
}

bool ClientController::showAdvancedSettings() const
{
    return d->showAdvancedSettings;
}

void ClientController::setShowAdvancedSettings(bool show)
{
    // Setting the present value again costs no write and sends no signal, which also keeps a
    // two-way binding from looping.
    if (d->showAdvancedSettings == show)
        return;
    d->showAdvancedSettings = show;
    d->settings->setBool(kShowAdvancedKey, show);
    emit showAdvancedSettingsChanged();
}

bool ClientController::scrollInertiaReduced() const
{
    return d->scrollInertiaReduced;
}

void ClientController::setScrollInertiaReduced(bool reduced)
{
    if (d->scrollInertiaReduced == reduced)
        return;
    d->scrollInertiaReduced = reduced;
    d->settings->setBool(kScrollInertiaKey, reduced);
    emit scrollInertiaReducedChanged();
}

QString ClientController::licenseText() const
{
    QFile file(QStringLiteral(":/misc/license.txt"));
    // The text is read from the resources at each call; if it can't be opened, the views get an
    // empty string.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString ClientController::createUuid() const
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

QUrl ClientController::createFeedbackUrl() const
{
    // Follows the language last chosen, even while the old translation is still running until the
    // restart. Every language but German shares one address.
    QUrl url(d->currentLanguage == QLatin1String("de") ? QStringLiteral(VX_FEEDBACK_URL_DE)
                                                       : QStringLiteral(VX_FEEDBACK_URL));
    // Starts from the query the address already has, since the address can be set by the build. An
    // address ending in "?a=1" keeps that item and gets clientid after it.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("clientid"),
                       service::SettingsStore::installationId().toString(QUuid::WithBraces));
    url.setQuery(query);
    return url;
}

void ClientController::copyTextToClipboard(const QString &text, bool showToast)
{
    // Sets the ordinary clipboard, not the mouse selection that X11 keeps apart from it.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    if (showToast)
        d->toasts->info(lcClientController(), tr("Copied to clipboard"), QStringLiteral("CopiedToClipboard"), 5000);
}

void ClientController::simulateConnectionFailure()
{
    qCWarning(lcClientController) << "Simulating connection failure";
    // Emits the state machine's own signal from outside, so whatever is connected to that signal
    // reacts as it would to a real failure. The warning above marks the case in the log.
    emit registry()->get<service::TransportStateMachine>()->enterFailureState();
}

void ClientController::startCleanUp()
{
    // Each run has a thread of its own; both go once the thread has ended.
    auto *thread = new QThread();
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    auto *worker = new CleanUpWorker();
    worker->moveToThread(thread);
    // The worker belongs to the new thread, so run() executes there and the file work does not
    // block the views.
    connect(thread, &QThread::started, worker, &CleanUpWorker::run);
    connect(thread, &QThread::finished, this, [thread, worker] {
        // The worker's thread has no event loop left to run a deferred
        // delete; once it has ended the worker is ours to delete.
        thread->wait();
        delete worker;
        thread->deleteLater();
    });
    // This object as the context brings the call back to the controller's thread. quit() then ends
    // the event loop of the worker's thread, which leads to the finished handler above.
    connect(worker, &CleanUpWorker::cleanupDone, this, [thread] {
        qCDebug(lcClientController) << "Stopping clean up worker";
        thread->quit();
    });
    thread->start();
}

void ClientController::setTextOpenedWith(const QString &text)
{
    // Both are cleared before the check, so an empty text also discards files that are still
    // waiting.
    d->filesOpenedWith.clear();
    d->textOpenedWith.clear();
    if (text.isEmpty())
        return;
    d->textOpenedWith = text;
    registry()->get<MainFormController>()->openMainLayout(QStringLiteral("SelectFileTransferTargetView"));
}

void ClientController::setFilesOpenedWith(const QList<util::FileTransferInfo> &files)
{
    d->textOpenedWith.clear();
    // Stored before the view opens, so the files are in place by the time a target can be picked.
    // An empty list just clears what was waiting.
    d->filesOpenedWith = files;
    if (!files.isEmpty())
        registry()->get<MainFormController>()->openMainLayout(QStringLiteral("SelectFileTransferTargetView"));
}

void ClientController::startFileTransferForFileOpenedWith(const QString &target)
{
    data::Conversation *conversation = account()->conversation();
    if (!d->filesOpenedWith.isEmpty()) {
        // Comes first so that the target is the active participant when the files arrive.
        registry()->get<ChatController>()->openConversation(target, -1);
        // The conversation queues the files for the chat it shows.
        QMetaObject::invokeMethod(conversation, "setFileTransferInfos",
                                  Q_ARG(QList<util::FileTransferInfo>, d->filesOpenedWith), Q_ARG(QString, target));
        const QDir userDir = service::SettingsStore::userDirectory();
        const QStringList temporary = userDir.entryList({QStringLiteral("tmp~*")}, QDir::Files, QDir::Time);
        for (const QString &name : temporary) {
            qCDebug(lcClientController) << "Removing temporary file" << name;
            QFile::remove(userDir.filePath(name));
        }
        return;
    }
    if (!d->textOpenedWith.isEmpty()) {
        registry()->get<ChatController>()->openConversation(target, -1);
        // The method is found by its name and argument types at run time. Renaming it in the
        // conversation would still compile, but the call would then fail.
        QMetaObject::invokeMethod(conversation, "setText", Q_ARG(QString, target), Q_ARG(QString, d->textOpenedWith));
        // Handed over once: a second call with nothing new set ends in the warning below.
        d->textOpenedWith.clear();
        return;
    }
    registry()->get<ToastController>()->warning(
            lcClientController(), tr("Something went wrong, no files/text were given to send."), QString(), 5000);
}

} // namespace ui
