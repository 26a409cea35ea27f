// Roster rows as the roster store reads them back from client.db: each kind
// of item (user, group, team, phonebook entry, guest, extension switch,
// doorbell, AI agent) filled from the row's columns. A damaged or foreign
// database can hold anything there, of any SQLite type.
#include <QMetaProperty>
#include <QSqlField>
#include <QSqlRecord>

#include <fuzzer/FuzzedDataProvider.h>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/guest.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"
#include "fuzzsupport.h"

namespace {

const char *const Columns[] = {
        "display_name",
        "avatar",
        "extension",
        "fax_number",
        "mobile_number",
        "home_number",
        "email",
        "name",
        "favorite",
        "username",
        "last_activity",
        "hidden",
        "event_time",
        "location_name",
        "activity_description",
        "phone_state",
        "redirection",
        "client_state",
        "status_text",
        "status_icon",
        "status_color",
        "profile_displayName",
        "publish_icon",
        "muted",
        "description",
        "group_uuid",
        "group_pin",
        "group_type",
        "public_group_url",
        "has_waba",
        "switch_state",
        "doorbell_image_url",
        "doorbell_video_url",
        "doorbell_can_open_door",
};

// Made once and never destroyed: the objects the thread's default parent
// owns are deleted when the process ends, before a static account would be.
const data::AccountPtr &account()
{
    static const auto *account = new data::AccountPtr([] {
        data::AccountPtr made = data::Account::create();
        made->setName(QStringLiteral("users/user-1"));
        return made;
    }());
    return *account;
}

QString text(FuzzedDataProvider &in)
{
    const std::string bytes = in.ConsumeRandomLengthString(256);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A column the way SQLite hands it back: NULL, an integer, a real, text
// or a blob.
QVariant value(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
        return QVariant();
    case 1:
        return QVariant(in.ConsumeIntegral<qint64>());
    case 2:
        return QVariant(qint64(in.ConsumeIntegralInRange<int>(-2, 40)));
    case 3:
        return QVariant(in.ConsumeFloatingPoint<double>());
    case 4: {
        const std::string bytes = in.ConsumeRandomLengthString(256);
        return QVariant(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
    default:
        return QVariant(text(in));
    }
}

data::RosterItemPtr item(int kind, const QString &name)
{
    switch (kind) {
    case 0:
        return data::RosterUser::create(name);
    case 1:
        return data::Group::createShared(name, account().data());
    case 2:
        return data::TeamEntry::createShared(name);
    case 3:
        return data::PhonebookEntry::createShared(name, false, QString());
    case 4:
        return data::Guest::createShared(name);
    case 5:
        return data::ExtensionSwitch::create(name);
    case 6:
        return data::Doorbell::create(name);
    default:
        return data::AiAgent::create(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    (void)account();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange<int>(0, 7);
    QSqlRecord record;
    for (const char *name : Columns) {
        if (!in.ConsumeBool())
            continue;
        const QVariant stored = value(in);
        QSqlField field(QString::fromLatin1(name), stored.metaType());
        field.setValue(stored);
        record.append(field);
    }
    const data::RosterItemPtr made = item(kind, QStringLiteral("users/user-2"));
    made->updateFromRecord(record);
    // Every property as the roster views read it.
    const QMetaObject *meta = made->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QVariant read = meta->property(i).read(made.data());
        (void)read.toString();
    }
    return 0;
}
