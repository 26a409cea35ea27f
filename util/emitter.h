#pragma once

#include <QObject>

namespace util {

// Lets a web-channel client make a published object emit one of its own
// signals, chosen by method index. The index comes from outside the program,
// so anything but a signal without parameters is refused.
class Emitter : public QObject
{
    Q_OBJECT
public:
    explicit Emitter(QObject *parent = nullptr);

public slots:
    void emitSignal(QObject *callsite, int signalIndex);
};

} // namespace util
