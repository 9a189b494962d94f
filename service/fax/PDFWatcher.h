#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace service::fax {

// Watches one local folder for PDF files (any case of ".pdf") and reports one readable PDF once
// the folder has been quiet for the settle time and the file's size was the same at two scans in
// a row, so that a document still being written is not taken. Files named in the ignore list
// (documents already handled that could not be moved away) are never reported. It lives on the
// watcher thread of its controller, which starts it, stops it and makes a new one for each run.
class PDFWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultSettleMs = 2000;
    static constexpr int scanBudget = 10;

    explicit PDFWatcher(int settleMs = defaultSettleMs);
    ~PDFWatcher() override;

    // Before the watcher moves to its thread.
    void setIgnored(const QSet<QString>& paths) { m_ignored = paths; }

public Q_SLOTS:
    void startWorker(const QString& path);
    void stopWorker();

Q_SIGNALS:
    void newPDFDetected(QString filePath);
    void error(QString errorMsg);
    void folderIsEmpty();

private Q_SLOTS:
    void onFileInDirectoryChanged(const QString& folderPath);

private:
    void scanFolder(const QString& folderPath, int* budget);

    QFileSystemWatcher* m_fileSystemWatcher = nullptr;
    QTimer* m_settleTimer = nullptr;
    QSet<QString> m_ignored;
    QHash<QByteArray, qint64> m_lastSizes; // the sizes of the previous scan, by file name
    int m_settleMs = defaultSettleMs;
};

} // namespace service::fax
