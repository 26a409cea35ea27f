#pragma once

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"

// The settings store and the database service on a real client database in a temporary user
// directory, with the priorities of the composition root; tests add the
// services of the sign-in they look at before start().
class AuthFixture
{
public:
    explicit AuthFixture(const QString &userDir)
    {
        qputenv("VX_USERDIR", userDir.toUtf8());
        registry = new service::Registry();
        // Named by the log service in the program; a database without a
        // file name would be a new empty one after each reopening.
        account()->environment()->setClientDbPath(userDir + QStringLiteral("/client.db"));
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
    }

    ~AuthFixture()
    {
        registry->stop();
        delete registry;
    }

    template<typename T> T *add(T *service, int priority)
    {
        service->setPriority(priority);
        registry->add(service);
        return service;
    }

    void start()
    {
        registry->configure();
        registry->initialize();
        QTRY_COMPARE_WITH_TIMEOUT(account()->storeState(), data::Account::StoreReady, 10000);
    }

    data::Account *account() const { return registry->account().data(); }
    data::Environment *environment() const { return account()->environment(); }
    service::SettingsStore &settings() const { return *registry->get<service::SettingsStore>(); }

    // The raw value of the settings table, null when the key is absent.
    static QVariant tableValue(const QString &key)
    {
        QSqlQuery query(QSqlDatabase::database());
        query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
        query.addBindValue(key);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

    static bool setCacheValue(const QString &key, const QString &value)
    {
        // The legacy cache table exists only in databases of earlier versions.
        QSqlQuery query(QSqlDatabase::database());
        if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS cache (key TEXT, value TEXT)")))
            return false;
        query.prepare(QStringLiteral("INSERT INTO cache (key, value) VALUES (?, ?)"));
        query.addBindValue(key);
        query.addBindValue(value);
        return query.exec();
    }

    service::Registry *registry = nullptr;
};
