#pragma once

#include <QList>
#include <QObject>
#include <QPair>

namespace util {

// Emits a parameterless signal of another object, chosen by its method index, so that a signal
// can be fired from code that only knows the index (for example, created by type name).
class Emitter : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Emitter(QObject* parent = nullptr);

    // Limits the emitter to the signals allowed here; without any, every signal is allowed.
    // Only argument-less signals are ever emitted.
    void allow(QObject* callsite, int signalIndex);

public Q_SLOTS:
    void emitSignal(QObject* callsite, int signalIndex);

private:
    QList<QPair<QObject*, int>> m_allowed;
};

} // namespace util

Q_DECLARE_METATYPE(util::Emitter*)
