#include "support/FakeDesktop.h"

#include <QFile>

FakeDesktop::FakeDesktop()
    : m_path(qgetenv("PATH"))
{
    QFile fake(m_bin.filePath(QStringLiteral("xdg-open")));
    if (fake.open(QIODevice::WriteOnly)) {
        fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n")
                       .arg(m_bin.filePath(QStringLiteral("opened")))
                       .toUtf8());
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", m_bin.path().toUtf8() + ':' + m_path);
}

FakeDesktop::~FakeDesktop()
{
    qputenv("PATH", m_path);
}

QStringList FakeDesktop::opened() const
{
    QFile file(m_bin.filePath(QStringLiteral("opened")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
