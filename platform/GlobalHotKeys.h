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
    using QObject::QObject;
    ~GlobalHotKeys() override = default;

    virtual bool isAvailable() const = 0;
    // Drops what is held for the name, then registers the first key of the sequence (portable text
    // form) with its modifiers; false when nothing was registered.
    virtual bool registerHotKey(const QString& name, const QString& sequence) = 0;
    virtual void unregisterHotKey(const QString& name) = 0;

Q_SIGNALS:
    // A registered hot key was pressed.
    void pressed(const QString& name);
};

} // namespace platform
