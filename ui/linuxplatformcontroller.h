#pragma once

#include <QScopedPointer>

#include "ui/abstractcontroller.h"

namespace ui {

class LinuxPlatformControllerPrivate;

// Binds the client to the Linux desktop: the connections between other parts
// that only the desktop build makes, and the desktop's own signals turned into
// the platform service's.
class LinuxPlatformController : public AbstractController
{
    Q_OBJECT
public:
    LinuxPlatformController();
    ~LinuxPlatformController() override;

public slots:
    void initController() override;

private:
    QScopedPointer<LinuxPlatformControllerPrivate> d;
};

} // namespace ui
