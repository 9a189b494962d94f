#pragma once

#include "data/action/Action.h"

namespace data {

// Opens a web address with the call's data, percent-encoded, in its placeholders. Only http and
// https addresses are taken and opened.
class UrlAction : public data::Action
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged FINAL)

public:
    UrlAction(int type, const QString& name, ActionIcon icon, bool internal, bool external, bool team,
        int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QString& url,
        const QDateTime& timestamp, QObject* controller, QObject* parent = nullptr);

    QString url() const { return m_url; }
    // Takes only a text that begins with "http://" or "https://" (any letter case).
    void setUrl(const QString& url);
    static bool isWebAddress(const QString& url);

    QJsonObject toJson() const override;
    void executeActionForPhonecall(const QSharedPointer<data::call::Phonecall>& call) override;
    Q_INVOKABLE void executeActionForJournalEntry(const data::JournalEntryQmlProxy& entry) override;

    // The address a run with these values opens (not yet checked).
    QUrl filledUrl(const QString& name, const QString& number,
        const QList<QSharedPointer<data::Label>>& labels, const QString& journalNotes) const;

    // A URL as the log shows it: scheme and host, nothing of its path, query or user.
    static QString forLog(const QUrl& url);

Q_SIGNALS:
    void urlChanged();

private:
    void execute(const Inputs& inputs, const QString& subject) override;

    QString m_url;
};

} // namespace data
