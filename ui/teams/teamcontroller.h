#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "data/teams/teamentry.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class ConnectionService;
class ContactService;
class SettingsStore;
class TeamService;
} // namespace service

namespace ui {

class TextConverter;
class VxViewPortManager;

// The team view's controller: which team is selected (remembered across
// restarts), the queue-state subscription of the shown team, the pause
// reasons the pause menus offer and the status line of each agent.
class TeamController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("ui/vxviewportmanager.h")
    Q_PROPERTY(data::TeamEntryQmlProxy selectedTeam READ selectedTeam NOTIFY selectedTeamChanged)
    Q_PROPERTY(ui::VxViewPortManager *viewPortManager READ viewPortManager CONSTANT)
    Q_PROPERTY(QStringList pauseReasons READ pauseReasons NOTIFY pauseReasonsChanged)
public:
    TeamController();
    ~TeamController() override;

    data::TeamEntryQmlProxy selectedTeam() const { return data::TeamEntryQmlProxy(m_selectedTeam); }
    data::TeamEntry *selectedTeamEntry() const { return m_selectedTeam.data(); }
    VxViewPortManager *viewPortManager() const { return m_viewPortManager; }
    QStringList pauseReasons() const { return m_pauseReasons; }
    // The team whose queue states are subscribed; empty when none.
    QString subscribedTeam() const { return m_subscribedTeam; }

    Q_INVOKABLE void setPauseReasons(const QStringList &reasons);
    Q_INVOKABLE void selectTeam(const QString &name);
    // The status line of the agent with that resource name in the selected
    // team; empty without a selected team or such a member.
    Q_INVOKABLE QString getAgentStatus(const QString &name) const;
    // Only a team the user may monitor (member or supervisor) is
    // subscribed; any other name ends the current subscription.
    Q_INVOKABLE void subscribeToQueueStates(const QString &teamName, bool agents, bool calls);
    Q_INVOKABLE void unsubscribeFromQueueStates();
    // Member (own state not AgentNotMember) or supervisor.
    Q_INVOKABLE bool mayMonitor(const QString &teamName) const;

public slots:
    void initController() override;
    void stop() override {}
    void fetchPauseReasons();

signals:
    void selectedTeamChanged();
    void pauseReasonsChanged();

private slots:
    void onRosterInitialized();

private:
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<service::TeamService> m_teamService;
    util::ServiceRef<TextConverter> m_textConverter;
    util::ServiceRef<service::ContactService> m_contactService;
    util::ServiceRef<service::ConnectionService> m_connectionService;
    data::TeamPtr m_selectedTeam;
    QString m_subscribedTeam;
    QStringList m_pauseReasons;
    VxViewPortManager *m_viewPortManager = nullptr;
};

} // namespace ui
