// The phonebook commands of the test server.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWebSocket>

#include <algorithm>
#include <utility>

#include "proto/json.h"
#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using Record = TestServer::PhonebookRecord;

namespace {

// A letter jump starts the page this many rows above the match: a first match at row 100 gives
// offset 70, and one at row 12 gives offset 0.
constexpr int kLetterStepBack = 30;

// Neither this nor entryAnswer sets a message id, and answerPhonebook hands the reply back to its
// caller instead of sending it.
ServerMessage failure(const QString &text)
{
    ServerMessage reply;
    reply.mutable_failure()->set_message(text.toStdString());
    return reply;
}

ServerMessage entryAnswer(const Record &record)
{
    ServerMessage reply;
    *reply.mutable_phonebookentry() = record;
    return reply;
}

QString displayName(const Record &record)
{
    return QString::fromStdString(record.displayname());
}

// Page of a listing of `total` rows, `row(i)` giving row i.
template<typename Row>
ServerMessage page(int total, const Row &row, const vx::proto::legacy::GetPhonebookRequest &request)
{
    // A negative offset counts as 0, because page reads rows from this index on.
    int offset = qMax(0, request.offset());
    int scroll = offset;
    const QString letter = QString::fromStdString(request.letter());
    // A letter overrides the requested offset. The scan goes in listing order and calls row(i) for
    // each row up to the match, which for a generated phonebook means running the generator that
    // often.
    if (!letter.isEmpty()) {
        // `total` stands for "no match" until a row is found; the clamp below turns it into the
        // last row.
        int first = total;
        for (int i = 0; i < total; ++i) {
            if (displayName(row(i)).startsWith(letter, Qt::CaseInsensitive)) {
                first = i;
                break;
            }
        }
        // With 50 rows and no match, scroll becomes 49 and offset 19. With no rows at all both
        // stay 0, as the inner qMax keeps the bound from going to -1.
        scroll = qMin(first, qMax(0, total - 1));
        offset = qMax(0, scroll - kLetterStepBack);
    }
    ServerMessage reply;
    auto *list = reply.mutable_phonebooklist();
    // The total counts the whole listing, not the page, and the offset is the one really used, so
    // a client that asked by letter learns where its page begins.
    list->set_total(total);
    list->set_offset(offset);
    list->set_limit(request.limit());
    list->set_scroll(scroll);
    // 50 rows, offset 40 and limit 20 give rows 40 to 49. A limit of zero or less, or an offset
    // past the end, gives a page without entries that still carries the total.
    const int end = qMin(total, offset + qMax(0, request.limit()));
    for (int i = offset; i < end; ++i)
        *list->add_phonebookentries() = row(i);
    return reply;
}

// Keeps ASCII digits only, so the plus sign goes as well as spaces and brackets: "+49 30 5550104"
// becomes "49305550104". Both sides of a number search pass through here, which makes their
// formatting irrelevant.
QString digitsOf(const std::string &text)
{
    QString digits;
    for (const QChar c : QString::fromStdString(text)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

// A search finds an entry by any part of its names, its organisation or its
// mail address, and by any run of digits of one of its numbers: "5550104"
// finds "+49 30 5550104", as do "30 5550104" and "+49305550104".
bool matches(const Record &record, const QString &query)
{
    // This makes a search without a query list everything, so the callers need no case of their
    // own for it.
    if (query.isEmpty())
        return true;
    for (const std::string *text :
         {&record.displayname(), &record.firstname(), &record.surname(), &record.organisation(), &record.email()}) {
        if (QString::fromStdString(*text).contains(query, Qt::CaseInsensitive))
            return true;
    }
    // Only a query of a number's characters is looked for among the numbers.
    static const QRegularExpression numberLike(QStringLiteral("^[0-9+()/ .-]+$"));
    const QString digits = digitsOf(query.toStdString());
    // "Room 12" has digits but also letters, so it is not tried on the numbers. "+()" has the
    // right characters but no digits; it must stop here, since an empty string is contained in
    // every number.
    if (digits.isEmpty() || !numberLike.match(query).hasMatch())
        return false;
    // Each number is tested by itself, so a run of digits cannot match across the end of one
    // number and the start of the next.
    for (const std::string *number : {&record.phone(), &record.mobile(), &record.homephone(), &record.fax()}) {
        if (digitsOf(*number).contains(digits))
            return true;
    }
    return false;
}

// The records the query finds; all of them for an empty query.
QList<Record> searchHits(const QList<Record> &records, const QString &query)
{
    // Hits are copies in the order of `records`; offsets and letter jumps of a searched listing
    // count within this list.
    QList<Record> hits;
    for (const Record &record : records) {
        if (matches(record, query))
            hits.append(record);
    }
    return hits;
}

// The pointer leads into `list`, so writing through it changes the stored record. It holds only
// until the list is next changed, and is null for an unknown id.
Record *findById(QList<Record> &list, int id)
{
    for (Record &record : list) {
        if (record.id() == id)
            return &record;
    }
    return nullptr;
}

} // namespace

void TestServer::setCompanyPhonebook(const QList<PhonebookRecord> &entries)
{
    m_company = entries;
    // companySize and companyRow prefer a generator when one is set, so it must go for the stored
    // entries to show.
    m_companyGenerator = nullptr;
    m_generatedTotal = 0;
    m_hasPhonebooks = true;
}

void TestServer::setGeneratedCompanyPhonebook(int total, std::function<PhonebookRecord(int row)> generator)
{
    // While a generator is set m_company stays empty: the lookups by id that read it directly then
    // cannot find leftovers of an earlier phonebook.
    m_company.clear();
    m_generatedTotal = total;
    m_companyGenerator = std::move(generator);
    m_hasPhonebooks = true;
}

void TestServer::setPrivatePhonebook(const QString &user, const QList<PhonebookRecord> &entries)
{
    // Replaces what the user had before. The key is the name that requests give as the phonebook's
    // name.
    m_private.insert(user, entries);
    m_hasPhonebooks = true;
}

int TestServer::companySize() const
{
    return m_companyGenerator ? m_generatedTotal : int(m_company.size());
}

// The row must lie between 0 and companySize() - 1. A generator runs anew on each call, so it has
// to give the same record for the same row, or pages and copies by id would disagree.
TestServer::PhonebookRecord TestServer::companyRow(int row) const
{
    return m_companyGenerator ? m_companyGenerator(row) : m_company.at(row);
}

bool TestServer::loadPhonebooks(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // Each array element is written back to JSON text because fromJson reads bytes. The first
    // record that fails ends the parse, with `error` passed on to fromJson.
    auto parse = [error](const QJsonArray &array, QList<Record> &out) {
        for (const QJsonValue &value : array) {
            Record record;
            const QByteArray json = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
            if (!vx::proto::fromJson(json, &record, error))
                return false;
            out.append(record);
        }
        return true;
    };
    // Parsed in full before it is set, so a bad company record leaves the present phonebooks
    // untouched. A missing "company" key sets an empty company phonebook.
    QList<Record> company;
    if (!parse(root.value(QStringLiteral("company")).toArray(), company))
        return false;
    setCompanyPhonebook(company);
    const QJsonObject privates = root.value(QStringLiteral("private")).toObject();
    // Private phonebooks are set one user at a time: when one fails, the company phonebook and the
    // users before it are already in place.
    for (auto it = privates.begin(); it != privates.end(); ++it) {
        QList<Record> entries;
        if (!parse(it.value().toArray(), entries))
            return false;
        setPrivatePhonebook(it.key(), entries);
    }
    return true;
}

// A negative count releases everything, and a count above the number held is cut to it. With A, B
// and C held, newestFirst and count 2 send C, then B, and keep A.
void TestServer::releasePhonebookAnswers(bool newestFirst, int count)
{
    // The rest stay held, in the order they came.
    const qsizetype released =
            count < 0 ? m_heldPhonebookAnswers.size() : qMin(qsizetype(count), m_heldPhonebookAnswers.size());
    // The number was fixed before the loop, since each take shortens the list it was measured
    // from.
    for (qsizetype i = 0; i < released; ++i) {
        const auto [socket, reply] =
                newestFirst ? m_heldPhonebookAnswers.takeLast() : m_heldPhonebookAnswers.takeFirst();
        send(socket, reply);
    }
}

std::optional<ServerMessage> TestServer::answerPhonebook(const ClientMessage &msg)
{
    // Both parts are needed: an "identity" record without a phonebook name is treated as a company
    // entry.
    auto isPrivate = [](const Record &record) {
        return record.phonebooktype() == "identity" && !record.phonebookname().empty();
    };
    // Stores a created or changed entry; the stored record answers.
    auto store = [this, isPrivate](Record record, const std::string &eventType) -> ServerMessage {
        const bool priv = isPrivate(record);
        // Generated rows are made on request and have no place to store a change. Private entries
        // can still be written.
        if (!priv && m_companyGenerator)
            return failure(QStringLiteral("The company phonebook is read-only"));
        // The index operator creates an empty phonebook for a user who has none, so a first entry
        // needs no preparation.
        QList<Record> &list = priv ? m_private[QString::fromStdString(record.phonebookname())] : m_company;
        // The event type is the command, not part of the entry. `record` is a copy, while
        // `eventType` still refers to the string in the client's message, so clearing does not
        // affect the test below.
        record.clear_eventtype();
        if (eventType == "CREATE") {
            if (record.type().empty())
                record.set_type("028phonebook");
            // Whatever id the client sent is replaced by the server's next one.
            record.set_id(m_nextPhonebookId++);
            list.append(record);
            return entryAnswer(record);
        }
        // Any event type but "CREATE" is a change. The id must exist in the phonebook that the
        // record itself names; the others are not searched.
        Record *stored = findById(list, record.id());
        if (!stored)
            return failure(QStringLiteral("Phonebook entry %1 not found").arg(record.id()));
        // The entry keeps its stored type; all else is replaced as a whole, so a field the client
        // left out ends up empty.
        record.set_type(stored->type());
        *stored = record;
        return entryAnswer(record);
    };

    // This first switch decides what counts as a phonebook command; nullopt means the message is
    // none. A new command must be added here as well as in the switch below, or it never gets
    // there.
    switch (msg.msg_case()) {
    case ClientMessage::kGetPhonebookRequest:
    case ClientMessage::kPhonebookEntry:
    case ClientMessage::kPhonebookEntryForPhonecall:
    case ClientMessage::kCopyPhonebookEntry:
    case ClientMessage::kMovePhonebookEntry:
    case ClientMessage::kFindPhonebookEntry:
        // The empty message differs from nullopt: the command was recognised but has no answer.
        // Returning here also means that a silenced command changes nothing.
        if (m_phonebookSilent)
            return ServerMessage();
        break;
    default:
        return std::nullopt;
    }

    switch (msg.msg_case()) {
    case ClientMessage::kFindPhonebookEntry: {
        // One entry by id from the stored company phonebook or any private
        // phonebook; an unknown id is refused.
        const int id = msg.findphonebookentry().phonebookentryid();
        // The company comes first, so its entry wins if a private one has the same id.
        // std::as_const keeps the loop from detaching the shared list.
        for (const Record &record : std::as_const(m_company)) {
            if (record.id() == id)
                return entryAnswer(record);
        }
        for (const QList<Record> &entries : std::as_const(m_private)) {
            for (const Record &record : entries) {
                if (record.id() == id)
                    return entryAnswer(record);
            }
        }
        return failure(QStringLiteral("Phonebook entry %1 not found").arg(id));
    }
    case ClientMessage::kGetPhonebookRequest: {
        const auto &request = msg.getphonebookrequest();
        const QString type = QString::fromStdString(request.type());
        const QString user = QString::fromStdString(request.name());
        if (type == QLatin1String("all")) {
            const QString query = QString::fromStdString(request.query());
            QList<Record> hits;
            const int total = companySize();
            for (int i = 0; i < total; ++i) {
                const Record record = companyRow(i);
                if (matches(record, query))
                    hits.append(record);
            }
            // Private hits follow the company's without sorting, so a letter jump finds the first
            // match in that joined order. value() gives an empty list for an unknown user and,
            // unlike the index operator, adds none.
            hits.append(searchHits(m_private.value(user), query));
            return page(
                    int(hits.size()), [&hits](int i) { return hits.at(i); }, request);
        }
        if (type == QLatin1String("identity")) {
            const QList<Record> entries = searchHits(m_private.value(user), QString::fromStdString(request.query()));
            return page(
                    int(entries.size()), [&entries](int i) { return entries.at(i); }, request);
        }
        // Types other than "all" and "identity" mean the company phonebook. With a query every row
        // must be built, since the total is the number of hits.
        if (!request.query().empty()) {
            QList<Record> company;
            for (int i = 0, total = companySize(); i < total; ++i)
                company.append(companyRow(i));
            const QList<Record> hits = searchHits(company, QString::fromStdString(request.query()));
            return page(
                    int(hits.size()), [&hits](int i) { return hits.at(i); }, request);
        }
        // Without a query or letter only the rows of the page are built: limit 50 on a generated
        // phonebook of 100000 rows runs the generator 50 times.
        return page(
                companySize(), [this](int i) { return companyRow(i); }, request);
    }
    case ClientMessage::kPhonebookEntry: {
        const Record &record = msg.phonebookentry();
        if (record.eventtype() != "DELETE")
            return store(record, record.eventtype());
        // As in `store`, the record's own type and name choose the phonebook, so a delete must
        // carry them along with the id.
        QList<Record> &list = isPrivate(record) ? m_private[QString::fromStdString(record.phonebookname())] : m_company;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).id() == record.id()) {
                list.removeAt(i);
                ServerMessage reply;
                reply.mutable_success()->set_message("deleted");
                return reply;
            }
        }
        return failure(QStringLiteral("Phonebook entry %1 not found").arg(record.id()));
    }
    case ClientMessage::kPhonebookEntryForPhonecall: {
        const Record &record = msg.phonebookentryforphonecall().phonebookentry();
        return store(record, record.eventtype());
    }
    case ClientMessage::kCopyPhonebookEntry: {
        const auto &copy = msg.copyphonebookentry();
        const int total = companySize();
        for (int i = 0; i < total; ++i) {
            Record record = companyRow(i);
            if (record.id() != copy.phonebookentryid())
                continue;
            // The copy gets an id of its own, so later changes to it leave the company entry
            // alone. Reading through companyRow lets generated rows be copied too.
            record.set_id(m_nextPhonebookId++);
            record.set_phonebooktype(copy.targettype());
            record.set_phonebookname(copy.targetname());
            m_private[QString::fromStdString(copy.targetname())].append(record);
            return entryAnswer(record);
        }
        return failure(QStringLiteral("Phonebook entry %1 not found").arg(copy.phonebookentryid()));
    }
    case ClientMessage::kMovePhonebookEntry: {
        const auto &move = msg.movephonebookentry();
        QList<Record> &source = m_private[QString::fromStdString(move.sourcename())];
        for (qsizetype i = 0; i < source.size(); ++i) {
            if (source.at(i).id() != move.phonebookentryid())
                continue;
            // Taken out by value, because the entry in the list is gone after this; the id stays
            // the same through the move.
            Record record = source.takeAt(i);
            // With these two fields empty isPrivate is false, so later changes and deletes look
            // for the entry in the company phonebook.
            record.clear_phonebooktype();
            record.clear_phonebookname();
            if (!m_companyGenerator)
                m_company.append(record);
            return entryAnswer(record);
        }
        return failure(QStringLiteral("Phonebook entry %1 not found").arg(move.phonebookentryid()));
    }
    default:
        return std::nullopt;
    }
}

} // namespace vxtest
