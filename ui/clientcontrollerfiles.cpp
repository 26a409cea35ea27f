// The file actions of the client controller: opening files and folders with
// the desktop's handlers, and the toast that reports a finished download.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

#include "clientcontroller.h"
#include "data/chat/chatmessage.h"
#include "data/toast.h"
#include "service/filetransferservice.h"
#include "service/registry.h"
#include "ui/chat/chatcontroller.h"
#include "ui/toastcontroller.h"
#include "util/fileutil.h"

Q_DECLARE_LOGGING_CATEGORY(lcClientController)

namespace ui {

namespace {

// The local path a URL names, decoded once: the path of a file URL, or the
// text of a bare path as it was given. What is checked below is what is
// opened, so a "#", "?" or escaped character is part of the name and
// never hides the real suffix or folder.
QString localPathOf(const QUrl &url)
{
    if (url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    return url.toString();
}

// Whether the path names the place it appears to: absolute, without "."
// or ".." steps that would lead out of the folder it shows, and on this
// machine: a path that begins with two slashes names a share on another
// host once it is made a URL ("//host/share/x.pdf" becomes
// "file://host/share/x.pdf"), which the desktop would fetch from there.
bool isPlainPath(const QString &path)
{
    if (!QDir::isAbsolutePath(path) || path.startsWith(QLatin1String("//")))
        return false;
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !steps.contains(QLatin1String(".")) && !steps.contains(QLatin1String(".."));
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
    const QString path = localPathOf(fileUrl);
    if (!isPlainPath(path)) {
        qCCritical(lcClientController) << "Can't open file: not a plain local path" << path;
        return;
    }
    const QString suffix = QFileInfo(path).suffix();
    // Only documents are started; anything else (programs, scripts, archives)
    // is shown in its folder. The suffix counts whatever its case.
    if (util::FileUtil::isDocument(suffix) || util::FileUtil::isDocument(suffix.toLower())) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            qCCritical(lcClientController) << "Can't open file";
        return;
    }
    doOpenFolder(QUrl::fromLocalFile(path));
}

void ClientController::doOpenFolder(const QUrl &fileUrl)
{
    if (!fileUrl.isValid())
        return;
    const QString path = localPathOf(fileUrl);
    if (!isPlainPath(path)) {
        qCCritical(lcClientController) << "Can't open folder: not a plain local path" << path;
        return;
    }
    // The folder that holds the named entry (of a folder: its parent).
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QUrl folder = QUrl::fromLocalFile(slash > 0 ? path.left(slash) : QStringLiteral("/"));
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
    downloadForChatMessage(msg, &ClientController::doOpenFileForChatMessage);
}

void ClientController::doOpenFolderForChatMessage(data::ChatMessage *msg)
{
    if (!msg)
        return;
    const QString file = msg->localFile();
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        doOpenFolder(QUrl::fromLocalFile(file));
        return;
    }
    downloadForChatMessage(msg, &ClientController::doOpenFolderForChatMessage);
}

void ClientController::downloadForChatMessage(data::ChatMessage *msg,
                                              void (ClientController::*reopen)(data::ChatMessage *))
{
    const QPointer<data::ChatMessage> message(msg);
    registry()->get<ChatController>()->downloadFileAsset(msg, true);
    // The service fetches a message's file once at a time; every request
    // waits for the file of its own message and then runs again on it. The
    // context ends the wait; it stays while the download has not arrived.
    auto *context = new QObject(this);
    connect(registry()->get<service::FileTransferService>().data(), &service::FileTransferService::openFile, context,
            [this, context, message, reopen](const QString &file, const QString &eventId) {
                if (!message || message->eventId() != eventId)
                    return;
                context->deleteLater();
                message->setLocalFile(file);
                (this->*reopen)(message);
            });
}

void ClientController::onOpenFile(const QString &file, const QString &eventId)
{
    if (!eventId.isEmpty()) {
        qCDebug(lcClientController) << "Ignoring file open request, event id is not empty";
        return;
    }
    qCDebug(lcClientController) << "Try to open file" << file << "with default application or its parent folder";
    openFileOrParentFolder(QUrl::fromLocalFile(file));
}

void ClientController::onFileDownloaded(const QString &file, const QString &eventId)
{
    if (!eventId.isEmpty()) {
        qCDebug(lcClientController) << "Ignoring file downloaded toast request, event id is not empty";
        return;
    }
    // One toast per file: a second download of the same path replaces it.
    // The path goes into the URL encoded: a "#" or "%" in a file name is
    // part of the name, not of the URL's syntax.
    registry()->get<ToastController>()->addCustomToast(
            lcClientController(), data::ui::Toast::Success, tr("Saved file %1").arg(QFileInfo(file).fileName()), -1,
            QStringLiteral("vxComponents/FileToast.qml"), QStringLiteral("downloadedFile") + file,
            {{QStringLiteral("fileUrl"), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)}}, false);
}

} // namespace ui
