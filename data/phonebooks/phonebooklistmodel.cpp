/*
 * Serves phonebook entries to the views in two ways. The base model holds a complete list and
 * indexes it by phone number in setEntries(). The windowed model reports the size of the whole
 * listing as its row count but holds one page; reading a row outside that page returns an empty
 * wrapper and, in the ready state, signals for the page to be fetched. The answer arrives through
 * setWindow(), which adjusts the row count and refreshes the held rows. A follow flag decides
 * whether the new page also moves the view's scroll position.
 */
#include "data/phonebooks/phonebooklistmodel.h"

#include <QLocale>
#include <QLoggingCategory>

#include "util/phonenumberutil.h"

namespace data {

Q_LOGGING_CATEGORY(lcVesmorPhonebookListModel, "data.VesmorPhonebookListModel")

AbstractPhonebookListModel::AbstractPhonebookListModel(QObject *parent) : QAbstractListModel(parent) {}

AbstractPhonebookListModel::~AbstractPhonebookListModel() = default;

int AbstractPhonebookListModel::rowCount(const QModelIndex &) const
{
    return int(m_entries.size());
}

QVariant AbstractPhonebookListModel::emptyEntry()
{
    // A wrapper without an entry lets a delegate read its item as null instead of meeting an
    // undefined value.
    return QVariant::fromValue(PhonebookEntryQmlProxy());
}

QString AbstractPhonebookListModel::firstLetterOf(const QString &fullName)
{
    if (fullName.isEmpty())
        return QStringLiteral(" ");
    return QString(fullName.at(0)).toUpper();
}

QVariant AbstractPhonebookListModel::entryData(const PhonebookEntryPtr &entry, int role) const
{
    if (!entry)
        return emptyEntry();
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(PhonebookEntryQmlProxy(entry));
    case FirstLetterRole:
        return firstLetterOf(entry->fullName());
    default:
        return emptyEntry();
    }
}

QVariant AbstractPhonebookListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rowCount())
        return emptyEntry();
    return entryData(m_entries.at(row), role);
}

QHash<int, QByteArray> AbstractPhonebookListModel::roleNames() const
{
    return {{ItemRole, "item"}, {FirstLetterRole, "firstLetter"}};
}

void AbstractPhonebookListModel::setState(PhonebookState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void AbstractPhonebookListModel::setEntries(const QList<PhonebookEntryPtr> &entries)
{
    const QLocale locale = QLocale::system();
    // The old rows are removed in a step of their own, completed before the insertion below
    // begins.
    clear();
    if (!entries.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(entries.size()) - 1);
        for (const PhonebookEntryPtr &entry : entries) {
            if (entry) {
                // The connection lives as long as the entry that sends the signal. Capturing a
                // strong pointer would make the entry keep itself alive, so the lambda holds a
                // weak one.
                const QWeakPointer<PhonebookEntry> weak = entry;
                connect(entry.data(), &PhonebookEntry::doSelect, this, [this, weak] {
                    if (const PhonebookEntryPtr strong = weak.toStrongRef())
                        emit selectedEntryChanged(strong);
                });
                for (const QString &number : entry->phoneNumbers()) {
                    const QString key = util::PhoneNumberUtil::normalize(number);
                    if (key.isEmpty())
                        continue;
                    // The map allows several entries under one key, so people who share a number
                    // are all kept.
                    m_numberIndex.insert(key, entry);
                    // The local form becomes a second key when it differs from the normalized one,
                    // so that either spelling finds the entry.
                    const QString local = util::PhoneNumberUtil::toLocalNumber(key, locale);
                    if (!local.isEmpty() && local != key)
                        m_numberIndex.insert(local, entry);
                }
            }
            // A null entry still takes its row, because the range announced above counts it.
            m_entries.append(entry);
        }
        endInsertRows();
    }
    emit entriesChanged();
}

void AbstractPhonebookListModel::clear()
{
    // Without rows the range below would run from 0 to -1, which is not a valid removal.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_entries.clear();
    // The index holds shared pointers as well; left filled, it would keep the removed entries
    // alive.
    m_numberIndex.clear();
    endRemoveRows();
}

