// The line-key commands of the test server: loading a device's set with the
// administrator's default, and saving a device's set.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "proto/json.h"
#include "telephony.pb.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::telephony::BlfSet;

// All line-key sets of the run, by device id. loadLineKeys replaces the whole object,
// answerLineKeys reads and changes single devices.
struct LineKeySets
{
    struct Device
    {
        BlfSet admin;
        BlfSet own;
        // Kept apart from the set itself, since an empty administrator's set is not the same as
        // none.
        bool hasAdmin = false;
    };

    QHash<int, Device> devices;

    // Gives the device's entry and creates it when missing, with an own set that inherits. The
    // reference points into the hash, so use it before another device is added.
    Device &device(int id)
    {
        auto found = devices.find(id);
        if (found == devices.end()) {
            Device empty;
            empty.own.set_blfsetpermission(BlfSet::INHERIT);
            found = devices.insert(id, empty);
        }
        return *found;
    }
};

namespace {

// The device id of ".../devices/device-<id>/blfset"; -1 for any other name.
int deviceOf(const std::string &name)
{
    // The number must be followed by "/blfset" at the end, and a slash must stand before
    // "devices": "users/user-3/devices/device-12/blfset" gives 12, "devices/device-12/blfset"
    // gives -1.
    static const QRegularExpression pattern(QStringLiteral("/devices/device-(\\d+)/blfset$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(name));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Builds the new sets apart and puts them in place only after the whole file was read, so a
// failure leaves the earlier ones untouched. The error pointer may be null.
bool TestServer::loadLineKeys(const QString &path, QString *error)
{
    QByteArray data;
    if (!readFile(path, &data, error))
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    auto sets = std::make_shared<LineKeySets>();
    for (const auto &value : document.object().value(QStringLiteral("devices")).toArray()) {
        const QJsonObject entry = value.toObject();
        LineKeySets::Device device;
        QString reason;
        // A missing set counts as read and stays at its defaults; only one that is present but
        // does not convert fails, with the cause in reason.
        const auto read = [&reason](const QJsonValue &json, BlfSet *set) {
            return json.isUndefined()
                   || vx::proto::fromJson(QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact), set, &reason);
        };
        if (!read(entry.value(QStringLiteral("adminBlfSet")), &device.admin)
            || !read(entry.value(QStringLiteral("blfSet")), &device.own)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, reason);
            return false;
        }
        device.hasAdmin = entry.contains(QStringLiteral("adminBlfSet"));
        // If a device is listed twice, the later entry replaces the earlier one.
        sets->devices.insert(entry.value(QStringLiteral("device")).toInt(), device);
    }
    m_lineKeys = sets;
    return true;
}

// The cases leave by break, failures included, and share the one send at the end; another message
// returns false before it and gets no reply.
bool TestServer::answerLineKeys(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kGetBlfSetRequest: {
        const std::string &name = msg.getblfsetrequest().name();
        const int id = deviceOf(name);
        if (id < 0) {
            reply.mutable_failure()->set_message("unknown line-key set");
            break;
        }
        LineKeySets::Device &device = m_lineKeys->device(id);
        auto *response = reply.mutable_getblfsetresponse();
        // The field stays unset when there is no administrator's default, so the client can tell
        // that from an empty set.
        if (device.hasAdmin)
            *response->mutable_adminblfset() = device.admin;
        *response->mutable_blfset() = device.own;
        // The set goes out under the name that was asked for, since a stored one may have no name.
        response->mutable_blfset()->set_name(name);
        break;
    }
    case ClientMessage::kUpdateBlfSetRequest: {
        const BlfSet &set = msg.updateblfsetrequest().blfset();
        const int id = deviceOf(set.name());
        if (id < 0) {
            reply.mutable_failure()->set_message("unknown line-key set");
            break;
        }
        // Replaces the device's own set as a whole, without merging keys; the administrator's set
        // stays as it is.
        m_lineKeys->device(id).own = set;
        *reply.mutable_updateblfsetresponse()->mutable_blfset() = set;
        break;
    }
    default:
        return false;
    }
    send(socket, reply);
    return true;
}

} // namespace vxtest
