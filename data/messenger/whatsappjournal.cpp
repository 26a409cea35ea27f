/*
 * Serves the rows of a messenger query to QML, as a wrapped entry or as a date label. Entries are
 * built anew on each request and not cached here, so two requests for one row give separate
 * objects.
 */
#include "data/messenger/whatsappjournal.h"

#include <QLocale>
#include <QSqlRecord>

#include "data/account.h"
#include "data/messenger/whatsappentry.h"
#include "util/numbers.h"

namespace data::ui {

WhatsappJournal::WhatsappJournal(Account *account) : PagedQueryModel(account), m_account(account) {}

QHash<int, QByteArray> WhatsappJournal::roleNames() const
{
    return {{EntryRole, QByteArrayLiteral("whatsappEntryProxy")}, {TimeRole, QByteArrayLiteral("time")}};
}

QVariant WhatsappJournal::data(const QModelIndex &index, int role) const
{
    // A row out of range gets an empty wrapper for every role, the time role included.
    if (index.row() < 0 || index.row() >= rowCount())
        return QVariant::fromValue(WhatsappEntryQmlProxy());
    switch (role) {
    case EntryRole:
        // The column positions come from m_columns, which spares a look-up by name for each row.
        return QVariant::fromValue(
                WhatsappEntryQmlProxy(WhatsappEntry::fromRecord(record(index.row()), m_columns.get(), m_account)));
    case TimeRole: {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(util::integerOf<qint64>(
                record(index.row()).value(QStringLiteral("time")), 0, util::Fraction::Truncate));
        // Compares calendar days in local time, so a message from 23:59 yesterday already shows
        // its date.
        if (time.date().daysTo(QDate::currentDate()) == 0)
            return tr("Today");
        return QLocale().toString(time.date(), QLocale::ShortFormat);
    }
    default:
        return PagedQueryModel::data(index, role);
    }
}

} // namespace data::ui
