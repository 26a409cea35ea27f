// Holds the generated descriptors against the expected schema table in
// data/schema.tsv: every file, message, field (number, name, type, label,
// oneof), enum value and reserved number, in both directions.

#include <QFile>
#include <QSet>
#include <QTest>

#include <google/protobuf/descriptor.h>

#include "adapter.pb.h"
#include "api.pb.h"
#include "asset.pb.h"
#include "auth.pb.h"
#include "base.pb.h"
#include "bowser.pb.h"
#include "call.pb.h"
#include "chat.pb.h"
#include "contact.pb.h"
#include "datev.pb.h"
#include "device.pb.h"
#include "event.pb.h"
#include "guest.pb.h"
#include "http.pb.h"
#include "legacy.pb.h"
#include "logging.pb.h"
#include "login.pb.h"
#include "message.pb.h"
#include "pair.pb.h"
#include "profile.pb.h"
#include "push.pb.h"
#include "restapi.pb.h"
#include "rtc.pb.h"
#include "session.pb.h"
#include "sip.pb.h"
#include "team.pb.h"
#include "telephony.pb.h"
#include "user.pb.h"
#include "whatsapp.pb.h"

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

namespace {

// One table line, kept as text. What a column holds depends on kind: a P row has a file name in
// type and its package in number, while E, F, R and RE rows have a number there. An M row stands
// for a message without fields. In an F row, oneof is "-" for a field outside any oneof.
struct Row
{
    QString kind, type, number, name, fieldType, label, oneof;
};

QList<Row> loadTable()
{
    QFile file(QStringLiteral(VX_PROTO_TEST_DATA "/schema.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    QList<Row> rows;
    while (!file.atEnd()) {
        // trimmed() takes off the line end but also any tabs at either edge. An empty first or
        // last cell would shrink the row below seven columns, so the last one needs a filler such
        // as "-".
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList c = line.split(u'\t');
        if (c.size() != 7)
            qFatal("bad row: %s", qPrintable(line));
        rows.append({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
    }
    return rows;
}

// One class per schema file: referencing them links every generated file and
// holds that each package became the namespace of the same path.
QList<const FileDescriptor *> schemaFiles()
{
    return {
            vx::proto::adapter::LogMessage::descriptor()->file(),
            vx::proto::api::AppInfo::descriptor()->file(),
            vx::proto::asset::FileAsset::descriptor()->file(),
            vx::proto::auth::AuthRequest::descriptor()->file(),
            vx::proto::base::Failure::descriptor()->file(),
            vx::proto::webrtcview::ClientToBowser::descriptor()->file(),
            vx::proto::call::JournalEntry::descriptor()->file(),
            vx::proto::chat::TextMessage::descriptor()->file(),
            vx::proto::contact::Contact::descriptor()->file(),
            vx::proto::datev::UploadSddPhonebookRequest::descriptor()->file(),
            vx::proto::device::SetPreferredDeviceRequest::descriptor()->file(),
            vx::proto::event::Event::descriptor()->file(),
            vx::proto::guest::GuestMessage::descriptor()->file(),
            vx::proto::http::Request::descriptor()->file(),
            vx::proto::legacy::ChannelEvent::descriptor()->file(),
            vx::proto::logging::LogMessagesEvent::descriptor()->file(),
            vx::proto::login::LoginRequest::descriptor()->file(),
            vx::proto::message::ClientMessage::descriptor()->file(),
            vx::proto::pair::PairRequest::descriptor()->file(),
            vx::proto::profile::Profile::descriptor()->file(),
            vx::proto::push::PushMessage::descriptor()->file(),
            vx::proto::restapi::POSTRequest::descriptor()->file(),
            vx::proto::rtc::Media::descriptor()->file(),
            vx::proto::session::ClientChangeEvents::descriptor()->file(),
            vx::proto::sip::SipMessage::descriptor()->file(),
            vx::proto::team::Queue::descriptor()->file(),
            vx::proto::telephony::BlfSet::descriptor()->file(),
            vx::proto::user::ChangePasswordRequest::descriptor()->file(),
            vx::proto::whatsapp::WhatsappEntry::descriptor()->file(),
    };
}

QString str(const std::string &s)
{
    return QString::fromStdString(s);
}

// Spells a type the way the table does: the full dotted name for messages and enums, the proto
// keyword such as uint64 for scalars. The two descriptor getters return null for other kinds of
// field, so they serve as the test.
QString typeOf(const FieldDescriptor *field)
{
    if (field->message_type())
        return str(field->message_type()->full_name());
    if (field->enum_type())
        return str(field->enum_type()->full_name());
    return QString::fromLatin1(field->type_name());
}

// The end of a message's reserved range is exclusive: "reserved 5" is stored as start 5, end 6, so
// 5 matches and 6 does not.
bool isReserved(const Descriptor *d, int number)
{
    for (int i = 0; i < d->reserved_range_count(); ++i) {
        const auto *r = d->reserved_range(i);
        if (number >= r->start && number < r->end)
            return true;
    }
    return false;
}

// Adds keys for a message and, by recursion, for what is nested in it: T for a type, F for a field
// number, R for each single reserved number, E for an enum value name. The sets are compared as
// text, so the formats must match those in descriptorsHoldNothingBeyondTheTable(). The synthetic
// entry type of a map field counts as a nested message too.
void collect(const Descriptor *d, QSet<QString> &keys)
{
    keys.insert(QStringLiteral("T ") + str(d->full_name()));
    for (int i = 0; i < d->field_count(); ++i)
        keys.insert(QStringLiteral("F %1 %2").arg(str(d->full_name())).arg(d->field(i)->number()));
    for (int i = 0; i < d->reserved_range_count(); ++i)
        for (int n = d->reserved_range(i)->start; n < d->reserved_range(i)->end; ++n)
            keys.insert(QStringLiteral("R %1 %2").arg(str(d->full_name())).arg(n));
    for (int i = 0; i < d->nested_type_count(); ++i)
        collect(d->nested_type(i), keys);
    for (int i = 0; i < d->enum_type_count(); ++i) {
        const EnumDescriptor *e = d->enum_type(i);
        keys.insert(QStringLiteral("T ") + str(e->full_name()));
        for (int v = 0; v < e->value_count(); ++v)
            keys.insert(QStringLiteral("E %1 %2").arg(str(e->full_name()), str(e->value(v)->name())));
    }
}

} // namespace

class TstSchema : public QObject
{
    Q_OBJECT

private:
    QList<Row> m_rows;
    const google::protobuf::DescriptorPool *pool() const { return google::protobuf::DescriptorPool::generated_pool(); }

private slots:
    // Qt Test runs this before the other tests and skips them if it fails. It fills m_rows, which
    // the table tests read; the lower bound on rows catches a table that was cut short.
    void initTestCase()
    {
        m_rows = loadTable();
        QVERIFY(m_rows.size() > 1000);
        QCOMPARE(schemaFiles().size(), 29);
    }

    // Compares the file-to-package pairs of the P rows with those of the linked descriptors. Both
    // sides are maps keyed by file name, so duplicates collapse; the size check on 29 holds that
    // the table names that many distinct files.
    void filesAndPackages()
    {
        QMap<QString, QString> expected;
        for (const Row &r : std::as_const(m_rows))
            if (r.kind == u"P")
                expected.insert(r.type, r.number);
        QCOMPARE(expected.size(), 29);
        QMap<QString, QString> actual;
        for (const FileDescriptor *f : schemaFiles()) {
            actual.insert(str(f->name()), str(f->package()));
            QCOMPARE(f->syntax(), FileDescriptor::SYNTAX_PROTO3);
            QCOMPARE(f->service_count(), 0);
            QCOMPARE(f->extension_count(), 0);
        }
        QCOMPARE(actual, expected);
        // Here file name and package differ: bowser.proto declares webrtcview.
        QCOMPARE(str(vx::proto::webrtcview::BowserToClient::descriptor()->file()->name()),
                 QStringLiteral("bowser.proto"));
    }

    // Looks each row up in the generated pool by its full type name. QVERIFY2 leaves the test at
    // the first mismatch, and where then names the row.
    void everyTableRowMatchesTheDescriptors()
    {
        int checked = 0;
        for (const Row &r : std::as_const(m_rows)) {
            const QByteArray where = (r.kind + u' ' + r.type + u' ' + r.number + u' ' + r.name).toUtf8();
            if (r.kind == u"P")
                continue;
            if (r.kind == u"E" || r.kind == u"RE") {
                const EnumDescriptor *e = pool()->FindEnumTypeByName(r.type.toStdString());
                QVERIFY2(e, where);
                if (r.kind == u"E") {
                    const auto *v = e->FindValueByName(r.name.toStdString());
                    QVERIFY2(v, where);
                    QVERIFY2(v->number() == r.number.toInt(), where);
                } else {
                    // Enum ranges include their end number, unlike the half-open message ranges
                    // that isReserved() walks. A reserved number must also have no value declared
                    // on it.
                    QVERIFY2(e->IsReservedNumber(r.number.toInt()), where);
                    QVERIFY2(!e->FindValueByNumber(r.number.toInt()), where);
                }
                ++checked;
                continue;
            }
            const Descriptor *d = pool()->FindMessageTypeByName(r.type.toStdString());
            QVERIFY2(d, where);
            if (r.kind == u"M") {
                QVERIFY2(d->field_count() == 0, where);
            } else if (r.kind == u"R") {
                QVERIFY2(isReserved(d, r.number.toInt()), where);
                QVERIFY2(!d->FindFieldByNumber(r.number.toInt()), where);
            } else {
                // Any kind left over has to be F, so a mistyped kind fails here instead of passing
                // unseen.
                QVERIFY2(r.kind == u"F", where);
                const FieldDescriptor *f = d->FindFieldByNumber(r.number.toInt());
                QVERIFY2(f, where);
                QVERIFY2(str(f->name()) == r.name, where);
                QVERIFY2(typeOf(f) == r.fieldType, where + " type " + typeOf(f).toUtf8());
                QVERIFY2(f->is_repeated() == (r.label == u"repeated"), where);
                // In proto3 a singular field tracks presence if it is a message or sits in a
                // oneof. containing_oneof() also returns the synthetic oneof of an optional
                // scalar, so such a field gets past this line and is then compared under a name
                // like _foo with the oneof column.
                QVERIFY2(!f->has_presence() || f->message_type() || f->containing_oneof(), where);
                const QString oneof = f->containing_oneof() ? str(f->containing_oneof()->name()) : QStringLiteral("-");
                QVERIFY2(oneof == r.oneof, where + " oneof " + oneof.toUtf8());
            }
            ++checked;
        }
        // Only P rows are skipped without being counted. A repeated P row fails here, because 30
        // rows would be skipped, even though the map in filesAndPackages() still holds 29 files.
        QCOMPARE(checked, m_rows.size() - 29);
    }

    // Nothing is declared that the table does not hold: no extra message,
    // enum, field, value or reserved number.
    void descriptorsHoldNothingBeyondTheTable()
    {
        QSet<QString> expected;
        for (const Row &r : std::as_const(m_rows)) {
            if (r.kind == u"F")
                expected.insert(QStringLiteral("F %1 %2").arg(r.type, r.number));
            else if (r.kind == u"R")
                expected.insert(QStringLiteral("R %1 %2").arg(r.type, r.number));
            else if (r.kind == u"E")
                expected.insert(QStringLiteral("E %1 %2").arg(r.type, r.name));
            // An F, R, E or M row also stands for its type, and the set absorbs the repeats. P and
            // RE rows add no key, matching collect(), which makes none for packages or reserved
            // enum numbers; a key made on one side alone would be reported as a difference.
            if (r.kind != u"P" && r.kind != u"RE")
                expected.insert(QStringLiteral("T ") + r.type);
        }
        QSet<QString> actual;
        for (const FileDescriptor *f : schemaFiles()) {
            for (int i = 0; i < f->message_type_count(); ++i)
                collect(f->message_type(i), actual);
            // collect() starts from messages and reaches only the enums nested in them, so enums
            // at file level are added here in the same key formats.
            for (int i = 0; i < f->enum_type_count(); ++i) {
                const EnumDescriptor *e = f->enum_type(i);
                actual.insert(QStringLiteral("T ") + str(e->full_name()));
                for (int v = 0; v < e->value_count(); ++v)
                    actual.insert(QStringLiteral("E %1 %2").arg(str(e->full_name()), str(e->value(v)->name())));
            }
        }
        const QSet<QString> extra = actual - expected;
        const QSet<QString> missing = expected - actual;
        QVERIFY2(extra.isEmpty(), qPrintable(QStringList(extra.begin(), extra.end()).join(u", ")));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.begin(), missing.end()).join(u", ")));
    }

    // The generated C++ names that the rest of the system spells out.
    void generatedNamesAndCaseConstants()
    {
        using namespace vx::proto;
        // A case constant equals the field number, so these lines pin both name and number.
        // Constants keep the inner capitals of the field name while accessors are lower case:
        // kContactContactsChangedEvent belongs to contact_contactschangedevent().
        QCOMPARE(int(message::ClientMessage::kCreateMediaRequest), 3);
        QCOMPARE(int(message::ClientMessage::kChangePasswordRequest), 71);
        QCOMPARE(int(message::ClientMessage::kUploadSddPhonebookResponse), 232);
        QCOMPARE(int(message::ClientMessage::MSG_NOT_SET), 0);
        QCOMPARE(int(message::ServerMessage::kContactContactsChangedEvent), 41);
        QCOMPARE(int(message::ServerMessage::kUpdateEvent), 240);
        QCOMPARE(int(api::AppInfo::kLinuxAppInfo), 3);
        QCOMPARE(int(event::Payload::PAYLOAD_NOT_SET), 0);
        // A nested enum value can be reached in two ways, by a prefixed name in the namespace and
        // as a member of the outer class.
        QCOMPARE(int(http::Request_Method_VERB_DELETE), 4);
        QCOMPARE(int(http::Request::VERB_DELETE), 4);
        QCOMPARE(int(webrtcview::BowserToClient::kLogmessage), 10);
        // Binding the reference compiles only if Contact_GuestContact and Contact::GuestContact
        // are one type.
        contact::Contact_GuestContact guest;
        contact::Contact::GuestContact &same = guest;
        Q_UNUSED(same);
        // register is a C++ keyword, so the generator appends an underscore to the accessor name.
        QVERIFY(message::ServerMessage().has_register_() == false);
        QVERIFY((!std::is_same_v<guest::ServerMessage, message::ServerMessage>));
    }
};

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
