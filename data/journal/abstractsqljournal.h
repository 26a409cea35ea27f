#pragma once

#include <QJsonObject>
#include <QTimer>

#include "data/journal/journalentry.h"
#include "data/journal/journalfilteroptions.h"
#include "data/pagedquerymodel.h"
#include "data/querycolumns.h"

namespace data {
class Account;
}

namespace data::ui {

// Base of the journal list models: a paged query model over journal rows,
// each row handed out as a journal entry built anew, and the journal filter.
// It builds no query itself: filter changes are collected for 100 ms, then
// resetQuery asks the journal service for a new one.
class AbstractSqlJournal : public PagedQueryModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int directionIndex READ directionIndex WRITE setDirectionIndex NOTIFY filterOptionsChanged)
    Q_PROPERTY(int outcomeIndex READ outcomeIndex WRITE setOutcomeIndex NOTIFY filterOptionsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showCompletedElsewhere READ showCompletedElsewhere WRITE setShowCompletedElsewhere NOTIFY
                       filterOptionsChanged)
    Q_PROPERTY(bool showVoicemails READ showVoicemails WRITE setShowVoicemails NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showTransfered READ showTransfered WRITE setShowTransfered NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showSystemCalls READ showSystemCalls WRITE setShowSystemCalls NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showWhatsAppMessages READ showWhatsAppMessages WRITE setShowWhatsAppMessages NOTIFY
                       filterOptionsChanged)
    Q_PROPERTY(bool showAllTeamCalls READ showAllTeamCalls WRITE setShowAllTeamCalls NOTIFY filterOptionsChanged)
    Q_PROPERTY(bool showFaxes READ showFaxes WRITE setShowFaxes NOTIFY filterOptionsChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    enum Role {
        JournalEntryRole = Qt::UserRole,
        DateRole
    };

    // The account is also the QObject parent.
    explicit AbstractSqlJournal(Account *account);
    ~AbstractSqlJournal() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Account *account() const { return m_account; }
    int count() const { return rowCount(); }
    JournalFilterOptions filterOptions() const { return m_options; }

    int directionIndex() const { return m_directionIndex; }
    int outcomeIndex() const { return m_outcomeIndex; }
    int typeIndex() const { return m_typeIndex; }
    bool showAll() const { return m_options.showAll; }
    bool showIncoming() const { return m_options.showIncoming; }
    bool showOutgoing() const { return m_options.showOutgoing; }
    bool showMissed() const { return m_options.showMissed; }
    bool showAccepted() const { return m_options.showAccepted; }
    bool showInternal() const { return m_options.showInternal; }
    bool showExternal() const { return m_options.showExternal; }
    bool showCompletedElsewhere() const { return m_options.showCompletedElsewhere; }
    bool showVoicemails() const { return m_options.showVoicemails; }
    bool showTransfered() const { return m_options.showTransfered; }
    bool showSystemCalls() const { return m_options.showSystemCalls; }
    bool showWhatsAppMessages() const { return m_options.showWhatsAppMessages; }
    bool showAllTeamCalls() const { return m_options.showAllTeamCalls; }
    bool showFaxes() const { return m_options.showFaxes; }
    QString filter() const { return m_options.filter; }
    QString teamName() const { return m_options.teamName; }
    void setTeamName(const QString &teamName) { m_options.teamName = teamName; }

    void setDirectionIndex(int index);
    void setOutcomeIndex(int index);
    void setTypeIndex(int index);
    // A pair never stays with both flags off: switching off its only flag
    // that is on switches both on.
    void setShowIncoming(bool show);
    void setShowOutgoing(bool show);
    void setShowMissed(bool show);
    void setShowAccepted(bool show);
    void setShowInternal(bool show);
    void setShowExternal(bool show);
    // The filter view offers no switch for these four: they stay on.
    void setShowCompletedElsewhere(bool show);
    void setShowVoicemails(bool show);
    void setShowTransfered(bool show);
    void setShowFaxes(bool show);
    void setShowSystemCalls(bool show);
    void setShowWhatsAppMessages(bool show);
    void setShowAllTeamCalls(bool show);
    void setFilter(const QString &filter);

    // Emits resetQuery, countChanged and queryChanged(resetUI).
    void refresh(bool resetUI);

    virtual void setShowAll(bool show);
    virtual void loadFilterOptions(const QJsonObject &object) = 0;

public slots:
    void resetFilter();

signals:
    void countChanged();
    void filterChanged();
    void resetQuery();
    void filterOptionsChanged();
    void saveToDb(QJsonObject &obj);
    void showAllTeams();
    void queryChanged(bool resetUI = false);

public:
    // One stored filter option: its key in the saved options and its accessors.
    struct FilterFlag
    {
        const char *key;
        bool (AbstractSqlJournal::*get)() const;
        void (AbstractSqlJournal::*set)(bool);
    };

protected:
    void initFilter();
    void setShowAllValue(bool show) { m_options.showAll = show; }
    // Every kind of entry on (the teams are the global journal's own).
    void showEveryKind();
    void setExcludedTeams(const QStringList &teams) { m_options.excludedTeams = teams; }

private slots:
    void restartInvalidationTimer();

private:
    enum Pair {
        Direction,
        Outcome,
        Type
    };
    void setIndex(Pair pair, int index);
    void setPairFlag(Pair pair, bool first, bool show);

    Account *m_account;
    ModelColumns<JournalEntry::Columns> m_columns{this};
    JournalFilterOptions m_options;
    int m_outcomeIndex = 0;
    int m_directionIndex = 0;
    int m_typeIndex = 0;
    QTimer m_invalidationTimer;
};

} // namespace data::ui
