#pragma once

#include "clientstate.h"
#include "data/rosteritem.h"

namespace data {

class Guest;
using GuestPtr = QSharedPointer<Guest>;

// A guest user of the telephony instance, shown in the roster beside the
// colleagues. Its presence follows the client it is signed in with.
class Guest : public RosterItem
{
    Q_OBJECT
    Q_PROPERTY(data::ClientStateQmlProxy clientState READ clientState NOTIFY clientStateChanged)

public:
    ~Guest() override;

    static GuestPtr createShared(const QString &name);

    ClientStateQmlProxy clientState() const { return ClientStateQmlProxy(m_clientState); }
    ClientStatePtr clientStatePtr() const { return m_clientState; }
    // Replaces the held state without comparing; emits clientStateChanged
    // and presenceChanged.
    void setClientState(const ClientStatePtr &clientState);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;
    int presence() const override;

signals:
    void clientStateChanged();

private:
    explicit Guest(const QString &name);

    ClientStatePtr m_clientState;
};

} // namespace data

Q_DECLARE_METATYPE(data::GuestPtr)