VesmorPhonebookListModel::VesmorPhonebookListModel(QObject *parent) : AbstractPhonebookListModel(parent)
{
    // A page requested because a view read a missing row must not move that view, so following is
    // switched off. A request for a position or a letter is a deliberate jump and switches it on
    // again.
    connect(this, &VesmorPhonebookListModel::indexOutOfCachedRange, this, [this] { m_followScroll = false; });
    connect(this, &AbstractPhonebookListModel::doFetchFromPosition, this, [this] { m_followScroll = true; });
    connect(this, &AbstractPhonebookListModel::doFetchFromLetter, this, [this] { m_followScroll = true; });
}

VesmorPhonebookListModel::~VesmorPhonebookListModel() = default;

int VesmorPhonebookListModel::rowCount(const QModelIndex &) const
{
    return m_window.total;
}

int VesmorPhonebookListModel::lastHeldRow() const
{
    const int last = m_window.offset + m_window.limit - 1;
    return m_window.total < last ? m_window.total - 1 : last;
}

QVariant VesmorPhonebookListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_window.total)
        return emptyEntry();
    const int last = lastHeldRow();
    // The last test covers a page that brought fewer entries than its limit.
    if (row < m_window.offset || row > last || row - m_window.offset >= m_entries.size()) {
        // While a fetch is marked as running, a miss stays silent; otherwise each row painted
        // meanwhile would ask for a page again.
        if (state() == PhonebookIsReady) {
            qCWarning(lcVesmorPhonebookListModel)
                    << "index out of range" << row << "cached position" << m_window.offset << last;
            // The signal handlers change only the follow flag and start a
            // request; the model's rows stay as they are during this read.
            emit const_cast<VesmorPhonebookListModel *>(this)->indexOutOfCachedRange(row);
        }
        return emptyEntry();
    }
    // Rows count from the start of the listing, entries from the start of the page: with offset
    // 40, row 45 is entry 5.
    return entryData(m_entries.at(row - m_window.offset), role);
}

void VesmorPhonebookListModel::setScrollPosition(int position)
{
    qCDebug(lcVesmorPhonebookListModel) << "set scroll position " << position;
    m_window.scrollPosition = position;
    emit scrollPositionChanged();
}

void VesmorPhonebookListModel::applyWindow(const PhonebookWindow &window)
{
    const int before = m_window.total;
    const int after = window.total;
    // Only the difference in size is announced. Going from 100 to 103 rows inserts rows 0 to 2,
    // going from 100 to 98 removes rows 0 and 1. The window is assigned between the begin and end
    // calls because rowCount() reads its total, which must change exactly there.
    if (after > before) {
        beginInsertRows(QModelIndex(), 0, after - before - 1);
        m_window = window;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), 0, before - after - 1);
        m_window = window;
        endRemoveRows();
    } else {
        m_window = window;
    }
}

void VesmorPhonebookListModel::setWindow(const QList<PhonebookEntryPtr> &entries, const PhonebookWindow &window)
{
    // The entries must be in place before applyWindow() ends its row change, since views may read
    // rows at that moment.
    m_entries = entries;
    applyWindow(window);
    if (m_followScroll)
        emit scrollPositionChanged();
    const int last = lastHeldRow();
    // The size change says nothing about content, so the held rows are reported as changed, also
    // when the total stayed equal. An empty listing or a limit of 0 leaves no rows to report.
    if (m_window.total > 0 && last >= m_window.offset)
        emit dataChanged(index(m_window.offset), index(last));
    emit entriesChanged();
}

void VesmorPhonebookListModel::clear()
{
    // With no rows there is no removal to announce, yet leftover entries, offset and scroll
    // position are still reset.
    if (m_window.total <= 0) {
        m_entries.clear();
        m_numberIndex.clear();
        m_window = PhonebookWindow();
        return;
    }
    // The range spans the whole listing, not just the held page, to match what rowCount() has
    // reported.
    beginRemoveRows(QModelIndex(), 0, m_window.total - 1);
    m_entries.clear();
    m_numberIndex.clear();
    m_window = PhonebookWindow();
    endRemoveRows();
}

} // namespace data
