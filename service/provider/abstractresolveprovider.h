#pragma once

#include "data/contact.h"
#include "service/abstractservice.h"

namespace service::provider {

// A source of contacts for numbers. It registers with the resolve service
// while it initializes; `resolve` answers exactly once with `resolved`,
// `resolveFast` at once from memory.
class AbstractResolveProvider : public AbstractService
{
    Q_OBJECT
public:
    explicit AbstractResolveProvider(int priority);
    ~AbstractResolveProvider() override;

    void initialize() override;
    // The resolve priority; the service priority is the base's.
    int priority() const { return m_resolvePriority; }

public slots:
    virtual void resolve(const QString &requestId, const QString &number) = 0;
    virtual data::ContactPtr resolveFast(const QString &number) = 0;

signals:
    void resolved(const QString &requestId, int priority, data::ContactPtr result);

private:
    const int m_resolvePriority;
};

// A provider that looks numbers up in the number index of one of the
// account's phonebooks.
class AbstractPbResolveProvider : public AbstractResolveProvider
{
    Q_OBJECT
public:
    explicit AbstractPbResolveProvider(int priority);
    ~AbstractPbResolveProvider() override;

    void resolve(const QString &requestId, const QString &number) override;
    data::ContactPtr resolveFast(const QString &number) override;

    virtual QString phonebookName() const = 0;
    virtual bool isEnabled() const = 0;
};

} // namespace service::provider
