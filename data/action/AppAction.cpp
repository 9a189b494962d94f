#include "data/action/AppAction.h"

#include "data/call/Phonecall.h"
#include "data/journal/JournalEntry.h"
#include "util/file/FileUtil.h"

#include <QMetaEnum>
#include <QPointer>

namespace data {

namespace {

// At most `limit` characters of a program's output, with a note of how much was left out.
QString capped(const QByteArray& output, int limit)
{
    const QString text = QString::fromLocal8Bit(output);
    if (text.size() <= limit)
        return text;
    return text.left(limit) + QStringLiteral(" [... %1 more characters]").arg(text.size() - limit);
}

} // namespace

AppAction::AppAction(int type, const QString& name, ActionIcon icon, bool internal, bool external, bool team,
    int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QString& appPath,
    const QString& appParameters, const QDateTime& timestamp, QObject* controller, QObject* parent)
    : Action(type, name, icon, internal, external, team, callStateModeIdx, callDirectionIdx, enabled,
        favorite, timestamp, controller, parent)
    , m_appPath(appPath)
    , m_appParameters(appParameters)
{ }

void AppAction::setAppPath(const QString& path)
{
    if (m_appPath == path)
        return;
    m_appPath = path.trimmed();
    Q_EMIT appPathChanged();
}

void AppAction::setAppPathFromUrl(const QUrl& url)
{
    setAppPath(util::FileUtil::toLocalPath(url));
}

void AppAction::setAppParameters(const QString& parameters)
{
    if (m_appParameters == parameters)
        return;
    m_appParameters = parameters;
    Q_EMIT appParametersChanged();
}

QJsonObject AppAction::toJson() const
{
    QJsonObject json = commonJson();
    json.insert(QStringLiteral("action"),
        QJsonObject {
            { QStringLiteral("appPath"), m_appPath }, { QStringLiteral("appParameters"), m_appParameters } });
    return json;
}

AppAction::Command AppAction::command(const QString& name, const QString& number,
    const QList<QSharedPointer<data::Label>>& labels, const QString& journalNotes) const
{
    QStringList arguments;
    // Split first, then fill each argument: a value with blanks or quotes stays one argument.
    for (const QString& argument : QProcess::splitCommand(m_appParameters))
        arguments << fillParameters(argument, name, number, labels, false, journalNotes);
    return { m_appPath, arguments };
}

void AppAction::executeActionForPhonecall(const QSharedPointer<data::call::Phonecall>& call)
{
    if (m_appPath.isEmpty() || !call)
        return;
    execute(inputsOf(*call), QStringLiteral("phonecall %1").arg(call->id()));
}

void AppAction::executeActionForJournalEntry(const data::JournalEntryQmlProxy& entry)
{
    if (m_appPath.isEmpty() || !entry.item())
        return;
    execute(inputsOf(entry), QStringLiteral("journal entry %1").arg(entry.item()->name()));
}

void AppAction::execute(const Inputs& inputs, const QString& subject)
{
    if (m_appPath.isEmpty())
        return;
    const Command cmd = command(inputs.name, inputs.number, inputs.labels, inputs.journalNotes);
    auto* process = new QProcess(this);
    process->setProgram(cmd.program);
    process->setArguments(cmd.arguments);
    // The arguments carry the caller's data: only debug output shows them.
    if (lcAction().isDebugEnabled())
        qCDebug(lcAction).noquote() << "Executing App Action for" << subject << ":" << cmd.program
                                    << cmd.arguments;
    else
        qCInfo(lcAction).noquote() << "Executing App Action for" << subject;

    const QPointer<QProcess> guarded(process);
    // The action is the context: once it is gone, its process's signals reach nothing.
    connect(process, &QProcess::finished, this, [this, guarded](int exitCode, QProcess::ExitStatus status) {
        if (guarded)
            onFinished(guarded, exitCode, status);
    });
    connect(process, &QProcess::errorOccurred, this, [this, guarded](QProcess::ProcessError error) {
        if (guarded)
            onError(guarded, error);
    });
    process->start(QIODevice::ReadWrite);
}

void AppAction::onFinished(QProcess* process, int exitCode, QProcess::ExitStatus status)
{
    process->deleteLater();
    const bool failed = exitCode != 0 || status == QProcess::CrashExit;
    const QString program = process->program();
    if (failed) {
        qCInfo(lcAction).noquote() << "App Action" << program << "failed. Exit code:" << exitCode
                                   << ", ExitStatus:"
                                   << QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status);
    } else {
        qCInfo(lcAction).noquote() << "App Action" << program << "finished";
    }
    if (failed || lcAction().isDebugEnabled()) {
        qCInfo(lcAction).noquote() << "stdout:" << capped(process->readAllStandardOutput(), maxLoggedOutput);
        qCInfo(lcAction).noquote() << "stderr:" << capped(process->readAllStandardError(), maxLoggedOutput);
    }
    if (failed) {
        fail(status == QProcess::CrashExit ? tr("the program crashed") : tr("exit code %1").arg(exitCode));
    }
}

void AppAction::onError(QProcess* process, QProcess::ProcessError error)
{
    process->deleteLater();
    qCWarning(lcAction).noquote() << "Failed to execute action cmd:" << process->program() << "Process Error:"
                                  << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error)
                                  << "Error Message:" << process->errorString();
    fail(error == QProcess::FailedToStart ? tr("the program could not be started") : process->errorString());
}

} // namespace data
