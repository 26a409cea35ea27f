/*
 * Each setter stores the id and then emits its change signal, on every call, also when the new id
 * equals the old one.
 */
#include "rostercontroller.h"

namespace ui {

RosterController::RosterController() = default;
RosterController::~RosterController() = default;

void RosterController::initController() {}

void RosterController::setSelectedDoorbell(const QString &id)
{
    m_selectedDoorbell = id;
    emit selectedDoorbellChanged();
}

void RosterController::setSelectedExtensionSwitch(const QString &id)
{
    m_selectedExtensionSwitch = id;
    emit selectedExtensionSwitchChanged();
}

} // namespace ui
