#pragma once

#include "service/abstractservice.h"

namespace vx::cmd::router {
class LabelList;
}

namespace service {

// Keeps the account's catalogue of labels in step with the server: a view's
// doRefresh asks for the list, and every label list the server sends, asked
// for or pushed, refills the catalogue.
class LabelService : public AbstractService
{
    Q_OBJECT

public:
    LabelService();
    ~LabelService() override;

    void initialize() override;
    void onLabelList(const vx::cmd::router::LabelList &labels);

public slots:
    void onRefreshLabelList();
};

} // namespace service
