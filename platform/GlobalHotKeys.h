#pragma once

#include <QObject>
#include <QString>

namespace platform {

// Keyboard shortcuts that reach the client while another program has the focus, each held under
// an action name. A system without the capability reports it absent and registers nothing.
class GlobalHotKeys : public QObject
{
    Q_OBJECT

public:
    // Why the last registration registered nothing.
    enum class Refusal {
        NoRefusal,
        // The system has no global hot keys.
        Unavailable,
        // The sequence names no key the system can hold (none, a modifier alone, or a key the
        // keyboard does not have).
        NoKey,
        // Another program holds the combination.
        Taken,
    };

    using QObject::QObject;
    ~GlobalHotKeys() override = default;

    Refusal lastRefusal() const { return m_lastRefusal; }

    virtual bool isAvailable() const = 0;
    // Drops what is held for the name, then registers the first key of the sequence (portable text
    // form) with its modifiers; false when nothing was registered.
    virtual bool registerHotKey(const QString& name, const QString& sequence) = 0;
    virtual void unregisterHotKey(const QString& name) = 0;

Q_SIGNALS:
    // A registered hot key was pressed.
    void pressed(const QString& name);

protected:
    // The implementations note the outcome of each registration; true when it was registered.
    bool noteOutcome(Refusal refusal)
    {
        m_lastRefusal = refusal;
        return refusal == Refusal::NoRefusal;
    }

private:
    Refusal m_lastRefusal = Refusal::NoRefusal;
};

} // namespace platform
