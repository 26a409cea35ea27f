#pragma once

#include <QObject>
#include <QString>

#include "service/abstractservice.h"
#include "telephony.pb.h"
#include "util/serviceref.h"

namespace data {
class BlfSet;
class BlfSetModel;
class KeyDefinition;
} // namespace data

namespace service {

class ConnectionService;
class ToastService;

// Loads, saves and resets the line-key set of one of the user's devices.
// Every request carries the device id and a number of its own; the set a
// reply brings is handed out with both, so the editor can tell the answer
// to its newest request from a late one.
class BlfSetService : public AbstractService
{
    Q_OBJECT
public:
    BlfSetService();
    ~BlfSetService() override;

    void initialize() override;

    // Each returns the number of the request, or 0 when nothing was sent
    // (an empty device id). The parent object only owns the request.
    int requestBlfSet(const QString &deviceId, QObject *parent = nullptr);
    // Loads the device's set, and when the answer holds the administrator's
    // set, saves that one as the device's set. The reset ends with that
    // answer (or its failure): no later load continues it.
    int resetBlfSet(const QString &deviceId, QObject *parent = nullptr);
    int saveBlfSet(const QString &deviceId, const data::BlfSetModel *model, QObject *parent = nullptr);

    int adminBlfSetKeyDefinitionsCount() const { return m_adminKeyCount; }

    // "<account>/devices/device-<id>/blfset"
    QString blfSetPath(const QString &deviceId) const;

    // A new key (parent: the given object) from its wire form.
    static data::KeyDefinition *keyDefinitionFromProto(const vx::proto::telephony::BlfSet::KeyDefinition &proto,
                                                       QObject *parent);
    // A new set without parent whose keys are its children.
    static data::BlfSet *blfSetFromProto(const vx::proto::telephony::BlfSet &proto);
    static void keyDefinitionToProto(const data::KeyDefinition *key,
                                     vx::proto::telephony::BlfSet::KeyDefinition *proto);

signals:
    // A new set for the device, from the answer to the numbered request.
    // The receiver takes it over.
    void blfSetReceived(data::BlfSet *blfset, const QString &deviceId, int requestNumber);

private:
    int load(const QString &deviceId, QObject *parent, bool reset);
    int save(const QString &deviceId, const data::BlfSetModel *model, QObject *parent, int number);
    void onGetBlfSetResponse(const vx::proto::telephony::GetBlfSetResponse &response, const QString &deviceId,
                             int number, bool reset);
    void onUpdateBlfSetResponse(const vx::proto::telephony::UpdateBlfSetResponse &response, const QString &deviceId,
                                int number);
    void warnResetFailed();
    void warnSaveFailed();

    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<ToastService> m_toastService;
    int m_adminKeyCount = 0;
    int m_lastNumber = 0;
};

} // namespace service
