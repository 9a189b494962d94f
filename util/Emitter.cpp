#include "util/Emitter.h"

#include <QLoggingCategory>
#include <QMetaMethod>

namespace util {

Q_LOGGING_CATEGORY(lcEmitter, "shared.Emitter")

Emitter::Emitter(QObject* parent)
    : QObject(parent)
{ }

void Emitter::allow(QObject* callsite, int signalIndex)
{
    m_allowed.append(qMakePair(callsite, signalIndex));
}

void Emitter::emitSignal(QObject* callsite, int signalIndex)
{
    if (!callsite) {
        qCCritical(lcEmitter) << "Tried to call emitter with nullpointer callsite";
        return;
    }
    const QMetaMethod method = callsite->metaObject()->method(signalIndex);
    if (method.methodType() != QMetaMethod::Signal || method.parameterCount() != 0
        || (!m_allowed.isEmpty() && !m_allowed.contains(qMakePair(callsite, signalIndex)))) {
        qCWarning(lcEmitter) << "Refused to emit method" << signalIndex << "of"
                             << callsite->metaObject()->className();
        return;
    }
    qCDebug(lcEmitter).nospace() << "Emitting signal:" << method.name() << ", access: " << method.access()
                                 << ", type:" << method.typeName() << ", index: " << signalIndex;
    method.invoke(callsite, Qt::AutoConnection);
}

} // namespace util
