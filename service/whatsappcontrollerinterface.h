#pragma once

#include <QList>
#include <QString>

#include "data/messenger/whatsappentry.h"
#include "data/messenger/whatsapptemplate.h"

namespace data {
class FileTransferInfoListModel;
}

namespace data::ui {
class WhatsappJournal;
}

namespace service {

// What the services need of the messenger view's controller: the selected
// entry, the open conversation, the templates and the queued files. The
// controller implements it; services find it among the registry's services.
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

    // The team whose conversations are shown (a queue's path).
    virtual QString selectedTeam() const = 0;
    virtual data::WhatsappTemplatePtr selectedTemplate() const = 0;
    virtual void setTemplates(const QList<data::WhatsappTemplatePtr> &templates) = 0;
    virtual void selectTemplate(const QString &caption) = 0;
    // The files queued for the open conversation.
    virtual data::FileTransferInfoListModel *fileTransferInfoModel() = 0;
    // The number as the messenger's resource paths carry it: digits only, a
    // leading "+" written as "00".
    virtual QString cleanupNumber(const QString &number) = 0;
};

} // namespace service
