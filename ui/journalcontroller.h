#pragma once

#include <QString>

#include "service/store/journalquickfilter.h"

namespace ui {

// The journal view's controller: it keeps the quick filter the view
// selected, which the journal store reads through its interface.
class JournalController : public service::store::JournalQuickFilter
{
    Q_OBJECT
    Q_PROPERTY(QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY
                   selectedPredicateChanged)

public:
    JournalController();
    ~JournalController() override;

    QString selectedPredicate() const override { return m_selectedPredicate; }
    void setSelectedPredicate(const QString &predicate);

signals:
    void selectedPredicateChanged();

private:
    QString m_selectedPredicate;
};

} // namespace ui
