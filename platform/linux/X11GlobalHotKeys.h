#pragma once

#include "platform/GlobalHotKeys.h"

#include <QHash>

class QSocketNotifier;

namespace platform {

// Global hot keys as key grabs on the root window of the X display of $DISPLAY, over a connection
// of its own. Each key is grabbed with and without NumLock and CapsLock, so that the locks do not
// swallow it. A combination that another program holds already is refused.
class X11GlobalHotKeys : public GlobalHotKeys
{
    Q_OBJECT

public:
    explicit X11GlobalHotKeys(QObject* parent = nullptr);
    ~X11GlobalHotKeys() override;

    bool isAvailable() const override { return m_display != nullptr; }
    bool registerHotKey(const QString& name, const QString& sequence) override;
    void unregisterHotKey(const QString& name) override;

    // The X key symbol and modifier mask of the sequence's first key (portable text form); false
    // for an empty sequence, a modifier alone or a key X has no symbol for.
    static bool toKeySym(const QString& sequence, unsigned long* keySym, unsigned int* modifiers);

private:
    struct Grab
    {
        int keyCode = 0;
        unsigned int modifiers = 0;
    };

    void onEvents();
    bool grab(const Grab& grab);
    void ungrab(const Grab& grab);

    void* m_display = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QHash<QString, Grab> m_grabs;
};

} // namespace platform
