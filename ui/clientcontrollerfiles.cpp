// The file actions of the client controller: opening files and folders with
// the desktop's handlers, and the toast that reports a finished download.
#include "clientcontroller.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

#include "data/chat/chatmessage.h"
#include "data/ui/toast.h"
#include "data/account.h"
#include "data/chat/conversation.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/chatcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"
#include "util/fileutil.h"

Q_DECLARE_LOGGING_CATEGORY(lcClientController)

namespace ui {

namespace {

// A URL for the local file system: a bare path given as text is turned into
// a file URL.
QUrl localFileUrl(const QUrl &url)
{
    if (url.scheme() == QLatin1String("file"))
        return url;
    return QUrl::fromLocalFile(url.toString());
}

} // namespace

void ClientController::doOpenFile(const QUrl &fileUrl)
{
    if (!fileUrl.isValid())
        return;
    openFileOrParentFolder(fileUrl);
}

void ClientController::openFileOrParentFolder(const QUrl &fileUrl)
{
    const QString suffix = QFileInfo(fileUrl.fileName(QUrl::FullyDecoded)).suffix();
    // Only documents are started; anything else (programs, scripts, archives)
    // is shown in its folder. The suffix counts whatever its case.
    if (util::FileUtil::isDocument(suffix) || util::FileUtil::isDocument(suffix.toLower())) {
        if (!QDesktopServices::openUrl(localFileUrl(fileUrl)))
            qCCritical(lcClientController) << "Can't open file";
        return;
    }
    doOpenFolder(fileUrl);
}

void ClientController::doOpenFolder(const QUrl &fileUrl)
{
    const QUrl url = localFileUrl(fileUrl);
    if (!url.isValid())
        return;
    const QString text = url.toString();
    const QUrl folder(text.left(text.lastIndexOf(QLatin1Char('/'))));
    if (!QDesktopServices::openUrl(folder))
        qCCritical(lcClientController) << "Can't open folder" << folder;
}

void ClientController::doOpenFileForChatMessage(data::ChatMessage *msg)
{
    if (!msg)
        return;
    const QString file = msg->localFile();
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        doOpenFile(QUrl::fromLocalFile(file));
        return;
    }
    qCDebug(lcClientController) << "File of message" << msg->eventId() << "is not on disk";
}

void ClientController::doOpenFolderForChatMessage(data::ChatMessage *msg)
{
    if (!msg)
        return;
    const QString file = msg->localFile();
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        doOpenFolder(QUrl(file));
        return;
    }
    qCDebug(lcClientController) << "File of message" << msg->eventId() << "is not on disk";
}

void ClientController::onOpenFile(const QString &file, const QString &eventId)
{
    if (!eventId.isEmpty()) {
        qCDebug(lcClientController) << "Ignoring file open request, event id is not empty";
        return;
    }
    qCDebug(lcClientController) << "Try to open file" << file << "with default application or its parent folder";
    openFileOrParentFolder(QUrl(file));
}

void ClientController::onFileDownloaded(const QString &file, const QString &eventId)
{
    if (!eventId.isEmpty()) {
        qCDebug(lcClientController) << "Ignoring file downloaded toast request, event id is not empty";
        return;
    }
    // One toast per file: a second download of the same path replaces it.
    registry()->get<ToastController>()->addCustomToast(lcClientController(), data::ui::Toast::Success,
                                                      tr("Saved file %1").arg(QFileInfo(file).fileName()), -1,
                                                      QStringLiteral("vxComponents/FileToast.qml"), QStringLiteral("downloadedFile") + file,
                                                      {{QStringLiteral("fileUrl"), QStringLiteral("file:%1").arg(file)}}, false);
}

void ClientController::setTextOpenedWith(const QString &text)
{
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
    d->filesOpenedWith = files;
    if (!files.isEmpty())
        registry()->get<MainFormController>()->openMainLayout(QStringLiteral("SelectFileTransferTargetView"));
}

void ClientController::startFileTransferForFileOpenedWith(const QString &target)
{
    data::Conversation *conversation = account()->conversation();
    if (!d->filesOpenedWith.isEmpty()) {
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
        QMetaObject::invokeMethod(conversation, "setText", Q_ARG(QString, target), Q_ARG(QString, d->textOpenedWith));
        d->textOpenedWith.clear();
        return;
    }
    registry()->get<ToastController>()->warning(lcClientController(),
                                                tr("Something went wrong, no files/text were given to send."),
                                                QString(), 5000);
}

} // namespace ui
