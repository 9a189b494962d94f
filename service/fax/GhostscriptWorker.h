#pragma once

#include "service/fax/PdfData.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

namespace service::fax {

// Reads the text of one PDF with Ghostscript's text device and picks the control fields out of
// it: the number under "FAX" and the title under "TAG", each written as the delimiter, "+", the
// key, ":", the value and the delimiter again (@@+FAX:0123456@@). Ghostscript runs as a child
// process with an argument list, in its safe mode, and is killed when it takes longer than the
// time limit. Each run ends in exactly one signal: pdfProcessed or error.
class GhostscriptWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeLimitMs = 30000;

    GhostscriptWorker(const QString& ghostscriptPath, const QString& delimiter, QObject* parent = nullptr);
    ~GhostscriptWorker() override;

    // Starts one run; error() comes at once when Ghostscript or the file is missing.
    void doProcess(const QString& filePath);
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    // The Ghostscript executable on PATH ("gs"): true and its path written to path when there is
    // one, else false and path unchanged.
    static bool ghostscriptIsInstalled(QString& path);
    // The value of the first field of the key in text (on one line), as written; defaultValue
    // when there is none.
    static QString find(
        const QString& delimiter, const QString& text, const QString& key, const QString& defaultValue);

Q_SIGNALS:
    void pdfProcessed(service::fax::PdfData data);
    void error();

private Q_SLOTS:
    void onGsProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    void fail(const char* why);

    QString m_ghostscriptPath;
    QString m_delimiter;
    QProcess* m_process = nullptr;
    QTimer m_timeLimit;
    QString m_filePath;
    int m_timeLimitMs = defaultTimeLimitMs;
    bool m_ended = false;
};

} // namespace service::fax
