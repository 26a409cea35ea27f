/*
 * Keeps the global journal's filter consistent and passes it on as JSON. Changes to a team switch,
 * to all teams or to the show-all flag end in filterOptionsChanged. Its handler recomputes the two
 * summary flags from the team rows and the flag table, collects the excluded teams and emits the
 * whole filter through saveToDb. loadFilterOptions goes the other way and applies such an object
 * key by key.
 */
#include "data/journal/sqljournal.h"

#include <QLoggingCategory>

#include "data/journal/journalfiltermodel.h"
#include "data/resource.h"

Q_LOGGING_CATEGORY(lcSqlJournal, "data.SqlJournal")

namespace data::ui {

namespace {

// Loading, saving and the show-all calculation all walk this table, so a flag added here takes
// part in all three. showAllTeamCalls is absent because it is derived from the team rows.
const AbstractSqlJournal::FilterFlag JournalFlags[] = {
        {"showMissed", &AbstractSqlJournal::showMissed, &AbstractSqlJournal::setShowMissed},
        {"showAccepted", &AbstractSqlJournal::showAccepted, &AbstractSqlJournal::setShowAccepted},
        {"showIncoming", &AbstractSqlJournal::showIncoming, &AbstractSqlJournal::setShowIncoming},
        {"showOutgoing", &AbstractSqlJournal::showOutgoing, &AbstractSqlJournal::setShowOutgoing},
        {"showInternal", &AbstractSqlJournal::showInternal, &AbstractSqlJournal::setShowInternal},
        {"showExternal", &AbstractSqlJournal::showExternal, &AbstractSqlJournal::setShowExternal},
        {"showVoicemails", &AbstractSqlJournal::showVoicemails, &AbstractSqlJournal::setShowVoicemails},
        {"showTransfered", &AbstractSqlJournal::showTransfered, &AbstractSqlJournal::setShowTransfered},
        {"showSystemCalls", &AbstractSqlJournal::showSystemCalls, &AbstractSqlJournal::setShowSystemCalls},
        {"showWhatsAppMessages", &AbstractSqlJournal::showWhatsAppMessages,
         &AbstractSqlJournal::setShowWhatsAppMessages},
        {"showCompletedElsewhere", &AbstractSqlJournal::showCompletedElsewhere,
         &AbstractSqlJournal::setShowCompletedElsewhere},
        {"showFaxes", &AbstractSqlJournal::showFaxes, &AbstractSqlJournal::setShowFaxes},
};

} // namespace

SqlJournal::SqlJournal(Account *account) : AbstractSqlJournal(account)
{
    initFilter();
    // The model has to exist before the two connections below, as both handlers dereference it.
    m_filterModel = new JournalFilterModel(account);
    connect(this, &AbstractSqlJournal::showAllTeams, this, &SqlJournal::checkAllTeams);
    connect(this, &AbstractSqlJournal::filterOptionsChanged, this, &SqlJournal::onFilterOptionsChanged);
}

SqlJournal::~SqlJournal()
{
    // If the account has already deleted the model as its child, the QPointer is null and this
    // delete does nothing.
    delete m_filterModel;
}

JournalFilterModel *SqlJournal::journalFilterModel() const
{
    return m_filterModel;
}

void SqlJournal::updateTeamEntry(const QString &name, bool checked)
{
    qCDebug(lcSqlJournal).noquote().nospace() << "SqlJournal::updateTeamEntry(const QString &name = \"" << name
                                              << "\", const bool checked = \"" << (checked ? "true" : "false") << "\")";
    m_filterModel->setChecked(name, checked);
    // Unchecking one team is enough to disprove the summary flag, but checking one proves nothing
    // about the others; onFilterOptionsChanged works that out from all rows.
    if (!checked)
        setShowAllTeamCalls(false);
    emit filterOptionsChanged();
}

void SqlJournal::setShowAll(bool show)
{
    // This test also ends a recursion: onFilterOptionsChanged calls setShowAll, which emits
    // filterOptionsChanged again, and the nested run stops here once the value agrees.
    if (showAll() == show)
        return;
    setShowAllValue(show);
    if (show) {
        checkAllTeams();
        showEveryKind();
    }
    emit filterOptionsChanged();
}

void SqlJournal::loadFilterOptions(const QJsonObject &object)
{
    qCDebug(lcSqlJournal) << "Init global filter options";
    const QStringList keys = object.keys();
    for (const QString &key : keys) {
        // A stored value that is not a boolean counts as false.
        const bool value = object.value(key).toBool(false);
        if (resource::isQueue(key)) {
            // A queue without a row is passed over, so the model must be filled before the options
            // are loaded. The loop runs over a copy of the rows, which updateTeamEntry cannot
            // disturb.
            for (const auto &row : m_filterModel->teams()) {
                if (row.team->name() == key) {
                    qCDebug(lcSqlJournal) << "Init team filter options in global journal for team" << key
                                          << "with value" << (value ? "true" : "false");
                    updateTeamEntry(key, value);
                    break;
                }
            }
            continue;
        }
        for (const FilterFlag &flag : JournalFlags) {
            if (key == QLatin1String(flag.key)) {
                (this->*flag.set)(value);
                break;
            }
        }
    }
}

void SqlJournal::checkAllTeams()
{
    m_filterModel->checkAll();
    emit filterOptionsChanged();
}

void SqlJournal::onFilterOptionsChanged()
{
    const auto rows = m_filterModel->teams();
    // With no teams at all this stays true, so an empty team list does not hold back show-all.
    bool allChecked = true;
    for (const auto &row : rows)
        allChecked = allChecked && row.checked;
    setShowAllTeamCalls(allChecked);

    bool all = showAllTeamCalls();
    for (const FilterFlag &flag : JournalFlags)
        all = all && (this->*flag.get)();
    setShowAll(all);

    QJsonObject object;
    for (const FilterFlag &flag : JournalFlags)
        object.insert(QLatin1String(flag.key), (this->*flag.get)());
    QStringList excluded;
    for (const auto &row : m_filterModel->teams()) {
        if (!row.checked)
            excluded.append(row.team->name());
        // Team names and flag keys share one object; loadFilterOptions tells them apart with
        // isQueue. With one of three teams unchecked, that name is stored as false and is the sole
        // excluded team.
        object.insert(row.team->name(), row.checked);
    }
    setExcludedTeams(excluded);
    emit saveToDb(object);
}

} // namespace data::ui
