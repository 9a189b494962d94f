#pragma once

#include <QObject>
#include <QStringList>

namespace platform::hid {

// Where hidraw nodes come from: the ones present now and each one that comes or goes, by the
// node's name ("hidraw3"), which HidrawDevice reads the rest by.
class HidrawMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~HidrawMonitor() override = default;

    // Starts the notifications; false when the system offers none.
    virtual bool start() = 0;
    // The nodes present now; each one counts as reported.
    virtual QStringList present() = 0;

Q_SIGNALS:
    void added(const QString& name);
    void removed(const QString& name);
};

} // namespace platform::hid
