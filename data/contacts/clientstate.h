#pragma once

#include <QObject>
#include <QSharedPointer>

#include "util/qmlshared.h"

namespace data {

class ClientState;
using ClientStatePtr = QSharedPointer<ClientState>;

// With which kind of client a person is logged in. A value object: whoever
// has a new state builds a new one and hands it over; held ones are only read.
class ClientState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ClientStateTypeEnum type READ type NOTIFY typeChanged)
public:
    enum ClientStateTypeEnum : int {
        Offline = 0,
        Standby = 1,
        Abandoned = 2,
        AvailableOnDesktop = 3,
        AvailableOnMobile = 4,
        AvailableOnWeb = 5,
    };
    Q_ENUM(ClientStateTypeEnum)

    ClientState();
    static ClientStatePtr create();

    ClientStateTypeEnum type() const { return m_type; }
    void setType(ClientStateTypeEnum type);

    // The roster's presence value of a person with this client state (none
    // counts as offline): 0 available, 1 abandoned, 3 standby, 4 offline.
    static int presenceOf(const ClientState *state);
    static int presenceOf(ClientStateTypeEnum type);

signals:
    void typeChanged();

private:
    ClientStateTypeEnum m_type = Offline;
};

class ClientStateQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::ClientState *item READ item CONSTANT)
public:
    ClientStateQmlProxy() = default;
    explicit ClientStateQmlProxy(const ClientStatePtr &state) : m_item(state) {}
    ClientState *item() const { return m_item.data(); }
    bool operator==(const ClientStateQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<ClientState> m_item;
};

} // namespace data
