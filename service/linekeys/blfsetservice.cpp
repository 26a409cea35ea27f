#include "service/linekeys/blfsetservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

#include "data/account.h"
#include "data/linekeys/blfset.h"
#include "data/linekeys/blfsetmodel.h"
#include "data/linekeys/keydefinition.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcBlfSetService, "service.BlfSetService")

namespace service {

using data::KeyDefinition;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using ProtoKey = vx::proto::telephony::BlfSet::KeyDefinition;

BlfSetService::BlfSetService() = default;
BlfSetService::~BlfSetService() = default;

void BlfSetService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    m_toastService = registry()->get<ToastService>();
}

QString BlfSetService::blfSetPath(const QString &deviceId) const
{
    return QStringLiteral("%1/devices/device-%2/blfset").arg(account()->name(), deviceId);
}

KeyDefinition *BlfSetService::keyDefinitionFromProto(const ProtoKey &proto, QObject *parent)
{
    auto *key = new KeyDefinition(parent);
    key->setKeyName(QString::fromStdString(proto.keyname()));
    switch (proto.permission()) {
    case ProtoKey::RO:
        key->setKeyPermission(KeyDefinition::ReadOnly);
        break;
    case ProtoKey::RW:
        key->setKeyPermission(KeyDefinition::ReadWrite);
        break;
    default:
        key->setKeyPermission(KeyDefinition::Unknown);
        break;
    }
    const int member = int(proto.definition_case());
    const auto type = member >= KeyDefinition::BlfKey && member <= KeyDefinition::QueueToggleKey
                              ? KeyDefinition::KeyType(member)
                              : KeyDefinition::Unset;
    key->setKeyType(type);
    key->setKeyLabel(QString::fromStdString(proto.display_name()));
    switch (type) {
    case KeyDefinition::BlfKey:
        key->setKeyValue(QString::fromStdString(proto.blfkey().extension()));
        break;
    case KeyDefinition::UrlKey:
        key->setKeyValue(QString::fromStdString(proto.urlkey().url()));
        break;
    case KeyDefinition::ContactKey:
        key->setKeyValue(QString::fromStdString(proto.contactkey().name()));
        break;
    case KeyDefinition::QueueToggleKey:
        key->setKeyValue(QString::fromStdString(proto.queuetogglekey().name()));
        break;
    default:
        break;
    }
    return key;
}

data::BlfSet *BlfSetService::blfSetFromProto(const vx::proto::telephony::BlfSet &proto)
{
    auto *set = new data::BlfSet();
    switch (proto.blfsetpermission()) {
    case vx::proto::telephony::BlfSet::FORCE:
        set->setBlfSetPermission(data::BlfSet::PermissionForce);
        break;
    case vx::proto::telephony::BlfSet::INHERIT:
        set->setBlfSetPermission(data::BlfSet::PermissionInherit);
        break;
    default:
        set->setBlfSetPermission(data::BlfSet::PermissionUnknown);
        break;
    }
    QList<KeyDefinition *> keys;
    keys.reserve(proto.keydefinitions_size());
    for (const ProtoKey &key : proto.keydefinitions())
        keys.append(keyDefinitionFromProto(key, set));
    set->blfSetModel()->appendKeyDefinitions(keys);
    return set;
}

void BlfSetService::keyDefinitionToProto(const KeyDefinition *key, ProtoKey *proto)
{
    proto->set_keyname(key->keyName().toStdString());
    proto->set_permission(ProtoKey::KeyPermission(int(key->keyPermission())));
    proto->set_display_name(key->keyLabel().toStdString());
    const std::string value = key->keyValue().toStdString();
    switch (key->keyType()) {
    case KeyDefinition::BlfKey:
        if (!value.empty())
            proto->mutable_blfkey()->set_extension(value);
        break;
    case KeyDefinition::UrlKey:
        if (!value.empty())
            proto->mutable_urlkey()->set_url(value);
        break;
    case KeyDefinition::ContactKey:
        if (!value.empty())
            proto->mutable_contactkey()->set_name(value);
        break;
    case KeyDefinition::VesmorMenuKey:
        proto->mutable_vesmormenukey();
        break;
    case KeyDefinition::QueueToggleKey:
        // An empty team toggles all of the user's teams: the member is sent.
        proto->mutable_queuetogglekey()->set_name(value);
        break;
    default:
        break;
    }
}

