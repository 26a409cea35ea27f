#include "ui/teams/teamcontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/contacts/contactservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/teams/teamservice.h"
#include "team.pb.h"
#include "ui/textconverter.h"
#include "ui/vxviewportmanager.h"

Q_LOGGING_CATEGORY(lcTeamController, "controller.TeamController")

namespace ui {

namespace {
const QString kSelectedTeamKey = QStringLiteral("teamController~selectedTeam");
constexpr int kViewPortSubscriberId = 2;
} // namespace

TeamController::TeamController() = default;

TeamController::~TeamController()
{
    delete m_viewPortManager;
}

void TeamController::initController()
{
    m_settings = registry()->get<service::SettingsStore>();
    m_teamService = registry()->get<service::TeamService>();
    m_textConverter = registry()->get<TextConverter>();
    m_contactService = registry()->get<service::ContactService>();
    m_connectionService = registry()->get<service::ConnectionService>();
    if (!m_viewPortManager)
        m_viewPortManager = new VxViewPortManager(registry()->get<service::ContactService>(), kViewPortSubscriberId);
    connect(account()->roster(), &data::roster::RosterList::initialized, this, &TeamController::onRosterInitialized);
    connect(m_contactService.data(), &service::ContactService::contactsUpdated, this,
            &TeamController::onRosterInitialized);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        if (account()->currentConnectionState() == data::Account::ConnectionFastForward)
            fetchPauseReasons();
    });
}

void TeamController::selectTeam(const QString &name)
{
    if (m_selectedTeam && m_selectedTeam->name() == name)
        return;
    m_selectedTeam = account()->roster()->find(name).objectCast<data::TeamEntry>();
    m_settings->setString(kSelectedTeamKey, name);
    emit selectedTeamChanged();
}

void TeamController::onRosterInitialized()
{
    const QString name = m_settings->value(kSelectedTeamKey, QString()).toString();
    m_selectedTeam = account()->roster()->find(name).objectCast<data::TeamEntry>();
    if (m_selectedTeam && m_selectedTeam->isHidden())
        m_selectedTeam.reset();
    emit selectedTeamChanged();
}

QString TeamController::getAgentStatus(const QString &name) const
{
    if (!m_selectedTeam)
        return QString();
    const data::queue::TeamMemberPtr member = m_selectedTeam->members()->getTeamMemberByName(name);
    if (!member)
        return QString();
    const data::TeamPresence *presence = member->memberPresence();
    if (presence->agentState() == data::TeamPresence::AgentPaused) {
        return presence->pauseReason().isEmpty() ? tr("Paused") : tr("Paused: %1").arg(presence->pauseReason());
    }
    const data::RosterUserPtr user = member->member();
    if (!user)
        return QString();
    const data::PhoneStatePtr phoneState = user->phoneStatePtr();
    if (phoneState && phoneState->type() == data::PhoneState::Busy && !user->activityDescription().isEmpty())
        return m_textConverter->formatNumberWithLocation(user->activityDescription());
    if (!user->statusText().isEmpty())
        return user->statusText();
    return user->translatedProfileDisplayName();
}

bool TeamController::mayMonitor(const QString &teamName) const
{
    const data::TeamPtr team = account()->roster()->find(teamName).objectCast<data::TeamEntry>();
    if (!team)
        return false;
    return team->teamPresence()->agentState() != data::TeamPresence::AgentNotMember || account()->isSupervisor();
}

void TeamController::subscribeToQueueStates(const QString &teamName, bool agents, bool calls)
{
    const data::TeamPtr team = account()->roster()->find(teamName).objectCast<data::TeamEntry>();
    if (!team) {
        qCWarning(lcTeamController) << "Team" << teamName << "does not exist, can't subscribe for queue events";
        unsubscribeFromQueueStates();
        return;
    }
    if (!mayMonitor(teamName)) {
        qCWarning(lcTeamController) << "Team" << teamName << "may not be monitored, can't subscribe for queue events";
        unsubscribeFromQueueStates();
        return;
    }
    m_teamService->subscribeQueue(teamName, agents, calls);
    m_subscribedTeam = teamName;
    qCDebug(lcTeamController) << "Currently subscribed team:" << teamName << "agents:" << agents << "calls:" << calls;
}

void TeamController::unsubscribeFromQueueStates()
{
    if (m_subscribedTeam.isEmpty()) {
        qCDebug(lcTeamController) << "No team subscribed, doing nothing";
        return;
    }
    qCDebug(lcTeamController) << "Unsubscribing from queue events for team:" << m_subscribedTeam;
    m_teamService->subscribeQueue(m_subscribedTeam, false, false);
    m_subscribedTeam.clear();
}

void TeamController::setPauseReasons(const QStringList &reasons)
{
    if (reasons == m_pauseReasons)
        return;
    m_pauseReasons = reasons;
    emit pauseReasonsChanged();
}

void TeamController::fetchPauseReasons()
{
    vx::proto::message::ClientMessage msg;
    msg.mutable_getqueuepausereasonsrequest();
    auto *dispatcher = new service::ServerMessageDispatcher(m_connectionService, this);
    QPointer<TeamController> self(this);
    dispatcher->listener().addListener<vx::proto::team::GetQueuePauseReasonsResponse>(
            vx::proto::message::ServerMessage::kGetQueuePauseReasonsResponse,
            [self](const vx::proto::team::GetQueuePauseReasonsResponse &response) {
                if (!self)
                    return;
                if (response.pause_reasons().empty()) {
                    qCWarning(lcTeamController) << "fetchPauseReasons: server responded with empty list";
                    return;
                }
                QStringList reasons;
                for (const auto &reason : response.pause_reasons())
                    reasons << QString::fromStdString(reason.reason());
                self->setPauseReasons(reasons);
            });
    dispatcher->sendMessage(msg);
}

} // namespace ui
