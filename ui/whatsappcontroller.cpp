#include "ui/whatsappcontroller.h"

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

} // namespace ui
