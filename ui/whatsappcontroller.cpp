#include "ui/whatsappcontroller.h"

#include "data/account.h"
#include "data/ui/whatsappjournal.h"
#include "service/registry.h"
#include "ui/journalcontroller.h"

#include <QMetaEnum>

namespace ui {

WhatsappController::WhatsappController() = default;
WhatsappController::~WhatsappController() = default;

void WhatsappController::setSelectedTeam(const QString &name)
{
    if (name == m_selectedTeam)
        return;
    m_selectedTeam = name;
    emit selectedTeamChanged();
}

void WhatsappController::setSelectedEntry(const data::WhatsappEntryPtr &entry)
{
    if (entry == m_selectedEntry)
        return;
    m_selectedEntry = entry;
    emit selectedEntryChanged();
}

void WhatsappController::setAutoScroll(bool value)
{
    if (value == m_autoScroll)
        return;
    m_autoScroll = value;
    emit autoScrollChanged();
}

data::ui::WhatsappJournal *WhatsappController::journal()
{
    // The account owns the model, so it lives as long as the rows it shows.
    if (!m_journal)
        m_journal = new data::ui::WhatsappJournal(account());
    return m_journal;
}

void WhatsappController::setLastMessage(const QString &text)
{
    if (text == m_lastMessage)
        return;
    m_lastMessage = text;
    emit lastMessageChanged();
    emit canSendMessageChanged();
}

data::NoteSymbolList *WhatsappController::whatsappSymbols()
{
    if (m_whatsappSymbols)
        return m_whatsappSymbols;
    const auto journal = registry()->get<JournalController>();
    m_whatsappSymbols = new data::NoteSymbolList(account());
    const QMetaEnum symbols = QMetaEnum::fromType<data::JournalAnnotation::NoteSymbol>();
    for (int i = 1; i < symbols.keyCount(); ++i) {
        const int value = symbols.value(i);
        if (value == data::JournalAnnotation::Record)
            continue;
        m_whatsappSymbols->insert(journal->noteSymbol(value, true),
                                  value == data::JournalAnnotation::Whatsapp ? 0 : -1);
    }
    return m_whatsappSymbols;
}

} // namespace ui
