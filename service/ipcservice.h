#pragma once

#include <QString>

#include "service/abstractservice.h"

class QSharedMemory;
class QTimer;

namespace service {

// The link between running copies: a second start hands a dial or an
// activation to the running copy through a shared-memory segment that the
// running copy polls once a second.
class IpcService : public AbstractService
{
    Q_OBJECT
public:
    enum IpcOperation : qint32 { IpcNone = 0, IpcDial = 1, IpcActivate = 2 };
    Q_ENUM(IpcOperation)

    static constexpr int kSegmentSize = 1024;
    static constexpr int kMaxNumberLength = 255;

    IpcService();
    ~IpcService() override;

    static bool putDial(const QString &number);
    static bool putActivate();
    static int runExecCommand();

    // The segment key: one link per OS user and user directory.
    static QString segmentKey();

public slots:
    void initialize() override;
    void stop() override;
    void onTimer();

signals:
    // A dial request arrived; the number as the sender put it.
    void dialRequested(const QString &number);

private:
    QSharedMemory *m_memory;
    QTimer *m_timer;
};

} // namespace service
