#include "service/journal/labelservice.h"

#include "cmd/router/findalllabels.h"
#include "cmd/router/labellist.h"
#include "data/account.h"
#include "data/label.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "util/cmd/commanddispatcher.h"
#include "util/cmd/commandlistener.h"

namespace service {

LabelService::LabelService() = default;

LabelService::~LabelService() = default;

void LabelService::initialize()
{
    AbstractService::initialize();
    auto connection = registry()->get<ConnectionService>();
    // The dispatcher owns the listener from here on.
    connection->commandDispatcher().addListener(new util::cmd::CommandListener<vx::cmd::router::LabelList>(
            [this](const vx::cmd::router::LabelList &labels) { onLabelList(labels); }));
    connect(account()->allLabels(), &data::LabelListModel::doRefresh, this, &LabelService::onRefreshLabelList);
}

void LabelService::onRefreshLabelList()
{
    registry()->get<ConnectionService>()->sendCommand(new vx::cmd::router::FindAllLabels, false);
}

void LabelService::onLabelList(const vx::cmd::router::LabelList &labels)
{
    data::LabelListModel *all = account()->allLabels();
    all->clear();
    all->addLegacyLabels(labels);
}

} // namespace service
