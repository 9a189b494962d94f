#pragma once

#include <QObject>

namespace util {

// Emits a parameterless signal of another object, chosen by its method index, so that a signal
// can be fired from code that only knows the index (for example, created by type name).
class Emitter : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Emitter(QObject* parent = nullptr);

public Q_SLOTS:
    void emitSignal(QObject* callsite, int signalIndex);
};

} // namespace util

Q_DECLARE_METATYPE(util::Emitter*)
