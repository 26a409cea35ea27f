#pragma once

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

namespace storetest {

// The user directory is fixed once per process; every fixture keeps its
// database file in it under a name of its own.
inline QString userDirectory()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("VX_USERDIR", dir.path().toUtf8());
        return true;
    }();
    Q_UNUSED(set);
    return dir.path();
}

// A chat message as the chat service hands it to the store: sender and
// receiver are named by their roster names.
inline data::ChatMessagePtr chatMessage(const QString &eventId, const QString &sender, const QString &receiver,
                                        const QString &body, qint64 msecs,
                                        data::ChatMessage::Type type = data::ChatMessage::Message)
{
    auto message = data::ChatMessagePtr::create();
    message->setEventId(eventId);
    message->setSender(data::Contact::create(sender));
    message->setReceiver(data::Contact::create(receiver));
    message->setBody(body);
    message->setTime(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
    message->setType(type);
    return message;
}

// A registry with the settings store, the database service, the toast
// service and the stores of the client database, on a real file.
class StoreFixture
{
public:
    explicit StoreFixture(const QString &fileName, bool initialize = true)
    {
        m_path = QDir(userDirectory()).filePath(fileName);
        m_registry = std::make_unique<service::Registry>();
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        add(new service::store::ChatMessageStore(), 100);
        add(new service::store::RosterStore(), 100);
        add(new service::store::RoleStore(), 100);
        add(new service::store::ExtensionSwitchStore(), 100);
        account()->environment()->setClientDbPath(m_path);
        if (initialize)
            m_registry->initialize();
    }
    ~StoreFixture()
    {
        m_registry->stop();
        m_registry.reset();
    }

    service::Registry *registry() const { return m_registry.get(); }
    data::Account *account() const { return m_registry->account().data(); }
    QString path() const { return m_path; }
    QSqlDatabase db() const { return m_registry->get<service::StoreService>()->database(); }

    template<typename T> QSharedPointer<T> get() const { return m_registry->get<T>(); }

    QVariant scalar(const QString &sql) const
    {
        QSqlQuery query(db());
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery query(db());
        return query.exec(sql);
    }

private:
    template<typename T> void add(T *service, int priority)
    {
        service->setPriority(priority);
        m_registry->add(service);
    }

    std::unique_ptr<service::Registry> m_registry;
    QString m_path;
};

} // namespace storetest
