// Chat message rows as the message views read them back from client.db:
// the row's own columns (type, times, event names of the read markers) and
// the JSON it keeps beside them (file details, participant events,
// reactions). A damaged or foreign database can hold anything there.
#include <QSqlField>
#include <QSqlRecord>

#include <memory>

#include <fuzzer/FuzzedDataProvider.h>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/chat/group.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "fuzzsupport.h"

namespace {

const QString Me = QStringLiteral("users/user-1");
const QString Colleague = QStringLiteral("users/user-2");
const QString Team = QStringLiteral("groups/group-5");

// Made once and never destroyed: the objects the thread's default parent
// owns are deleted when the process ends, before a static account would be.
const data::AccountPtr &account()
{
    static const auto *account = new data::AccountPtr([] {
        data::AccountPtr made = data::Account::create();
        made->setName(Me);
        made->setFullName(QStringLiteral("Me Myself"));
        auto colleague = data::RosterUser::create(Colleague);
        colleague->setFullName(QStringLiteral("Colleague"));
        auto group = data::Group::createShared(Team, made.data());
        made->roster()->initialize({colleague, group});
        return made;
    }());
    return *account;
}

void add(QSqlRecord &record, const char *name, const QVariant &value)
{
    QSqlField field(QString::fromLatin1(name), value.metaType());
    field.setValue(value);
    record.append(field);
}

QString text(FuzzedDataProvider &in, size_t limit = 2048)
{
    const std::string bytes = in.ConsumeRandomLengthString(limit);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// One of the names the account knows, or any text.
QString participant(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return Me;
    case 1:
        return Colleague;
    case 2:
        return Team;
    default:
        return text(in, 64);
    }
}

// A stored number the way SQLite hands it back: an integer, a real or text.
QVariant number(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return QVariant(in.ConsumeIntegral<qint64>());
    case 1:
        return QVariant(in.ConsumeFloatingPoint<double>());
    default:
        return QVariant(text(in, 32));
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
    QSqlRecord record;
    add(record, "outbound", number(in));
    add(record, "id", number(in));
    add(record, "type", in.ConsumeBool() ? QVariant(in.ConsumeIntegralInRange<int>(0, 12)) : number(in));
    add(record, "event_id",
        in.ConsumeBool() ? QStringLiteral("events/event-%1").arg(in.ConsumeIntegral<qint64>()) : text(in, 64));
    add(record, "tmstmp", number(in));
    add(record, "result", number(in));
    add(record, "sender", participant(in));
    add(record, "receiver", participant(in));
    add(record, "seen_event_id", text(in, 64));
    add(record, "displayed_event_id", text(in, 64));
    add(record, "reactions", text(in));
    const std::string content = in.ConsumeRemainingBytesAsString();
    add(record, "content", QString::fromUtf8(content.data(), qsizetype(content.size())));

    const std::unique_ptr<data::ChatMessage> message(data::ChatMessage::fromSqlRecord(record, account().data()));
    // A refused row is deleted later; there is no event loop here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!message)
        return 0;
    // What the message views read from every row.
    (void)message->title();
    (void)message->participantName();
    (void)message->previewImage();
    (void)message->fileTypeIcon();
    (void)message->deletable();
    (void)message->time().toString(Qt::ISODate);
    (void)message->reactionsString();
    (void)message->quickReactionModel();
    (void)QVariant::fromValue(message->type()).toString();
    (void)QVariant::fromValue(message->marker()).toString();
    return 0;
}
