#pragma once

#include <QObject>
#include <QString>

#include "headset/kuandocommand.h"

namespace kuando {

// Finds busylights, writes command reports to them and says when they come
// and go. Names are always "Kuando Busylight"; paths are never reported.
class AbstractKuandoNative : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // Writes the command to every known busylight.
    virtual void sendCommand(const kuando::KuandoCommand &command) = 0;
    virtual void refresh() = 0;
    // Forgets every busylight, reporting each as detached.
    virtual void clearDevices() = 0;
    virtual bool hasDevices() const = 0;
    // Looks for busylights, reporting what appeared and what went away.
    virtual void scanDevices() = 0;

signals:
    void deviceAttached(const QString &name);
    void deviceDetached(const QString &name);
};

} // namespace kuando
