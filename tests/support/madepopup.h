#pragma once

#include <QObject>

namespace vxtest {

// Whether a control has made its popup. A popup left to its first opening
// is not made before, and is then the control's child; asking QML for the
// popup property makes it, so the views' tests ask here.
inline bool hasMadePopup(const QObject *control)
{
    if (!control)
        return false;
    const QObjectList children = control->children();
    for (const QObject *child : children)
        if (child->inherits("QQuickPopup"))
            return true;
    return false;
}

} // namespace vxtest
