#pragma once

#include <QObject>
#include <QString>

namespace ui {

// Removes old leftover files from the user directory: every regular, not hidden file directly in
// it whose name matches "*.dot*" or "*.log" (in any case) and whose last change lies more than 30
// calendar days back. Made for one run on a thread of its own.
class CleanUpWorker : public QObject
{
    Q_OBJECT

public:
    // The directory to clean; the settings store's user directory when none is given.
    explicit CleanUpWorker(const QString& directory = QString());
    ~CleanUpWorker() override;

    static constexpr int MaxAgeDays = 30;

public Q_SLOTS:
    // One pass on the calling thread; emits cleanupDone() at its end.
    void run();

Q_SIGNALS:
    void cleanupDone();

private:
    QString m_directory;
};

} // namespace ui
