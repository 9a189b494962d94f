#include "platform/hid/DirectoryHidrawMonitor.h"

#include <QDir>
#include <QFileSystemWatcher>

namespace platform::hid {

DirectoryHidrawMonitor::DirectoryHidrawMonitor(const QString& sysfsRoot, QObject* parent)
    : HidrawMonitor(parent)
    , m_folder(sysfsRoot + QStringLiteral("/class/hidraw"))
{ }

bool DirectoryHidrawMonitor::start()
{
    if (m_watcher)
        return true;
    if (!QDir(m_folder).exists())
        return false;
    m_watcher = new QFileSystemWatcher(this);
    if (!m_watcher->addPath(m_folder))
        return false;
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DirectoryHidrawMonitor::onChanged);
    return true;
}

QStringList DirectoryHidrawMonitor::present()
{
    const QStringList names = scan();
    m_known = QSet<QString>(names.cbegin(), names.cend());
    return names;
}

QStringList DirectoryHidrawMonitor::scan() const
{
    QStringList names = QDir(m_folder).entryList(QStringList { QStringLiteral("hidraw*") },
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    return names;
}

void DirectoryHidrawMonitor::onChanged()
{
    const QStringList names = scan();
    const QSet<QString> now(names.cbegin(), names.cend());
    for (const QString& name : std::as_const(m_known)) {
        if (!now.contains(name))
            Q_EMIT removed(name);
    }
    for (const QString& name : names) {
        if (!m_known.contains(name))
            Q_EMIT added(name);
    }
    m_known = now;
}

} // namespace platform::hid
