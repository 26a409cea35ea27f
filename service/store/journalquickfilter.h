#pragma once

#include <QString>

#include "service/abstractservice.h"

namespace service::store {

// The quick filter the journal view selected ("type:unread", "type:note",
// ...). The journal store reads it each time it builds a filter condition;
// the view's controller implements it and is registered like a service, so
// it must be registered before any condition is built.
class JournalQuickFilter : public AbstractService
{
    Q_OBJECT
public:
    virtual QString selectedPredicate() const = 0;
};

} // namespace service::store
