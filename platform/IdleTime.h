#pragma once

#include <QObject>

namespace platform {

// How long the user has not touched keyboard or mouse, as the desktop counts it.
class IdleTime : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IdleTime() override = default;

    virtual bool isAvailable() const = 0;
    // Milliseconds since the last input; -1 when unknown.
    virtual qint64 idleMs() const = 0;
};

} // namespace platform
