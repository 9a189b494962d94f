#pragma once

#include <QObject>
#include <QString>

namespace platform {

// The text the user has selected anywhere on the desktop (on X11 the PRIMARY selection), read
// without touching the clipboard or sending keys to another program.
class SelectedText : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SelectedText() override = default;

    virtual bool isAvailable() const = 0;
    // The selected text; empty when nothing is selected or its owner does not answer in time.
    virtual QString text() = 0;
};

} // namespace platform
