#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "abstractservice.h"

namespace data {
class Account;
}

namespace service {

// The one container of the running system: every service under the class
// name its own meta-object reports, and the shared account.
class Registry : public QObject
{
    Q_OBJECT
public:
    Registry();
    ~Registry() override;

    QSharedPointer<data::Account> account() const { return m_account; }

    template<typename T> void add(T *object)
    {
        const QString name = QString::fromUtf8(T::staticMetaObject.className());
        addObject(name, object);
    }

    template<typename T> QSharedPointer<T> get() const
    {
        const char *className = T::staticMetaObject.className();
        const auto it = m_services.constFind(QString::fromUtf8(className));
        if (it == m_services.constEnd())
            missingService(className);
        return it->template staticCast<T>();
    }

    // Whether an object of class T was added; for optional neighbours.
    template<typename T> bool contains() const
    {
        return m_services.contains(QString::fromUtf8(T::staticMetaObject.className()));
    }

    // The one object that implements the interface T, an abstract service
    // class a lower layer declares for something a higher layer provides
    // (the store asks for the journal view's quick filter without knowing
    // the view's controller).
    template<typename T> QSharedPointer<T> implementation() const
    {
        const char *className = T::staticMetaObject.className();
        for (const auto &object : m_services) {
            if (object->inherits(className))
                return object.template staticCast<T>();
        }
        missingService(className);
    }

    // Whether some object implements the interface T; for optional
    // neighbours known only by their interface.
    template<typename T> bool containsImplementation() const
    {
        const char *className = T::staticMetaObject.className();
        for (const auto &object : m_services) {
            if (object->inherits(className))
                return true;
        }
        return false;
    }

    QList<QSharedPointer<AbstractService>> sortedServices() const;

    void configure();
    void initialize();
    void stop();

    bool isInitialized() const { return m_initialized; }
    bool isConfigured() const { return m_configured; }

signals:
    void configured();
    void initialized();
    void stopping();

private:
    void addObject(const QString &className, AbstractService *object);
    [[noreturn]] static void missingService(const char *className);

    QSharedPointer<data::Account> m_account;
    QHash<QString, QSharedPointer<QObject>> m_services;
    bool m_initialized = false;
    bool m_configured = false;
};

} // namespace service
