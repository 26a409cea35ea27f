/*
 * Filters the journal of a single team with a fixed table of flags. Each filterOptionsChanged
 * makes the handler read all flags in the table, derive show-all from them and emit them as one
 * JSON object through saveToDb. loadFilterOptions feeds such an object back through the setters.
 */
#include "data/journal/teamsqljournal.h"

#include <QJsonObject>

namespace data::ui {

namespace {

// Loading, saving and show-all all follow this table, so a flag outside it, such as showFaxes,
// neither gets stored here nor affects show-all.
const AbstractSqlJournal::FilterFlag TeamJournalFlags[] = {
        {"showMissed", &AbstractSqlJournal::showMissed, &AbstractSqlJournal::setShowMissed},
        {"showAccepted", &AbstractSqlJournal::showAccepted, &AbstractSqlJournal::setShowAccepted},
        {"showIncoming", &AbstractSqlJournal::showIncoming, &AbstractSqlJournal::setShowIncoming},
        {"showOutgoing", &AbstractSqlJournal::showOutgoing, &AbstractSqlJournal::setShowOutgoing},
        {"showInternal", &AbstractSqlJournal::showInternal, &AbstractSqlJournal::setShowInternal},
        {"showExternal", &AbstractSqlJournal::showExternal, &AbstractSqlJournal::setShowExternal},
        {"showSystemCalls", &AbstractSqlJournal::showSystemCalls, &AbstractSqlJournal::setShowSystemCalls},
        {"showWhatsAppMessages", &AbstractSqlJournal::showWhatsAppMessages,
         &AbstractSqlJournal::setShowWhatsAppMessages},
};

} // namespace

TeamSqlJournal::TeamSqlJournal(Account *account) : AbstractSqlJournal(account)
{
    initFilter();
    connect(this, &AbstractSqlJournal::filterOptionsChanged, this, &TeamSqlJournal::onFilterOptionsChanged);
}

TeamSqlJournal::~TeamSqlJournal() = default;

void TeamSqlJournal::setTeamName(const QString &teamName)
{
    // Selecting the same team again sends no teamNameChanged.
    if (this->teamName() == teamName)
        return;
    AbstractSqlJournal::setTeamName(teamName);
    emit teamNameChanged();
}

void TeamSqlJournal::loadFilterOptions(const QJsonObject &object)
{
    for (const FilterFlag &flag : TeamJournalFlags) {
        // A missing key yields an undefined value, which is not a boolean, so that flag keeps its
        // current setting.
        const QJsonValue value = object.value(QLatin1String(flag.key));
        if (value.isBool())
            (this->*flag.set)(value.toBool());
    }
}

void TeamSqlJournal::onFilterOptionsChanged()
{
    bool all = true;
    QJsonObject object;
    for (const FilterFlag &flag : TeamJournalFlags) {
        const bool value = (this->*flag.get)();
        all = all && value;
        object.insert(QLatin1String(flag.key), value);
    }
    // One flag that is off, say showMissed, makes this false.
    setShowAllValue(all);
    emit saveToDb(object);
}

} // namespace data::ui
