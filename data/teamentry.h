#pragma once

#include "rosteritem.h"

namespace data {

class TeamEntry;
using TeamPtr = QSharedPointer<TeamEntry>;

// A team (call queue) as a roster item, named by its resource path
// (queues/queue-N).
class TeamEntry : public RosterItem
{
    Q_OBJECT

public:
    ~TeamEntry() override;

    static TeamPtr createShared(const QString &name);

    // A messenger business account is attached to the team.
    bool hasWaba() const { return m_hasWaba; }
    void setHasWaba(bool hasWaba);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;

signals:
    void hasWabaChanged();

private:
    explicit TeamEntry(const QString &name);

    bool m_hasWaba = false;
};

class TeamEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::TeamEntry *item READ item CONSTANT)
public:
    TeamEntryQmlProxy() = default;
    explicit TeamEntryQmlProxy(const TeamPtr &item) : m_item(item) {}
    TeamEntry *item() const { return m_item.data(); }
    TeamPtr itemPtr() const { return m_item; }
    bool operator==(const TeamEntryQmlProxy &other) const { return m_item == other.m_item; }

private:
    TeamPtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::TeamPtr)
