/*
 * Keeps the filter of a journal list and turns changes to it into a requery. The setters write to
 * m_options and emit filterOptionsChanged, which restarts a single-shot timer, so a burst of
 * changes ends in one refresh. Direction, outcome and type are each held twice, as an index and as
 * a pair of flags; setIndex and setPairFlag keep the two forms in step, so neither form should be
 * written alone.
 */
#include "data/journal/abstractsqljournal.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlRecord>

#include "data/account.h"
#include "data/journal/journalentry.h"
#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcAbstractSqlJournal, "data.AbstractSqlJournal")

namespace data::ui {

AbstractSqlJournal::AbstractSqlJournal(Account *account) : PagedQueryModel(account), m_account(account)
{
    // Starting from false makes a first setShowAll(true) count as a change, so that it switches on
    // the single kinds as well.
    m_options.showAll = false;
    m_options.showIncoming = false;
    m_options.showOutgoing = false;
    m_options.showMissed = false;
    m_options.showAccepted = false;
    m_options.showInternal = false;
    m_options.showExternal = false;
    m_options.showSystemCalls = false;
    m_options.showAllTeamCalls = false;
    m_invalidationTimer.setSingleShot(true);
    m_invalidationTimer.setInterval(100);
    connect(this, &AbstractSqlJournal::filterOptionsChanged, this, &AbstractSqlJournal::restartInvalidationTimer);
    connect(&m_invalidationTimer, &QTimer::timeout, this, [this] { refresh(true); });
}

AbstractSqlJournal::~AbstractSqlJournal() = default;

QVariant AbstractSqlJournal::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return QVariant::fromValue(JournalEntryQmlProxy());
    switch (role) {
    case JournalEntryRole:
        // Reading this role has an effect beyond the model: fromRecord announces the entry it
        // builds through JournalEntryFromRecordNotifier.
        return QVariant::fromValue(
                JournalEntryQmlProxy(JournalEntry::fromRecord(record(index.row()), m_columns.get(), m_account)));
    case DateRole:
        // The day in local time. A row without a usable time falls back to 0 and so gets the day
        // of the epoch.
        return QDateTime::fromSecsSinceEpoch(util::integerOf<qint64>(record(index.row()).value(QStringLiteral("time")),
                                                                     0, util::Fraction::Truncate))
                .date();
    default:
        return PagedQueryModel::data(index, role);
    }
}

QHash<int, QByteArray> AbstractSqlJournal::roleNames() const
{
    return {{JournalEntryRole, "journalEntry"}, {DateRole, "date"}};
}

void AbstractSqlJournal::initFilter()
{
    m_options.filter.clear();
    m_options.showAll = true;
    m_options.showIncoming = true;
    m_options.showOutgoing = true;
    m_options.showMissed = true;
    m_options.showAccepted = true;
    m_options.showInternal = true;
    m_options.showExternal = true;
    m_options.showCompletedElsewhere = true;
    m_options.showVoicemails = true;
    m_options.showTransfered = true;
    m_options.showSystemCalls = true;
    m_options.showWhatsAppMessages = true;
    m_options.showAllTeamCalls = true;
    m_options.showFaxes = true;
    m_options.excludedTeams.clear();
    // With every flag on each index becomes 2.
    setOutcomeIndex(2);
    setDirectionIndex(2);
    setTypeIndex(2);
    // The flags above are written without a signal, and the index setters stay silent if the
    // indexes are 2 already, so the requery is started by hand.
    restartInvalidationTimer();
}

