#pragma once

#include <QString>
#include <QStringList>

// What a call-history list shows: its search text, its team and its filter switches. The list models
// fill it; the journal and WhatsApp stores build their statements from it.
struct AbstractFilterOptions
{
    QString filter;
    // A team's journal: that team's resource name ("queues/queue-N"); empty for the user's own.
    QString teamName;
    bool showAll = false;
    bool showIncoming = false;
    bool showOutgoing = false;
    bool showMissed = false;
    bool showAccepted = false;
    bool showInternal = false;
    bool showExternal = false;
    bool showCompletedElsewhere = true;
    bool showVoicemails = true;
    bool showTransfered = true;
    bool showSystemCalls = false;
    bool showWhatsAppMessages = true;
    bool showAllTeamCalls = false;
    bool showFaxes = true;
    // Teams unchecked in the user's journal.
    QStringList excludedTeams;

    bool operator==(const AbstractFilterOptions& other) const = default;

    // The user's own list with no search and nothing switched off: it shows the whole history.
    bool showsEverything() const
    {
        if (!filter.isEmpty() || !teamName.isEmpty())
            return false;
        if (showAll)
            return true;
        return showIncoming && showOutgoing && showMissed && showAccepted && showInternal && showExternal
            && showCompletedElsewhere && showVoicemails && showTransfered && showSystemCalls
            && showWhatsAppMessages && showFaxes && (excludedTeams.isEmpty() || showAllTeamCalls);
    }
};
