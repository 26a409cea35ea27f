#pragma once

#include <QString>
#include <QStringList>

namespace data::ui {

// The filter of a journal list, copied out of its model and handed to the
// journal service and store. Every flag on selects the entries it names;
// `showAll` switches every flag on at once.
struct JournalFilterOptions
{
    QString filter;
    QString teamName;
    bool showAll = true;
    bool showIncoming = true;
    bool showOutgoing = true;
    bool showMissed = true;
    bool showAccepted = true;
    bool showInternal = true;
    bool showExternal = true;
    bool showCompletedElsewhere = true;
    bool showVoicemails = true;
    bool showTransfered = true;
    bool showSystemCalls = true;
    bool showWhatsAppMessages = true;
    bool showAllTeamCalls = true;
    bool showFaxes = true;
    QStringList excludedTeams;
};

} // namespace data::ui
