/*
 * Runs Ghostscript on a PDF to extract its text and looks there for a fax number and a title
 * placed between delimiters. A run started by doProcess ends in either pdfProcessed or error. The
 * m_ended flag enforces this, since process errors, the time limit and the finished signal can
 * overlap. The work is asynchronous and driven by QProcess and timer signals.
 */
#include "service/fax/GhostscriptWorker.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

namespace service::fax {

namespace {
Q_LOGGING_CATEGORY(lcGhostscript, "ui::pdf::GhostscriptWorker")
} // namespace

GhostscriptWorker::GhostscriptWorker(
    const QString& ghostscriptPath, const QString& delimiter, QObject* parent)
    : QObject(parent)
    , m_ghostscriptPath(ghostscriptPath)
    , m_delimiter(delimiter)
    , m_process(new QProcess(this))
{
    // Registered so that pdfProcessed can carry the type through a queued connection, for example
    // to another thread.
    qRegisterMetaType<service::fax::PdfData>();
    connect(m_process, &QProcess::finished, this, &GhostscriptWorker::onGsProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError processError) {
        // A program that could not start never finishes; the others end through finished().
        if (processError == QProcess::FailedToStart)
            fail("could not be started");
    });
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, [this] {
        qCWarning(lcGhostscript) << "Ghostscript did not finish within" << m_timeLimitMs << "ms";
        // Fails before killing: fail() sets m_ended, so the finished signal that the kill triggers
        // is ignored instead of being taken for a crash.
        fail("took too long");
        m_process->kill();
    });
}

GhostscriptWorker::~GhostscriptWorker()
{
    if (m_process->state() != QProcess::NotRunning) {
        // Disconnected first, because waitForFinished can still deliver signals and they must not
        // reach an object under destruction. The wait is limited to one second.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

// Leaves path unchanged when no "gs" is found on the search path.
bool GhostscriptWorker::ghostscriptIsInstalled(QString& path)
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (found.isEmpty())
        return false;
    path = found;
    return true;
}

void GhostscriptWorker::doProcess(const QString& filePath)
{
    const QFileInfo program(m_ghostscriptPath);
    const QFileInfo file(filePath);
    const bool programExists = !m_ghostscriptPath.isEmpty() && program.isFile() && program.isExecutable();
    const bool fileExists = file.isFile();
    if (!programExists || !fileExists) {
        qCWarning(lcGhostscript).noquote() << QStringLiteral("Ghostscript or file doesn't exists (%1,%2)")
                                                  .arg(int(programExists))
                                                  .arg(int(fileExists));
        // The error is emitted before doProcess returns, so the caller must have connected its
        // handlers by then.
        m_ended = true;
        Q_EMIT error();
        return;
    }
    m_filePath = filePath;
    m_ended = false;
    m_process->setProgram(program.absoluteFilePath());
    // "--" takes the next argument as the file, whatever it looks like.
    m_process->setArguments({ QStringLiteral("-q"), QStringLiteral("-dSAFER"),
        QStringLiteral("-sDEVICE=txtwrite"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
        QStringLiteral("-sOutputFile=%stdout"), QStringLiteral("--"), file.absoluteFilePath() });
    m_process->setStandardInputFile(QProcess::nullDevice());
    // Diagnostics are discarded so that they cannot mix with the extracted text.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_timeLimit.start(m_timeLimitMs);
    m_process->start(QIODevice::ReadOnly);
}

void GhostscriptWorker::fail(const char* why)
{
    if (m_ended)
        return;
    m_ended = true;
    m_timeLimit.stop();
    qCWarning(lcGhostscript).noquote() << "Ghostscript process failed:" << why;
    Q_EMIT error();
}

void GhostscriptWorker::onGsProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_ended)
        return;
    if (exitStatus == QProcess::CrashExit) {
        fail("crashed");
        return;
    }
    // Set before the result is emitted, so a late time-out can no longer report an error for this
    // run.
    m_ended = true;
    m_timeLimit.stop();
    if (exitCode != 0)
        qCInfo(lcGhostscript) << "Ghostscript ended with" << exitCode << "- reading its output all the same";
    const QString text = QString::fromUtf8(m_process->readAllStandardOutput());
    PdfData data;
    data.faxNumber = find(m_delimiter, text, QStringLiteral("FAX"), QString());
    // Without a tag in the text, the file name of the document serves as the title; a missing fax
    // number stays empty.
    data.tag = find(m_delimiter, text, QStringLiteral("TAG"), QFileInfo(m_filePath).fileName());
    Q_EMIT pdfProcessed(data);
}

QString GhostscriptWorker::find(
    const QString& delimiter, const QString& text, const QString& key, const QString& defaultValue)
{
    const QString escaped = QRegularExpression::escape(delimiter);
    // With the delimiter "@@" and the key "FAX", the text "@@+FAX:0301234@@" gives "0301234". The
    // lazy group stops at the next delimiter, and since the dot does not match a line break, the
    // value must sit on one line. Escaping keeps special characters in the delimiter literal.
    const QRegularExpression pattern(
        QStringLiteral("%1\\+%2:(.*?)%3").arg(escaped, QRegularExpression::escape(key), escaped));
    const QRegularExpressionMatch match = pattern.match(text);
    // Tests the length of the whole match, not of the value, so "@@+FAX:@@" returns an empty
    // string and not the default.
    if (match.hasMatch() && match.capturedLength(0) > 0)
        return match.captured(1);
    return defaultValue;
}

} // namespace service::fax
