#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

namespace qv::test {

// The report lines of a peer that a test fixture runs (the registrar, a far end), and waiting for
// them. Waits read on from where the last successful wait stopped, so that a sequence of waits
// follows the peer's reports in order.
class ReportLines : public QObject
{
    Q_OBJECT

public:
    explicit ReportLines(QObject* parent = nullptr);

    void append(const QString& line);
    QStringList all() const { return m_lines; }
    // The lines that match, from the first line on (not from the read position).
    QList<QRegularExpressionMatch> matches(const QRegularExpression& pattern) const;
    // Waits until a line after the read position matches and moves the read position past it;
    // the match, or none after the time-out or when `stopped` is emitted by `source`.
    template<typename Source, typename Signal>
    QRegularExpressionMatch waitFor(
        const QRegularExpression& pattern, int timeoutMs, const Source* source, Signal stopped);
    // Forgets every line.
    void clear();
    // Moves the read position to the end: later waits see only new lines.
    void skipAll() { m_position = m_lines.size(); }

Q_SIGNALS:
    void lineAdded(const QString& line);
    void givenUp();

private:
    QRegularExpressionMatch findFromPosition(const QRegularExpression& pattern);
    QRegularExpressionMatch wait(const QRegularExpression& pattern, int timeoutMs);

    QStringList m_lines;
    qsizetype m_position = 0;
};

template<typename Source, typename Signal>
QRegularExpressionMatch ReportLines::waitFor(
    const QRegularExpression& pattern, int timeoutMs, const Source* source, Signal stopped)
{
    const auto connection = connect(source, stopped, this, &ReportLines::givenUp);
    const QRegularExpressionMatch match = wait(pattern, timeoutMs);
    disconnect(connection);
    return match;
}

} // namespace qv::test
