#pragma once

#include <QString>

#include "service/abstractservice.h"

namespace ui {

// The journal view's controller. The journal store reads the quick filter
// the view selected each time it builds a filter condition, so the
// controller must be registered before any condition is built.
class JournalController : public service::AbstractService
{
    Q_OBJECT
    Q_PROPERTY(QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY
                   selectedPredicateChanged)

public:
    JournalController();
    ~JournalController() override;

    QString selectedPredicate() const { return m_selectedPredicate; }
    void setSelectedPredicate(const QString &predicate);

signals:
    void selectedPredicateChanged();

private:
    QString m_selectedPredicate;
};

} // namespace ui