// Index 0 shows only the first kind of the pair, 1 only the second and 2 both. For Direction, 0 is
// incoming only and 1 is outgoing only. The index is not checked; another value also switches both
// kinds on.
void AbstractSqlJournal::setIndex(Pair pair, int index)
{
    int *stored = pair == Direction ? &m_directionIndex : pair == Outcome ? &m_outcomeIndex : &m_typeIndex;
    bool *first = pair == Direction ? &m_options.showIncoming
                  : pair == Outcome ? &m_options.showAccepted
                                    : &m_options.showInternal;
    bool *second = pair == Direction ? &m_options.showOutgoing
                   : pair == Outcome ? &m_options.showMissed
                                     : &m_options.showExternal;
    if (*stored == index)
        return;
    *stored = index;
    *first = index != 1;
    *second = index != 0;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setPairFlag(Pair pair, bool isFirst, bool show)
{
    bool *first = pair == Direction ? &m_options.showIncoming
                  : pair == Outcome ? &m_options.showAccepted
                                    : &m_options.showInternal;
    bool *second = pair == Direction ? &m_options.showOutgoing
                   : pair == Outcome ? &m_options.showMissed
                                     : &m_options.showExternal;
    bool *flag = isFirst ? first : second;
    if (*flag == show)
        return;
    *flag = show;
    // Both flags off also maps to 2. With index 0 only incoming is on; setShowIncoming(false)
    // leaves neither, the index becomes 2, and setIndex then switches both on.
    const int index = *second ? (*first ? 2 : 1) : (*first ? 0 : 2);
    setIndex(pair, index);
    // Needed where setIndex finds its index unchanged and stays silent: after construction the
    // index is 0 with both flags off, and setShowIncoming(true) gives 0 again. In the other cases
    // this second signal just restarts the timer.
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setDirectionIndex(int index)
{
    setIndex(Direction, index);
}
void AbstractSqlJournal::setOutcomeIndex(int index)
{
    setIndex(Outcome, index);
}
void AbstractSqlJournal::setTypeIndex(int index)
{
    setIndex(Type, index);
}
void AbstractSqlJournal::setShowIncoming(bool show)
{
    setPairFlag(Direction, true, show);
}
void AbstractSqlJournal::setShowOutgoing(bool show)
{
    setPairFlag(Direction, false, show);
}
void AbstractSqlJournal::setShowAccepted(bool show)
{
    setPairFlag(Outcome, true, show);
}
void AbstractSqlJournal::setShowMissed(bool show)
{
    setPairFlag(Outcome, false, show);
}
void AbstractSqlJournal::setShowInternal(bool show)
{
    setPairFlag(Type, true, show);
}
void AbstractSqlJournal::setShowExternal(bool show)
{
    setPairFlag(Type, false, show);
}

// The argument is ignored, here and in the next three setters. They signal on every call, so even
// a call that changes nothing leads to a requery.
void AbstractSqlJournal::setShowCompletedElsewhere(bool)
{
    m_options.showCompletedElsewhere = true;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setShowVoicemails(bool)
{
    m_options.showVoicemails = true;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setShowTransfered(bool)
{
    m_options.showTransfered = true;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setShowFaxes(bool)
{
    m_options.showFaxes = true;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setShowSystemCalls(bool show)
{
    if (m_options.showSystemCalls == show)
        return;
    m_options.showSystemCalls = show;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setShowWhatsAppMessages(bool show)
{
    if (m_options.showWhatsAppMessages == show)
        return;
    m_options.showWhatsAppMessages = show;
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setShowAllTeamCalls(bool show)
{
    qCDebug(lcAbstractSqlJournal).noquote().nospace()
            << "AbstractSqlJournal::setShowAllTeamCalls(const bool showAllTeamsCalls = \"" << (show ? "true" : "false")
            << "\")";
    if (m_options.showAllTeamCalls == show)
        return;
    m_options.showAllTeamCalls = show;
    // Goes out ahead of filterOptionsChanged, so a directly connected listener has run before the
    // filter change is announced.
    if (show)
        emit showAllTeams();
    emit filterOptionsChanged();
}

void AbstractSqlJournal::setFilter(const QString &filter)
{
    if (m_options.filter == filter)
        return;
    m_options.filter = filter;
    emit filterOptionsChanged();
    // filterOptionsChanged drives the requery; the filter property notifies through filterChanged,
    // so both are needed.
    emit filterChanged();
}

void AbstractSqlJournal::setShowAll(bool show)
{
    if (m_options.showAll == show)
        return;
    m_options.showAll = show;
    // Switching off leaves the single kinds as they are.
    if (show) {
        showEveryKind();
    }
    emit filterOptionsChanged();
}

// Uses the setters and not the fields, so that the pair indexes follow. The many signals still
// lead to one refresh, as each only restarts the timer.
void AbstractSqlJournal::showEveryKind()
{
    setShowIncoming(true);
    setShowOutgoing(true);
    setShowMissed(true);
    setShowAccepted(true);
    setShowInternal(true);
    setShowExternal(true);
    setShowCompletedElsewhere(true);
    setShowVoicemails(true);
    setShowTransfered(true);
    setShowSystemCalls(true);
    setShowWhatsAppMessages(true);
    setShowFaxes(true);
}

void AbstractSqlJournal::resetFilter()
{
    // A virtual call: a derived journal with its own setShowAll decides what a reset covers.
    setShowAll(true);
}

void AbstractSqlJournal::refresh(bool resetUI)
{
    // Must come first, so that a directly connected listener can replace the query before the
    // count and the change are announced.
    emit resetQuery();
    emit countChanged();
    emit queryChanged(resetUI);
}

void AbstractSqlJournal::restartInvalidationTimer()
{
    // Starting a running timer begins its interval anew, so the refresh comes 100 ms after the
    // last change, not after the first.
    m_invalidationTimer.start();
}

} // namespace data::ui
