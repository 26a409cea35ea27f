#pragma once

#include <QObject>

namespace data {
class Account;
}

namespace service {

class Registry;

// Base of every service, store, search provider and controller. The registry
// owns each of them, drives them through configure, initialize and stop in
// the order of their priorities and emits the phase signals around the calls.
class AbstractService : public QObject
{
    Q_OBJECT
public:
    AbstractService();
    ~AbstractService() override;

    void setPriority(int priority) { m_priority = priority; }
    int priority() const { return m_priority; }

    void setRegistry(Registry *registry) { m_registry = registry; }
    Registry *registry() const { return m_registry; }

    // The account of this service's registry; null before the configure phase.
    data::Account *account() const;

    bool isInitialized() const { return m_initialized; }

public slots:
    virtual void initialize();
    virtual void configure();
    virtual void stop();

signals:
    void configured();
    void initialized();
    void stopping();

private:
    // Read without a lock by the log message handler on any thread; written
    // once, from false to true, on the GUI thread.
    volatile bool m_initialized = false;
    Registry *m_registry = nullptr;
    int m_priority = 100;
};

// A service switched on by the feature flags the server sends for the account.
class AbstractDynamicService : public AbstractService
{
    Q_OBJECT
public:
    bool isActive() const { return m_active; }

public slots:
    void initialize() override;
    virtual void initService();
    virtual void activate();
    virtual void deactivate();
    virtual QString enablingFeatureFlag();
    virtual QString disablingFeatureFlag();

    void onFeatureFlagsChanged();

private:
    bool m_active = false;
};

} // namespace service
