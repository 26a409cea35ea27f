#pragma once

#include <QScopedPointer>
#include <QString>
#include <QUrl>

#include "ui/abstractcontroller.h"
#include "util/filetransferinfo.h"

namespace data {
class ChatMessage;
}

namespace ui {

class ClientControllerPrivate;

// Client-wide preferences and small actions for the views: the display
// language and its translation, the remembered folders, the advanced-settings
// and scroll-inertia flags, the clipboard, the feedback address, the licence,
// and opening files and folders with the desktop's handlers. It also keeps
// "client~isInitialized" in step with the environment and schedules the
// clean-up of old files in the user directory.
class ClientController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QString downloadFolder READ downloadFolder WRITE setDownloadFolder NOTIFY configurationChanged)
    Q_PROPERTY(QString faxFolder READ faxFolder WRITE setFaxFolder NOTIFY configurationChanged)
    Q_PROPERTY(QString filetransferUploadFolder READ filetransferUploadFolder WRITE setFiletransferUploadFolder NOTIFY
                       configurationChanged)
    Q_PROPERTY(QString displayDownloadFolder READ displayDownloadFolder NOTIFY configurationChanged)
    Q_PROPERTY(bool showAdvancedSettings READ showAdvancedSettings WRITE setShowAdvancedSettings NOTIFY
                       showAdvancedSettingsChanged)
    Q_PROPERTY(bool scrollInertiaReduced READ scrollInertiaReduced WRITE setScrollInertiaReduced NOTIFY
                       scrollInertiaReducedChanged)
    Q_PROPERTY(QString licenseText READ licenseText CONSTANT)
public:
    ClientController();
    ~ClientController() override;

    static const QStringList &supportedLanguages();
    // The first supported language among the given UI languages, else "en".
    static QString languageFor(const QStringList &uiLanguages);

    QString currentLanguage() const;
    void setCurrentLanguage(const QString &language);
    QString downloadFolder();
    void setDownloadFolder(const QString &folder);
    QString faxFolder();
    void setFaxFolder(const QString &folder);
    QString filetransferUploadFolder();
    void setFiletransferUploadFolder(const QString &folder);
    QString displayDownloadFolder() const;
    bool showAdvancedSettings() const;
    void setShowAdvancedSettings(bool show);
    bool scrollInertiaReduced() const;
    void setScrollInertiaReduced(bool reduced);
    QString licenseText() const;

    Q_INVOKABLE QString createUuid() const;
    Q_INVOKABLE QUrl createFeedbackUrl() const;
    Q_INVOKABLE void copyTextToClipboard(const QString &text, bool showToast = true);
    Q_INVOKABLE void simulateConnectionFailure();
    // Sends what the program was asked to open (text or files) to the chat
    // with the roster entry of that name.
    Q_INVOKABLE void startFileTransferForFileOpenedWith(const QString &target);

    // What the program was asked to open; either replaces the other. A
    // non-empty one opens the view that picks the recipient.
    void setTextOpenedWith(const QString &text);
    void setFilesOpenedWith(const QList<util::FileTransferInfo> &files);

public slots:
    void initController() override;

    void doOpenFile(const QUrl &fileUrl);
    void doOpenFolder(const QUrl &fileUrl);
    void doOpenFileForChatMessage(data::ChatMessage *msg);
    void doOpenFolderForChatMessage(data::ChatMessage *msg);
    // From the file-transfer side: a file to open, a finished download. A
    // request that carries an event id belongs to whoever asked for it.
    void onOpenFile(const QString &file, const QString &eventId);
    void onFileDownloaded(const QString &file, const QString &eventId);

signals:
    void configurationChanged();
    void currentLanguageChanged();
    void showAdvancedSettingsChanged();
    void scrollInertiaReducedChanged();

private slots:
    void onConnecting();

private:
    QString folder(int which);
    void setFolder(int which, const QString &folder);
    void openFileOrParentFolder(const QUrl &fileUrl);
    // Fetches the file of a chat message that is not on disk, then runs
    // reopen on the message again.
    void downloadForChatMessage(data::ChatMessage *msg, void (ClientController::*reopen)(data::ChatMessage *));
    void installTranslation();
    void startCleanUp();

    QScopedPointer<ClientControllerPrivate> d;
};

} // namespace ui
