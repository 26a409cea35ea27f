#include "labellist.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::router {

void LabelList::fromProto(LabelList &command, const vx::proto::legacy::LabelList &message)
{
    for (const auto &label : message.labels()) {
        Label entry;
        entry.setId(label.id());
        entry.setDisplayName(QString::fromStdString(label.displayname()));
        entry.setType(QString::fromStdString(label.type()));
        entry.setValue(QString::fromStdString(label.value()));
        entry.setVisible(label.visible());
        command.list().append(entry);
    }
}

} // namespace vx::cmd::router
