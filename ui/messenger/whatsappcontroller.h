/*
 * Declares the object between the messenger's QML and the stores and services behind it. QML reads
 * state through properties with notify signals and acts through the invokables and slots, while
 * other code reaches the same object through the overrides of its service interface. Selected
 * template and entry are kept as pointers and handed to QML inside proxies built on each read. The
 * journal, file and symbol models are held by QPointer, which doesn't own them and turns null when
 * the object is destroyed.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include "data/chat/filetransferinfolistmodel.h"
#include "data/journal/notesymbollist.h"
#include "data/messenger/whatsappjournal.h"
#include "data/messenger/whatsapptemplate.h"
#include "service/whatsappcontrollerinterface.h"
#include "ui/abstractcontroller.h"
#include "util/filetransferinfo.h"
#include "util/serviceref.h"

namespace service {
// These classes appear here just as template arguments of the ServiceRef members, so declaring
// their names is enough and users of this header don't pull in the services' own headers.
class FileTransferService;
class WhatsappService;
namespace store {
class WhatsappStore;
}
} // namespace service

namespace ui {

class ClientController;
class MainFormController;
class ToastController;

// The messenger's controller: the open conversation and its model, the
// team written as, the message templates, and the files queued for sending
// or downloaded from a conversation.
class WhatsappController : public AbstractController, public service::WhatsappControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(QString selectedTeam READ selectedTeam WRITE setSelectedTeam NOTIFY selectedTeamChanged)
    Q_PROPERTY(
            data::WhatsappTemplateQmlProxy selectedTemplate READ selectedTemplateProxy NOTIFY selectedTemplateChanged)
    Q_PROPERTY(QStringList templates READ templateCaptions NOTIFY templatesChanged)
    Q_PROPERTY(data::WhatsappEntryQmlProxy selectedEntry READ selectedEntryProxy NOTIFY selectedEntryChanged)
    Q_PROPERTY(QString lastMessage READ lastMessage NOTIFY lastMessageChanged)
    Q_PROPERTY(data::ui::WhatsappJournal *journal READ journal CONSTANT)
    Q_PROPERTY(data::FileTransferInfoListModel *fileTransferInfoModel READ fileTransferInfoModel CONSTANT)
    Q_PROPERTY(util::FileTransferInfo selected READ selectedInfo NOTIFY selectedFileTransferInfoChanged)
    Q_PROPERTY(bool autoScroll READ autoScroll WRITE setAutoScroll NOTIFY autoScrollChanged)
    Q_PROPERTY(int maxMessageLength READ maxMessageLength CONSTANT)
    Q_PROPERTY(bool whatsappDetailsVisible READ whatsappDetailsVisible WRITE setWhatsappDetailsVisible NOTIFY
                       whatsappDetailsVisibleChanged)
public:
    WhatsappController();
    ~WhatsappController() override;

    // The messenger service's length rule, which the view asks first.
    int maxMessageLength() const;
    QString selectedTeam() const override { return m_selectedTeam; }
    void setSelectedTeam(const QString &name);
    data::WhatsappTemplatePtr selectedTemplate() const override { return m_selectedTemplate; }
    // Builds a new proxy from the pointer held at this moment. A QML binding gets the next
    // template by reading the property again, so a change of m_selectedTemplate has to be followed
    // by selectedTemplateChanged.
    data::WhatsappTemplateQmlProxy selectedTemplateProxy() const
    {
        return data::WhatsappTemplateQmlProxy(m_selectedTemplate);
    }
    // Returns a copy. QList shares its data until one side writes, so this costs little, and a
    // caller that alters its list leaves m_templates as it was.
    QList<data::WhatsappTemplatePtr> templateList() const { return m_templates; }
    QStringList templateCaptions() const;
    void setTemplates(const QList<data::WhatsappTemplatePtr> &templates) override;

    data::WhatsappEntryPtr selectedEntry() const override { return m_selectedEntry; }
    // Same pattern as selectedTemplateProxy: the proxy wraps the current entry, and
    // selectedEntryChanged is what makes a binding fetch another.
    data::WhatsappEntryQmlProxy selectedEntryProxy() const { return data::WhatsappEntryQmlProxy(m_selectedEntry); }
    // Makes the entry the selected one without loading its conversation.
    void setSelectedEntry(const data::WhatsappEntryPtr &entry);
    bool autoScroll() const override { return m_autoScroll; }
    void setAutoScroll(bool value);
    bool whatsappDetailsVisible() const { return m_detailsVisible; }
    void setWhatsappDetailsVisible(bool value);
    // The conversation view is visible in a visible main window.
    bool isDetailsShown() const;
    // The property is CONSTANT, so QML has no signal that would make it read the pointer a second
    // time. Putting another journal object behind it would leave existing bindings on the old one;
    // the same holds for fileTransferInfoModel.
    data::ui::WhatsappJournal *journal() override;
    QString lastMessage() const { return m_lastMessage; }
    void setLastMessage(const QString &text) override;
    data::FileTransferInfoListModel *fileTransferInfoModel() override;
    util::FileTransferInfo selectedInfo() const;
    QString cleanupNumber(const QString &number) override;
    // Names of the lines whose file is being downloaded to be opened.
    QSet<QString> downloadsInProgress() const { return m_downloads; }

    // The templates property gives QML captions and no template objects, so the caption is the key
    // by which the view picks one.
    Q_INVOKABLE void selectTemplate(const QString &caption) override;
    // The symbols the messenger's note editor offers, built once: the
    // messenger's own first, then the journal's.
    Q_INVOKABLE data::NoteSymbolList *whatsappSymbols();
    Q_INVOKABLE void requestTemplates() const;
    Q_INVOKABLE void selectEntry(const QString &name);
    Q_INVOKABLE bool handleFilePaste(const QList<QUrl> &urls);
    Q_INVOKABLE void clearFileTransferInfos();
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void removeById(const QUuid &id);
    Q_INVOKABLE void selectInfo(const QUuid &id);
    Q_INVOKABLE void reloadJournal();

public slots:
    void initController() override;
    void doSendMessage(const QString &queue, const QString &number, const QString &message);
    void doSendFiles(const QString &eventId, const QString &queue, const QString &number, const QString &message);
    // The entry arrives as a bare QObject, so the compiler doesn't check its real type at the
    // call. Because of the default argument, moc also offers a form with two arguments, in which
    // openDirectly is false.
    void doDownloadAsset(const QObject *entryObj, const QString &targetFileName, bool openDirectly = false);
    void doSendTemplate(const QString &number);
    void doOpenDetails(const QString &name);

signals:
    void selectedTeamChanged();
    void selectedTemplateChanged();
    void templatesChanged();
    void selectedEntryChanged();
    void lastMessageChanged();
    void scrollToMessage(int index);
    void selectedFileTransferInfoChanged();
    void canSendMessageChanged();
    void markHandled();
    void autoScrollChanged();
    void whatsappDetailsVisibleChanged();
    void fileAssetTransferProgressChanged(QString eventId, float progress);

private:
    void loadConversation(bool emptyFirst);
    // The entry is passed as a weak pointer because a download can outlast it: when this runs,
    // entry may have become null.
    void onDownloadedForOpening(QObject *context, const QString &name, const QPointer<data::WhatsappEntry> &entry,
                                const QString &file);

    QString m_selectedTeam;
    data::WhatsappTemplatePtr m_selectedTemplate;
    QList<data::WhatsappTemplatePtr> m_templates;
    data::WhatsappEntryPtr m_selectedEntry;
    // On from the start, so a view bound to it follows new lines until somebody switches it off.
    bool m_autoScroll = true;
    // The bare flag behind the property. It says nothing about the main window, which
    // isDetailsShown also takes into account.
    bool m_detailsVisible = false;
    QPointer<data::ui::WhatsappJournal> m_journal;
    QPointer<data::FileTransferInfoListModel> m_files;
    QString m_lastMessage;
    QPointer<data::NoteSymbolList> m_whatsappSymbols;
    // As a set it holds a name once: adding the same name twice and removing it once leaves it
    // absent, so it can't count parallel downloads of one line.
    QSet<QString> m_downloads;
    util::ServiceRef<service::store::WhatsappStore> m_store;
    util::ServiceRef<service::WhatsappService> m_service;
    util::ServiceRef<service::FileTransferService> m_fileTransfer;
    util::ServiceRef<ClientController> m_clientController;
    util::ServiceRef<ToastController> m_toastController;
    util::ServiceRef<MainFormController> m_mainForm;
};

} // namespace ui
