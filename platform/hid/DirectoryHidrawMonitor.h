#pragma once

#include "platform/hid/HidrawMonitor.h"

#include <QSet>

class QFileSystemWatcher;

namespace platform::hid {

// The hidraw nodes of a stand-in sysfs tree (the tests' and the demo's): the entries of its
// class/hidraw folder, followed by watching that folder. An entry is taken as it appears, so a
// stand-in makes it elsewhere and renames it into the folder, as the kernel's appear whole; one
// that goes counts as removed.
class DirectoryHidrawMonitor : public HidrawMonitor
{
    Q_OBJECT

public:
    explicit DirectoryHidrawMonitor(const QString& sysfsRoot, QObject* parent = nullptr);

    bool start() override;
    QStringList present() override;

private:
    QStringList scan() const;
    void onChanged();

    const QString m_folder;
    QFileSystemWatcher* m_watcher = nullptr;
    QSet<QString> m_known;
};

} // namespace platform::hid
