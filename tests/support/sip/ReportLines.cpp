/*
 * Keeps a peer's report lines in arrival order and lets a test block until one of them matches.
 * Appending stores a line before signalling it, and a blocked wait runs a nested event loop that
 * searches again from the read position at each signal. A successful search moves that position
 * on, a failed one leaves it; clearing resets it together with the lines.
 */
#include "ReportLines.h"

#include <QEventLoop>
#include <QTimer>

namespace qv::test {

ReportLines::ReportLines(QObject* parent)
    : QObject(parent)
{ }

void ReportLines::append(const QString& line)
{
    m_lines.append(line);
    Q_EMIT lineAdded(line);
}

void ReportLines::clear()
{
    m_lines.clear();
    m_position = 0;
}

QList<QRegularExpressionMatch> ReportLines::matches(const QRegularExpression& pattern) const
{
    QList<QRegularExpressionMatch> found;
    for (const QString& line : m_lines) {
        QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            found.append(match);
    }
    return found;
}

QRegularExpressionMatch ReportLines::findFromPosition(const QRegularExpression& pattern)
{
    for (qsizetype i = m_position; i < m_lines.size(); ++i) {
        QRegularExpressionMatch match = pattern.match(m_lines.at(i));
        if (match.hasMatch()) {
            // With matches at indexes 2 and 5, the first search leaves the position at 3 and the
            // next one finds 5.
            m_position = i + 1;
            return match;
        }
    }
    return {};
}

QRegularExpressionMatch ReportLines::wait(const QRegularExpression& pattern, int timeoutMs)
{
    // Lines that arrived before the call count too; no later signal would report them.
    QRegularExpressionMatch found = findFromPosition(pattern);
    if (found.hasMatch())
        return found;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &ReportLines::givenUp, &loop, &QEventLoop::quit);
    connect(this, &ReportLines::lineAdded, &loop, [&] {
        // Several lines may come in one go: the first match stands.
        if (found.hasMatch())
            return;
        found = findFromPosition(pattern);
        if (found.hasMatch())
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();

    return found;
}

} // namespace qv::test
