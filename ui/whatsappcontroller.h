#pragma once

#include <QPointer>
#include <QString>

#include "data/notesymbollist.h"
#include "data/ui/whatsappjournal.h"

#include "service/whatsappcontrollerinterface.h"
#include "ui/abstractcontroller.h"

namespace ui {

// The messenger's controller: the team whose messenger chats are shown, the
// selected entry and the open conversation.
class WhatsappController : public AbstractController, public service::WhatsappControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(QString selectedTeam READ selectedTeam WRITE setSelectedTeam NOTIFY selectedTeamChanged)
    Q_PROPERTY(bool autoScroll READ autoScroll WRITE setAutoScroll NOTIFY autoScrollChanged)
    Q_PROPERTY(QString lastMessage READ lastMessage NOTIFY lastMessageChanged)
public:
    WhatsappController();
    ~WhatsappController() override;

    QString selectedTeam() const { return m_selectedTeam; }
    void setSelectedTeam(const QString &name);

    data::WhatsappEntryPtr selectedEntry() const override { return m_selectedEntry; }
    void setSelectedEntry(const data::WhatsappEntryPtr &entry);
    bool autoScroll() const override { return m_autoScroll; }
    void setAutoScroll(bool value);
    data::ui::WhatsappJournal *journal() override;
    QString lastMessage() const { return m_lastMessage; }
    void setLastMessage(const QString &text) override;
    // The symbols the messenger's note editor offers, built once: the
    // messenger's own first, then the journal's.
    Q_INVOKABLE data::NoteSymbolList *whatsappSymbols();

public slots:
    void initController() override {}

signals:
    void selectedTeamChanged();
    void selectedEntryChanged();
    void autoScrollChanged();
    void lastMessageChanged();
    void canSendMessageChanged();

private:
    QString m_selectedTeam;
    data::WhatsappEntryPtr m_selectedEntry;
    bool m_autoScroll = true;
    QPointer<data::ui::WhatsappJournal> m_journal;
    QString m_lastMessage;
    QPointer<data::NoteSymbolList> m_whatsappSymbols;
};

} // namespace ui
