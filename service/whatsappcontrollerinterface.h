#pragma once

#include <QString>

#include "data/whatsappentry.h"

namespace data::ui {
class WhatsappJournal;
}

namespace service {

// What the services need of the messenger view's controller: the selected
// entry and the open conversation. The controller implements it; services
// find it among the registry's services.
class WhatsappControllerInterface
{
public:
    virtual ~WhatsappControllerInterface() = default;

    virtual data::WhatsappEntryPtr selectedEntry() const = 0;
    // Whether the open conversation follows new lines.
    virtual bool autoScroll() const = 0;
    // The open conversation's model.
    virtual data::ui::WhatsappJournal *journal() = 0;
    virtual void setLastMessage(const QString &text) = 0;
};

} // namespace service
