#include "util/Emitter.h"

#include <QLoggingCategory>
#include <QMetaMethod>

namespace util {

Q_LOGGING_CATEGORY(lcEmitter, "shared.Emitter")

Emitter::Emitter(QObject* parent)
    : QObject(parent)
{ }

void Emitter::emitSignal(QObject* callsite, int signalIndex)
{
    if (!callsite) {
        qCCritical(lcEmitter) << "Tried to call emitter with nullpointer callsite";
        return;
    }
    const QMetaMethod method = callsite->metaObject()->method(signalIndex);
    qCDebug(lcEmitter).nospace() << "Emitting signal:" << method.name() << ", access: " << method.access()
                                 << ", type:" << method.typeName() << ", index: " << signalIndex;
    method.invoke(callsite, Qt::AutoConnection);
}

} // namespace util
