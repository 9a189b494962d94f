#pragma once

#include "data/action/Action.h"

#include <QProcess>

namespace data {

// Starts a program with the call's data in its arguments. The parameters are split into an
// argument list first and each argument is filled on its own, so a value never becomes a second
// argument and no shell sees it.
class AppAction : public data::Action
{
    Q_OBJECT
    Q_PROPERTY(QString appPath READ appPath WRITE setAppPath NOTIFY appPathChanged FINAL)
    Q_PROPERTY(
        QString appParameters READ appParameters WRITE setAppParameters NOTIFY appParametersChanged FINAL)

public:
    AppAction(int type, const QString& name, ActionIcon icon, bool internal, bool external, bool team,
        int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QString& appPath,
        const QString& appParameters, const QDateTime& timestamp, QObject* controller,
        QObject* parent = nullptr);

    QString appPath() const { return m_appPath; }
    QString appParameters() const { return m_appParameters; }
    void setAppPath(const QString& path);
    // A file chosen in a dialog.
    Q_INVOKABLE void setAppPathFromUrl(const QUrl& url);
    void setAppParameters(const QString& parameters);

    QJsonObject toJson() const override;
    void executeActionForPhonecall(const QSharedPointer<data::call::Phonecall>& call) override;
    Q_INVOKABLE void executeActionForJournalEntry(const data::JournalEntryQmlProxy& entry) override;

    // The program and its arguments for a run with these values.
    struct Command
    {
        QString program;
        QStringList arguments;
    };
    Command command(const QString& name, const QString& number,
        const QList<QSharedPointer<data::Label>>& labels, const QString& journalNotes) const;

    // At most this many characters of a program's output go to the log, per channel.
    static constexpr int maxLoggedOutput = 2000;

Q_SIGNALS:
    void appPathChanged();
    void appParametersChanged();

private:
    void execute(const Inputs& inputs, const QString& subject) override;
    void onFinished(QProcess* process, int exitCode, QProcess::ExitStatus status);
    void onError(QProcess* process, QProcess::ProcessError error);

    QString m_appPath;
    QString m_appParameters;
};

} // namespace data
