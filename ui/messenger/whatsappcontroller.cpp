/*
 * Backs the WhatsApp views: it holds the selected entry, its conversation model, the templates and
 * the files waiting to be sent, and passes sending and downloading on to the services.
 * initController fetches those services and has to run before the methods that rely on them.
 * Selecting an entry is the central path: selectEntry reads it from the store, fills the journal
 * model, marks the entry handled and then signals the views. Files are collected by
 * handleFilePaste for the entry selected at that moment and dropped when another entry is
 * selected.
 */
#include "ui/messenger/whatsappcontroller.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QSqlRecord>

#include "data/account.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/messenger/whatsappjournal.h"
#include "data/resource.h"
#include "service/filetransferservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/registry.h"
#include "service/store/whatsappstore.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "util/fileutil.h"

// Only declares the category; the program needs exactly one matching definition, or linking fails.
Q_DECLARE_LOGGING_CATEGORY(lcWhatsappService)

namespace ui {

WhatsappController::WhatsappController() = default;
WhatsappController::~WhatsappController() = default;

// Reads a constant of the service class, so it works even when no service is registered.
int WhatsappController::maxMessageLength() const
{
    return service::WhatsappService::MaxMessageLength;
}

void WhatsappController::initController()
{
    // Both models are created before the check below, so views can bind to them even where the
    // messenger's services are absent.
    journal();
    fileTransferInfoModel();
    // Views of other areas run with this controller but without the
    // messenger's services; the application always has them.
    if (!registry()->contains<service::WhatsappService>())
        return;
    // When the check above returns early, the members assigned here stay unset. That is why
    // methods such as loadConversation, doSendMessage and isDetailsShown test them first.
    m_clientController = registry()->get<ClientController>();
    m_toastController = registry()->get<ToastController>();
    m_mainForm = registry()->get<MainFormController>();
    m_store = registry()->get<service::store::WhatsappStore>();
    m_service = registry()->get<service::WhatsappService>();
    m_fileTransfer = registry()->get<service::FileTransferService>();
    connect(this, &WhatsappController::markHandled, m_service.data(),
            &service::WhatsappService::markConversationHandled);
    connect(m_service.data(), &service::WhatsappService::fileAssetTransferProgressChanged, this,
            &WhatsappController::fileAssetTransferProgressChanged);
    // Switching automatic scrolling on empties and reloads the open conversation; switching it off
    // leaves the rows alone.
    connect(this, &WhatsappController::autoScrollChanged, this, [this] {
        if (m_autoScroll && m_selectedEntry)
            loadConversation(true);
    });
}

void WhatsappController::setSelectedTeam(const QString &name)
{
    if (name == m_selectedTeam)
        return;
    m_selectedTeam = name;
    emit selectedTeamChanged();
}

QStringList WhatsappController::templateCaptions() const
{
    QStringList captions;
    for (const auto &item : m_templates)
        captions.append(item->caption());
    return captions;
}

void WhatsappController::setTemplates(const QList<data::WhatsappTemplatePtr> &templates)
{
    m_templates = templates;
    emit templatesChanged();
}

void WhatsappController::selectTemplate(const QString &caption)
{
    for (const auto &item : std::as_const(m_templates)) {
        if (item->caption() == caption)
            m_selectedTemplate = item;
    }
    if (m_selectedTemplate) {
        const auto selected = m_selectedTemplate;
        for (const auto &placeholder : selected->placeholders()->placeholders()) {
            // The placeholders are wired to their template so that an edited example reaches it as
            // a change. Qt::UniqueConnection keeps a second selection of the same template from
            // adding a second connection, which would report each edit twice.
            if (placeholder)
                connect(placeholder.data(), &data::WhatsappTemplatePlaceholder::exampleChanged, selected.data(),
                        &data::WhatsappTemplate::placeholderChanged, Qt::UniqueConnection);
        }
    }
    emit selectedTemplateChanged();
}

// Only stores the entry and signals the change. Loading the conversation and marking it handled
// happen in selectEntry.
void WhatsappController::setSelectedEntry(const data::WhatsappEntryPtr &entry)
{
    if (entry == m_selectedEntry)
        return;
    m_selectedEntry = entry;
    emit selectedEntryChanged();
}

void WhatsappController::setAutoScroll(bool value)
{
    if (value == m_autoScroll)
        return;
    m_autoScroll = value;
    emit autoScrollChanged();
}

void WhatsappController::setWhatsappDetailsVisible(bool value)
{
    if (value == m_detailsVisible)
        return;
    m_detailsVisible = value;
    emit whatsappDetailsVisibleChanged();
}

// The first test covers a controller running without the messenger's services, where m_mainForm is
// unset and the answer is false.
bool WhatsappController::isDetailsShown() const
{
    return m_mainForm && m_mainForm->isMainFormVisible() && m_detailsVisible;
}

data::ui::WhatsappJournal *WhatsappController::journal()
{
    // The account owns the model, so it lives as long as the rows it shows.
    if (!m_journal)
        m_journal = new data::ui::WhatsappJournal(account());
    return m_journal;
}

data::FileTransferInfoListModel *WhatsappController::fileTransferInfoModel()
{
    if (!m_files)
        m_files = new data::FileTransferInfoListModel(account());
    return m_files;
}

// Does not create the model, unlike fileTransferInfoModel; before the model exists the caller gets
// a default-constructed info.
util::FileTransferInfo WhatsappController::selectedInfo() const
{
    return m_files ? m_files->selected() : util::FileTransferInfo();
}

QString WhatsappController::cleanupNumber(const QString &number)
{
    return registry()->get<TextConverter>()->cleanupNumber(number);
}

void WhatsappController::setLastMessage(const QString &text)
{
    if (text == m_lastMessage)
        return;
    m_lastMessage = text;
    emit lastMessageChanged();
    // Whether a message can be sent is announced along with the last message, so bindings on it
    // are evaluated again too.
    emit canSendMessageChanged();
}

// Builds the list on the first call and returns the same object afterwards; the account is its
// parent. The loop starts at 1 and so leaves out the first enum key, and Record is skipped as
// well: an enum of five keys with Record among the later ones gives three symbols.
data::NoteSymbolList *WhatsappController::whatsappSymbols()
{
    if (m_whatsappSymbols)
        return m_whatsappSymbols;
    const auto journal = registry()->get<JournalController>();
    m_whatsappSymbols = new data::NoteSymbolList(account());
    const QMetaEnum symbols = QMetaEnum::fromType<data::JournalAnnotation::NoteSymbol>();
    for (int i = 1; i < symbols.keyCount(); ++i) {
        const int value = symbols.value(i);
        if (value == data::JournalAnnotation::Record)
            continue;
        m_whatsappSymbols->insert(journal->noteSymbol(value, true),
                                  value == data::JournalAnnotation::Whatsapp ? 0 : -1);
    }
    return m_whatsappSymbols;
}

void WhatsappController::requestTemplates() const
{
    if (m_service)
        m_service->sendGetTemplatesRequest();
}

// A conversation is identified by number and queue path together, so the same number in another
// queue is a different conversation. With emptyFirst the old rows disappear before the new query
// is set; reloadJournal passes false to keep them until then.
void WhatsappController::loadConversation(bool emptyFirst)
{
    if (!m_selectedEntry || !m_store)
        return;
    if (emptyFirst)
        journal()->clear();
    journal()->setQuery(m_store->entriesForNumber(m_selectedEntry->number(),
                                                  data::resource::queuePathOf(m_selectedEntry->target())));
}

void WhatsappController::reloadJournal()
{
    loadConversation(false);
}

// An unknown name leaves no entry selected: the journal is then empty, and the signals at the end
// still go out so that views can clear themselves.
void WhatsappController::selectEntry(const QString &name)
{
    if (!m_store)
        return;
    // Selecting the current name again keeps the entry object and the files already attached. For
    // another name the files are cleared first, because each was prepared for the entry selected
    // before.
    if (!m_selectedEntry || m_selectedEntry->name() != name) {
        if (m_selectedEntry)
            clearFileTransferInfos();
        m_selectedEntry = m_store->entryByName(name);
    }
    journal()->clear();
    if (const auto entry = m_selectedEntry) {
        const QString team = data::resource::queuePathOf(entry->target());
        const QString number = entry->number();
        const QString last = m_store->lastMessage(number, team);
        // Compared before the assignment but signalled only after the query is set, so that
        // listeners find the new conversation already in the journal.
        const bool changed = last != m_lastMessage;
        m_lastMessage = last;
        journal()->setQuery(m_store->entriesForNumber(number, team));
        if (changed)
            emit lastMessageChanged();
        // Values below 1 count as not handled; an entry at 1 or above is not marked again.
        if (entry->handled() < 1) {
            m_service->markHandledByEventId(name);
            // The entry shown carries the mark the row now has.
            if (const auto stored = m_store->entryByName(name))
                entry->setHandled(stored->handled());
        }
        // One cell per row: building each row's record costs more than the
        // query on a long conversation.
        const int nameColumn = journal()->record().indexOf(QStringLiteral("name"));
        // indexOf returns -1 when the query has no such column, and the loop then ends before its
        // first row. Otherwise the first match wins: an entry found in row 3 emits
        // scrollToMessage(3) and stops.
        for (int row = 0; nameColumn >= 0 && row < journal()->rowCount(); ++row) {
            if (journal()->value(row, nameColumn).toString() == name) {
                emit scrollToMessage(row);
                break;
            }
        }
        const auto journalController = registry()->get<JournalController>();
        connect(entry.data(), &data::WhatsappEntry::handledChanged, journalController.data(),
                &JournalController::unreadEntriesChanged, Qt::QueuedConnection);
    }
    // Emitted last, after the rows are loaded, and also when the same entry was selected again.
    emit selectedEntryChanged();
    emit canSendMessageChanged();
}

void WhatsappController::doSendMessage(const QString &queue, const QString &number, const QString &message)
{
    if (m_service)
        m_service->sendMessage(queue, number, message);
}

void WhatsappController::doSendFiles(const QString &eventId, const QString &queue, const QString &number,
                                     const QString &message)
{
    if (m_service)
        m_service->sendFiles(eventId, queue, number, message);
}

// The selected template is only a precondition here; the call itself passes nothing but the
// number.
void WhatsappController::doSendTemplate(const QString &number)
{
    if (m_selectedTemplate && m_service)
        m_service->sendTemplate(number);
}

void WhatsappController::doOpenDetails(const QString &name)
{
    if (!m_mainForm)
        return;
    // The order matters: the window is shown and its drawers closed before a view opens. The
    // details view is requested before selectEntry runs, since a scrollToMessage emitted there
    // reaches only receivers already connected.
    emit m_mainForm->showMainForm();
    emit m_mainForm->closeAllDrawerIfNeccessary();
    if (name.isEmpty()) {
        qCDebug(lcWhatsappService) << "No name given, open journal instead of journal details";
        emit m_mainForm->openJournal();
        return;
    }
    emit m_mainForm->openWhatsappDetails();
    selectEntry(name);
}

// Replaces the files collected earlier and returns true if at least one was accepted. Given a
// valid picture, a path that does not exist and a web link, it lists the picture, names the
// missing file in one warning, ignores the link and returns true.
bool WhatsappController::handleFilePaste(const QList<QUrl> &urls)
{
    if (!m_selectedEntry)
        return false;
    const QString target = m_selectedEntry->name();
    clearFileTransferInfos();
    QStringList refused;
    for (const QUrl &url : urls) {
        if (url.scheme() != QLatin1String("file"))
            continue;
        const QString path = url.toLocalFile();
        if (path.isEmpty()) {
            refused.append(url.toString());
            continue;
        }
        const util::FileTransferInfo info = util::FileUtil::createFileTransferInfo(path, target);
        const auto [accepted, message] = util::FileUtil::checkWhatsappAttachment(path);
        if (!QFileInfo(info.localFilePath).isFile() || !accepted) {
            refused.append(url.fileName() + QStringLiteral("(") + message + QStringLiteral(")"));
            continue;
        }
        fileTransferInfoModel()->append(info);
    }
    if (!refused.isEmpty())
        emit m_toastController->warning(lcWhatsappService(),
                                        tr("Can not send %1").arg(refused.join(QStringLiteral(", "))), QString(), 5000);
    // Nothing accepted: the caller learns that the paste was not used, after any warning has been
    // raised.
    if (fileTransferInfoModel()->size() == 0)
        return false;
    fileTransferInfoModel()->selectFirst();
    emit selectedFileTransferInfoChanged();
    return true;
}

void WhatsappController::clearFileTransferInfos()
{
    fileTransferInfoModel()->clear();
}

void WhatsappController::removeSelected()
{
    fileTransferInfoModel()->removeSelected();
    emit selectedFileTransferInfoChanged();
}

// The signal follows whether or not the id was found, so listeners must cope with an unchanged
// selection; selectInfo behaves the same way.
void WhatsappController::removeById(const QUuid &id)
{
    fileTransferInfoModel()->removeById(id);
    emit selectedFileTransferInfoChanged();
}

void WhatsappController::selectInfo(const QUuid &id)
{
    fileTransferInfoModel()->select(id);
    emit selectedFileTransferInfoChanged();
}

// Takes a QObject so that QML can pass an entry directly; the cast yields null for a null pointer
// or an object of another type, and the request ends there.
void WhatsappController::doDownloadAsset(const QObject *entryObj, const QString &targetFileName, bool openDirectly)
{
    const auto *entry = qobject_cast<const data::WhatsappEntry *>(entryObj);
    if (!entry) {
        qCDebug(lcWhatsappService) << "Downloading whatsapp asset failed, no whatsapp entry available";
        return;
    }
    const QString name = entry->name();
    if (!m_fileTransfer)
        return;
    if (openDirectly) {
        // A name stays in the set while its download for opening runs, so a second click neither
        // starts another download nor opens the file twice.
        if (m_downloads.contains(name))
            return;
        m_downloads.insert(name);
        // Serves as the receiver of both connections below, so deleting this one object cuts them
        // together. Being a child of the controller, it also goes when the controller does.
        auto *context = new QObject(this);
        // The entry may be destroyed while the download runs; the QPointer then turns null instead
        // of dangling.
        const QPointer<data::WhatsappEntry> weak(const_cast<data::WhatsappEntry *>(entry));
        connect(m_fileTransfer.data(), &service::FileTransferService::openFile, context,
                [this, context, name, weak](const QString &file, const QString &eventId) {
                    if (eventId == name)
                        onDownloadedForOpening(context, name, weak, file);
                });
        // A download that ends without a file releases the name, so that a
        // later request can try again.
        connect(m_fileTransfer.data(), &service::FileTransferService::downloadEnded, context,
                [this, context, name](const QString &eventId) {
                    // After a successful download the name has already been removed, while the
                    // context lives on until the event loop deletes it. The contains test makes a
                    // later end signal for that name do nothing.
                    if (eventId != name || !m_downloads.contains(name))
                        return;
                    context->deleteLater();
                    m_downloads.remove(name);
                });
    }
    // Started only after the connections are in place, so even a signal sent from within this call
    // is received. Without openDirectly nothing is connected, and the controller does not follow
    // the download.
    m_fileTransfer->downloadAsset(name, targetFileName, openDirectly);
}

void WhatsappController::onDownloadedForOpening(QObject *context, const QString &name,
                                                const QPointer<data::WhatsappEntry> &entry, const QString &file)
{
    // deleteLater rather than delete, because this runs inside a slot whose receiver is the
    // context itself.
    context->deleteLater();
    m_downloads.remove(name);
    // If the entry has gone meanwhile, neither it nor the stored row gets the local path, but the
    // file is still opened.
    if (entry) {
        entry->setLocalFile(file);
        m_service->updateLocalFile(name, file);
    }
    m_clientController->doOpenFile(QUrl::fromLocalFile(file));
}

} // namespace ui