int BlfSetService::requestBlfSet(const QString &deviceId, QObject *parent)
{
    return load(deviceId, parent, false);
}

int BlfSetService::resetBlfSet(const QString &deviceId, QObject *parent)
{
    return load(deviceId, parent, true);
}

int BlfSetService::saveBlfSet(const QString &deviceId, const data::BlfSetModel *model, QObject *parent)
{
    if (deviceId.isEmpty() || !model)
        return 0;
    return save(deviceId, model, parent, ++m_lastNumber);
}

int BlfSetService::load(const QString &deviceId, QObject *parent, bool reset)
{
    if (deviceId.isEmpty())
        return 0;
    const int number = ++m_lastNumber;
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, parent);
    const QPointer<BlfSetService> self(this);
    dispatcher->listener().addListener<vx::proto::telephony::GetBlfSetResponse>(
            ServerMessage::kGetBlfSetResponse,
            [self, deviceId, number, reset](const vx::proto::telephony::GetBlfSetResponse &response) {
                if (self)
                    self->onGetBlfSetResponse(response, deviceId, number, reset);
            });
    if (reset) {
        // A reset whose load fails, is refused or times out ends here.
        connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [self](const QString &reason) {
            qCWarning(lcBlfSetService) << "reset load failed:" << reason;
            if (self)
                self->warnResetFailed();
        });
    }
    ClientMessage msg;
    msg.mutable_getblfsetrequest()->set_name(blfSetPath(deviceId).toStdString());
    dispatcher->sendMessage(msg);
    return number;
}

int BlfSetService::save(const QString &deviceId, const data::BlfSetModel *model, QObject *parent, int number)
{
    ClientMessage msg;
    auto *set = msg.mutable_updateblfsetrequest()->mutable_blfset();
    set->set_name(blfSetPath(deviceId).toStdString());
    for (const KeyDefinition *key : model->keyDefinitions())
        keyDefinitionToProto(key, set->add_keydefinitions());

    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, parent);
    const QPointer<BlfSetService> self(this);
    dispatcher->listener().addListener<vx::proto::telephony::UpdateBlfSetResponse>(
            ServerMessage::kUpdateBlfSetResponse,
            [self, deviceId, number](const vx::proto::telephony::UpdateBlfSetResponse &response) {
                if (self)
                    self->onUpdateBlfSetResponse(response, deviceId, number);
            });
    // Refused, timed out or offline: the edits were not saved.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [self](const QString &reason) {
        qCWarning(lcBlfSetService) << "save failed:" << reason;
        if (self)
            self->warnSaveFailed();
    });
    dispatcher->sendMessage(msg);
    return number;
}

void BlfSetService::onGetBlfSetResponse(const vx::proto::telephony::GetBlfSetResponse &response,
                                        const QString &deviceId, int number, bool reset)
{
    if (response.has_adminblfset())
        m_adminKeyCount = response.adminblfset().keydefinitions_size();
    if (reset) {
        if (response.has_adminblfset()) {
            // The administrator's keys, sent under the device's path; the
            // set that was saved arrives with the update's answer, under the
            // reset's number.
            std::unique_ptr<data::BlfSet> adminSet(blfSetFromProto(response.adminblfset()));
            save(deviceId, adminSet->blfSetModel(), nullptr, number);
            return;
        }
        warnResetFailed();
    }
    if (response.has_blfset()) {
        data::BlfSet *set = blfSetFromProto(response.blfset());
        set->setParent(this);
        emit blfSetReceived(set, deviceId, number);
    }
}

void BlfSetService::onUpdateBlfSetResponse(const vx::proto::telephony::UpdateBlfSetResponse &response,
                                           const QString &deviceId, int number)
{
    if (!response.has_blfset())
        return;
    data::BlfSet *set = blfSetFromProto(response.blfset());
    set->setParent(this);
    emit blfSetReceived(set, deviceId, number);
    emit m_toastService->success(lcBlfSetService(), tr("Saved new key configuration"),
                                 QStringLiteral("keyDefinitionSaved"), ToastMs);
}

void BlfSetService::warnResetFailed()
{
    if (m_toastService)
        emit m_toastService->warning(lcBlfSetService(), tr("Could not reset blf configuration"), QString(), ToastMs);
}

void BlfSetService::warnSaveFailed()
{
    if (m_toastService)
        emit m_toastService->warning(lcBlfSetService(), tr("Could not save blf configuration"), QString(), ToastMs);
}

} // namespace service
