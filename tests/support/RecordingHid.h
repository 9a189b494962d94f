#pragma once

// The system's HID devices as a test lists them, recording each report written to them.
#include "platform/kuando/HidDeviceAccess.h"

#include <QPair>
#include <QString>

class RecordingHid : public kuando::HidDeviceAccess
{
public:
    QList<kuando::HidDeviceInfo> present;
    QList<QByteArray> failing; // paths whose writes fail
    QList<QPair<QByteArray, QByteArray>> writes; // path and report, in order
    bool canOpen = true;
    int opens = 0;
    int closes = 0;

    bool open() override
    {
        opens += canOpen ? 1 : 0;
        return canOpen;
    }
    void close() override { ++closes; }
    QList<kuando::HidDeviceInfo> devices() override { return present; }
    QString writeReport(const QByteArray& path, const QByteArray& report) override
    {
        writes.append({ path, report });
        return failing.contains(path) ? QStringLiteral("broken pipe") : QString();
    }
};
