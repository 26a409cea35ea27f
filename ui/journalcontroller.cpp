#include "ui/journalcontroller.h"

namespace ui {

JournalController::JournalController() = default;

JournalController::~JournalController() = default;

void JournalController::setSelectedPredicate(const QString &predicate)
{
    if (m_selectedPredicate == predicate)
        return;
    m_selectedPredicate = predicate;
    emit selectedPredicateChanged();
}

} // namespace ui
