#pragma once

#include <QObject>

namespace platform {

// Keeps the display from blanking while the client needs it (a video call). Asking twice for the
// same state asks the system once.
class DisplayInhibitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DisplayInhibitor() override = default;

    virtual void setInhibited(bool inhibited) = 0;
    // What the system granted: true from the system's answer to an inhibit until it is released.
    virtual bool isInhibited() const = 0;
};

} // namespace platform
