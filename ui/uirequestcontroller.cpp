#include "uirequestcontroller.h"

#include <QTimer>

#include "data/account.h"
#include "service/connectionservice.h"
#include "service/registry.h"

namespace ui {

UIRequestController::UIRequestController() = default;
UIRequestController::~UIRequestController() = default;

void UIRequestController::stop() {}

void UIRequestController::initController()
{
    const auto connection = registry()->get<service::ConnectionService>();
    connect(connection.data(), &service::ConnectionService::sendingRequest, this,
            [this](const QString &id) { sendingRequest(id); });
    connect(connection.data(), &service::ConnectionService::receivedResponse, this,
            &UIRequestController::receivedResponse);
    connect(connection.data(), &service::ConnectionService::requestEnded, this, &UIRequestController::requestEnded);
    connect(account(), &data::Account::clearData, this, &UIRequestController::unlockNow);
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        switch (account()->currentConnectionState()) {
        case data::Account::ConnectionSyncing:
        case data::Account::ConnectionFastForward:
        case data::Account::ConnectionLoss:
            break;
        default:
            unlockNow();
        }
    });
}

void UIRequestController::sendingRequest(const QString &id)
{
    m_pending.insert(id);
    emit lockUi();
}

void UIRequestController::receivedResponse(const QString &id)
{
    // Any message while nothing is pending still unlocks: a window that was
    // left locked by a request lost on the way is freed by the next traffic.
    if (m_pending.isEmpty()) {
        scheduleUnlock();
        return;
    }
    release(id);
}

void UIRequestController::requestEnded(const QString &id)
{
    release(id);
}

void UIRequestController::release(const QString &id)
{
    if (!m_pending.remove(id))
        return;
    if (m_pending.isEmpty())
        scheduleUnlock();
}

void UIRequestController::scheduleUnlock()
{
    // A locking request sent during the delay keeps the window locked; its
    // own answer schedules the next unlock.
    QTimer::singleShot(10, Qt::PreciseTimer, this, [this] {
        if (m_pending.isEmpty())
            emit unlockUi();
    });
}

void UIRequestController::unlockNow()
{
    m_pending.clear();
    emit unlockUi();
}

} // namespace ui
