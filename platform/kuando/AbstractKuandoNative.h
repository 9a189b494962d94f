#pragma once

#include <QObject>

namespace kuando {

class BusylightCommand;

// The Busylights attached to this computer: found, reported as they come and go, and written to.
// Called on the main thread only.
class AbstractKuandoNative : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractKuandoNative() override = default;

public Q_SLOTS:
    // Writes the command's report to every known device.
    virtual void writeCmd(const kuando::BusylightCommand& command) = 0;
    // Starts device access and scans.
    virtual void enable() = 0;
    // Forgets every device (each reported detached) and stops device access.
    virtual void disable() = 0;
    virtual bool hasAttachedDevice() const = 0;
    // Scans again and reports the differences.
    virtual void refreshDevices() = 0;

Q_SIGNALS:
    void deviceAttached(const QString& name);
    void deviceDetached(const QString& name);
};

} // namespace kuando
