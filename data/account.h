#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {

class Environment;

// The root object of the signed-in user.
class Account : public QObject
{
    Q_OBJECT
public:
    enum ConnectionStateEnum {
        ConnectionInitial = 0,
        ConnectionDisconnected = 1,
        ConnectionNoCredentials = 2,
        ConnectionConnecting = 3,
        ConnectionFailed = 4,
        ConnectionError = 5,
        ConnectionCredentialsInvalid = 6,
        ConnectionFailedRateLimit = 7,
        ConnectionHandShake = 8,
        ConnectionSyncing = 9,
        ConnectionFastForward = 10,
        ConnectionNoEventReplication = 11,
        ConnectionLoss = 12,
    };
    Q_ENUM(ConnectionStateEnum)

    enum StoreState {
        StoreInitial = 0,
        StoreFailure = 1,
        StoreCreating = 2,
        StoreMigrating = 3,
        StoreReady = 4,
    };
    Q_ENUM(StoreState)

    static QSharedPointer<Account> create();
    ~Account() override;

    Environment *environment() const { return m_environment; }

    ConnectionStateEnum connectionState() const { return m_connectionState; }
    ConnectionStateEnum currentConnectionState() const { return m_connectionState; }
    void setConnectionState(const ConnectionStateEnum &state);

    StoreState storeState() const { return m_storeState; }
    void setStoreState(StoreState state);

signals:
    void storeStateChanged();
    void connectionStateChanged();

private:
    Account();
    Environment *m_environment;
    ConnectionStateEnum m_connectionState = ConnectionInitial;
    StoreState m_storeState = StoreInitial;
};

} // namespace data
