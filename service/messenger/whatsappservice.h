#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

#include "data/messenger/whatsappentry.h"
#include "event.pb.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

class QNetworkAccessManager;
class QIODevice;

namespace vx::proto::whatsapp {
class GetTemplatesResponse;
}

namespace service {

class ConnectionService;
class EventService;
class JournalService;
class ToastService;
class WhatsappControllerInterface;

namespace store {
class WhatsappStore;
}

// The team's business messenger: sends texts, templates and files to an
// outside number on a team's behalf, fetches the approved templates, marks
// messages handled here and on the server, and turns the server's messenger
// events into stored conversation lines.
class WhatsappService : public AbstractService
{
    Q_OBJECT
public:
    // Files larger than this are not sent.
    static constexpr qint64 MaxFileSize = 104857600;
    // The longest text of a message (with a file: its description), counted
    // in UTF-16 code units as the views count a text.
    static constexpr int MaxMessageLength = 4096;
    static bool fitsMessageLength(const QString &text) { return text.size() <= MaxMessageLength; }

    WhatsappService();
    ~WhatsappService() override;

    void initialize() override;

    void sendMessage(const QString &queue, const QString &number, const QString &message);
    void sendTemplate(const QString &number);
    void sendFiles(const QString &eventId, const QString &queue, const QString &number, const QString &message);
    void updateLocalFile(const QString &name, const QString &localFile);

    void onWhatsappEvents(const QList<vx::proto::event::Event> &events);
    // The explanation shown for a delivery error of the platform.
    static QString deliveryErrorText(int code);

public slots:
    void sendGetTemplatesRequest();
    void markConversationHandled();
    void markHandledByEventId(const QString &eventId);

signals:
    void newWhatsappMessages(QList<data::WhatsappEntryPtr> entries);
    void fileAssetTransferProgressChanged(QString eventId, float progress);

private:
    void onGetTemplatesResponse(const vx::proto::whatsapp::GetTemplatesResponse &response);
    void uploadAsset(const QString &eventId, const QString &url, const QSharedPointer<QIODevice> &buffer);
    void warn(const QString &text, const QString &tag);
    // Warns, as the view does, when the text is past the length rule.
    bool refuseTooLong(const QString &text);
    QString target(const QString &team, const QString &number, const QString &suffix = QString()) const;

    util::ServiceRef<AbstractService> m_controllerService;
    WhatsappControllerInterface *m_controller = nullptr;
    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<EventService> m_eventService;
    util::ServiceRef<store::WhatsappStore> m_store;
    util::ServiceRef<JournalService> m_journalService;
    util::ServiceRef<ToastService> m_toastService;
    QNetworkAccessManager *m_network = nullptr;
};

} // namespace service
