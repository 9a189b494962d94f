#include "support/FakeBrowser.h"

#include <QFile>

FakeBrowser::FakeBrowser(Action action)
    : m_path(qgetenv("PATH"))
{
    qputenv("PATH", QByteArray(QV_FAKE_BROWSER_DIR) + ':' + m_path);
    qputenv("QV_FAKE_BROWSER_LOG", m_dir.filePath(QStringLiteral("browser.log")).toUtf8());
    setAction(action);
}

FakeBrowser::~FakeBrowser()
{
    qputenv("PATH", m_path);
    qunsetenv("QV_FAKE_BROWSER_LOG");
    qunsetenv("QV_FAKE_BROWSER_ACTION");
}

void FakeBrowser::setAction(Action action)
{
    switch (action) {
    case Action::Allow:
        qputenv("QV_FAKE_BROWSER_ACTION", "allow");
        break;
    case Action::Deny:
        qputenv("QV_FAKE_BROWSER_ACTION", "deny");
        break;
    case Action::Ignore:
        qputenv("QV_FAKE_BROWSER_ACTION", "ignore");
        break;
    }
}

QStringList FakeBrowser::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("browser.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList FakeBrowser::steps(const QString& word) const
{
    QStringList lines;
    for (const QString& line : log()) {
        if (line.startsWith(word + QLatin1Char(' ')))
            lines.append(line);
    }
    return lines;
}
