#pragma once

#include <QStringList>

#include "data/toast.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"

namespace vxtest {

// The messages of the toasts on show, oldest first.
inline QStringList toastMessages(const ui::ToastController *controller)
{
    QStringList messages;
    for (const data::ui::ToastPtr &toast : controller->toasts()->toastList())
        messages.append(toast->message());
    return messages;
}

// The tags of the toasts on show, oldest first.
inline QStringList toastTags(const ui::ToastController *controller)
{
    QStringList tags;
    for (const data::ui::ToastPtr &toast : controller->toasts()->toastList())
        tags.append(toast->tag());
    return tags;
}

} // namespace vxtest
