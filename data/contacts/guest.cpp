#include "guest.h"

#include <QSqlRecord>

#include "data/recordcolumns.h"
#include "data/storedenum.h"

namespace data {

Guest::Guest(const QString &name) : RosterItem(name), m_clientState(ClientState::create()) {}

Guest::~Guest() = default;

GuestPtr Guest::createShared(const QString &name)
{
    return GuestPtr(new Guest(name));
}

void Guest::setClientState(const ClientStatePtr &clientState)
{
    m_clientState = clientState;
    emit clientStateChanged();
    emit presenceChanged();
}

int Guest::presence() const
{
    return ClientState::presenceOf(m_clientState.data());
}

void Guest::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    RosterItem::updateFromRecord(record);
    auto state = ClientState::create();
    state->setType(storedEnum(columns.value(QStringLiteral("client_state")), ClientState::Offline));
    setClientState(state);
}

} // namespace data
