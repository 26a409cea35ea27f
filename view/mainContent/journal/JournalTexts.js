.pragma library

// Texts of a journal entry shared by the cell and the details, translated
// in a context of their own.

// 0 missed inbound, 1 inbound, 2 failed outbound, 3 outbound, 4 redirected
// inbound, 5 redirected outbound, 6 answered elsewhere, 7 picked up.
function description(entry, details) {
    if (!entry)
        return ""
    if (entry.sourceType === 1)
        return (entry.whatsappMessage || "").replace(/\s*\n\s*/g, " ")
    const disabled = details && entry.resultDetails === 10
    switch (entry.type) {
    case 4: return qsTranslate("JournalTexts", "redirected incoming call")
    case 5: return qsTranslate("JournalTexts", "redirected outgoing call")
    case 6: {
        const target = entry.targetProxy && entry.targetProxy.item ? entry.targetProxy.item.fullName : ""
        return qsTranslate("JournalTexts", "answered by %1").arg(target)
    }
    case 0: return disabled ? qsTranslate("JournalTexts", "missed incoming call (all devices disabled)") : qsTranslate("JournalTexts", "missed incoming call")
    case 7: return qsTranslate("JournalTexts", "picked by another user")
    case 1: return entry.isFax ? qsTranslate("JournalTexts", "incoming fax") : qsTranslate("JournalTexts", "answered incoming call")
    case 2:
        if (entry.isFax)
            return qsTranslate("JournalTexts", "failed outgoing fax")
        return disabled ? qsTranslate("JournalTexts", "unanswered outgoing call (all devices disabled)") : qsTranslate("JournalTexts", "unanswered outgoing call")
    case 3: return entry.isFax ? qsTranslate("JournalTexts", "outgoing fax") : qsTranslate("JournalTexts", "answered outgoing call")
    default: return ""
    }
}

// A transcription counts as failed after 30 minutes in progress.
const transcriptionTimeout = 30 * 60 * 1000

function transcriptionOverdue(entry, now) {
    return entry.time && now - entry.time.getTime() > transcriptionTimeout
}

// The last note line of a cell.
function lastNoteLine(entry, now) {
    if (!entry)
        return ""
    const hasMedia = entry.voicemailEntry !== null
                     || (entry.recordings !== null && entry.recordings.rowCount() > 0)
    const plainSymbol = entry.lastSymbol === 0 || entry.lastSymbol === 6
    if (hasMedia && entry.transcriptionMode === 2 && plainSymbol) {
        switch (entry.transcriptionResult) {
        case 2:
            return transcriptionOverdue(entry, now) ? qsTranslate("JournalTexts", "Generating transcription failed")
                                                    : qsTranslate("JournalTexts", "AI Transcription in progress...")
        case 3: return qsTranslate("JournalTexts", "Generating transcription failed")
        case 4: return entry.lastNoteText !== "" ? qsTranslate("JournalTexts", "AI: %1").arg(entry.lastNoteText.replace(/\s*\n\s*/g, " ")) : ""
        case 1: return ""
        default: return qsTranslate("JournalTexts", "Unknown transcription Failure")
        }
    }
    return (entry.lastNoteText || "").replace(/\s*\n\s*/g, " ")
}

// The team line: messenger target and direction, queue-agent calls on
// behalf of a team, else the team's name.
function teamLine(entry, ownName) {
    if (!entry)
        return ""
    const target = entry.targetProxy && entry.targetProxy.item ? entry.targetProxy.item : null
    if (entry.sourceType === 1)
        return qsTranslate("JournalTexts", "%1 (%2)").arg(target ? target.fullName : "").arg(entry.inbound ? qsTranslate("JournalTexts", "inbound") : qsTranslate("JournalTexts", "outbound"))
    if (entry.teamName !== "" && entry.viaDetails === 8) {
        if (entry.isOwnTarget)
            return qsTranslate("JournalTexts", "You called on behalf of") + " \"" + entry.teamName + "\""
        return (target ? target.fullName : "") + " " + qsTranslate("JournalTexts", "called on behalf of") + " \"" + entry.teamName + "\""
    }
    return entry.teamName
}
