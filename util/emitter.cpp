#include "util/emitter.h"

#include <QLoggingCategory>
#include <QMetaMethod>

Q_LOGGING_CATEGORY(lcEmitter, "shared.Emitter")

namespace util {

Emitter::Emitter(QObject *parent) : QObject(parent) {}

void Emitter::emitSignal(QObject *callsite, int signalIndex)
{
    if (!callsite) {
        qCCritical(lcEmitter) << "Tried to call emitter with nullpointer callsite";
        return;
    }
    const QMetaObject *meta = callsite->metaObject();
    if (signalIndex < 0 || signalIndex >= meta->methodCount()) {
        qCWarning(lcEmitter) << "Refusing to emit: no method with index" << signalIndex << "in" << meta->className();
        return;
    }
    const QMetaMethod method = meta->method(signalIndex);
    if (method.methodType() != QMetaMethod::Signal || method.parameterCount() != 0) {
        qCWarning(lcEmitter) << "Refusing to emit" << method.name() << "of" << meta->className()
                             << ": not a signal without parameters";
        return;
    }
    qCDebug(lcEmitter) << "Emitting signal:" << method.name() << ", access: " << method.access()
                       << ", type:" << method.typeName() << ", index: " << signalIndex;
    method.invoke(callsite, Qt::AutoConnection);
}

} // namespace util
