#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>

namespace data {
class Label;
class JournalEntryQmlProxy;
} // namespace data

namespace data::call {
class Phonecall;
class PhonecallQmlProxy;
} // namespace data::call

namespace data {

Q_DECLARE_LOGGING_CATEGORY(lcAction)

// A user-defined action: a program to start (AppAction) or a web address to open (UrlAction) with
// the data of a call or a call-history entry filled into its parameters. It runs by hand from the
// buttons beside calls and history entries, or by itself when a call of a chosen kind reaches a
// chosen event (matches()). Held by shared pointers only; the list that holds it decides its life.
class Action : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT FINAL)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(ActionIcon icon READ icon WRITE setIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(bool internal READ internal WRITE setInternal NOTIFY internalChanged FINAL)
    Q_PROPERTY(bool external READ external WRITE setExternal NOTIFY externalChanged FINAL)
    Q_PROPERTY(bool team READ team WRITE setTeam NOTIFY teamChanged FINAL)
    Q_PROPERTY(bool manual READ manual NOTIFY manualChanged FINAL)
    Q_PROPERTY(int callStateModeIdx READ callStateModeIdx WRITE setCallStateModeIdx NOTIFY
            callStateModeIdxChanged FINAL)
    Q_PROPERTY(int callDirectionIdx READ callDirectionIdx WRITE setCallDirectionIdx NOTIFY
            callDirectionIdxChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged FINAL)

public:
    enum ActionIcon {
        OpenInNew = 0,
        ContactData = 1,
        Email = 2,
        EmailAlt = 3,
        Archive = 4,
        ArchiveAlt = 5,
        Analyse = 6,
        AnalyseAlt = 7,
        Url = 8,
        MobileAction = 9,
        Database = 10,
        Send = 11,
        SendAlt = 12,
        Home = 13,
        Website = 14,
        Webhook = 15,
        Bookmarks = 16,
        Note = 17,
        Schedule = 18,
        Communicate = 19,
        Critical = 20,
    };
    Q_ENUM(ActionIcon)

    // The call event of an automatic run (callStateModeIdx).
    enum CallStateMode { OnRinging = 0, OnAccepting = 1, OnHangup = 2 };
    // The call direction of an automatic run (callDirectionIdx).
    enum CallDirectionMode { Incoming = 0, Outgoing = 1, Both = 2 };

    enum Type { App = 0, Web = 1 };

    // Opens a filled address with the desktop's handler; true when it was handed over.
    using UrlOpener = std::function<bool(const QUrl&)>;
    // The opener of every URL action; the desktop's URL service unless the client installs its own.
    static void setUrlOpener(UrlOpener opener);
    static bool openUrl(const QUrl& url);

    Action(int type, const QString& name, ActionIcon icon, bool internal, bool external, bool team,
        int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QDateTime& timestamp,
        QObject* controller, QObject* parent = nullptr);
    ~Action() override;

    QUuid id() const { return m_id; }
    void setId(const QUuid& id) { m_id = id; }
    int type() const { return m_type; }
    QString name() const { return m_name; }
    ActionIcon icon() const { return m_icon; }
    bool internal() const { return m_internal; }
    bool external() const { return m_external; }
    bool team() const { return m_team; }
    bool manual() const { return !m_internal && !m_external && !m_team; }
    int callStateModeIdx() const { return m_callStateModeIdx; }
    int callDirectionIdx() const { return m_callDirectionIdx; }
    bool enabled() const { return m_enabled; }
    bool favorite() const { return m_favorite; }
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime& timestamp) { m_timestamp = timestamp; }
    QObject* controller() const { return m_controller; }
    // Why the last run failed, for the user ("exit code 2"); empty before any failure.
    QString failureReason() const { return m_failureReason; }

    void setType(int type);
    void setName(const QString& name);
    void setIcon(ActionIcon icon);
    void setInternal(bool internal);
    void setExternal(bool external);
    void setTeam(bool team);
    void setCallStateModeIdx(int idx);
    void setCallDirectionIdx(int idx);
    void setEnabled(bool enabled);
    void setFavorite(bool favorite);

    // Whether the action runs by itself for a call event: enabled, of that event, of the call's
    // direction (or both) and of one of the call's kinds. A manual action never matches.
    bool matches(int event, int direction, bool internal, bool external, bool team) const;

    // The action record, without its id (the actions document keys records by id).
    virtual QJsonObject toJson() const = 0;
    virtual void executeActionForPhonecall(const QSharedPointer<data::call::Phonecall>& call) = 0;
    Q_INVOKABLE virtual void executeActionForJournalEntry(const data::JournalEntryQmlProxy& entry) = 0;

    // A view's delete: asks the controller to delete this action (doRemove).
    Q_INVOKABLE void remove() { Q_EMIT doRemove(m_id); }
    // A manual run from a call's buttons.
    Q_INVOKABLE void executeActionWithProxy(const data::call::PhonecallQmlProxy& proxy);
    // A manual run from a contact's menu: its name and number, no labels, no notes.
    Q_INVOKABLE void executeActionForContact(const QString& name, const QString& number);

    // The template with "${name}", "${number}", "${number_e123}", "${number_display}",
    // "${journalNotes}" and the labels' "${ZKC_LABEL-n}" / "${ZKC_SKILL-n}" put in, all in one pass:
    // a value that itself holds a placeholder's text is not expanded again. With encode the five
    // call values are percent-encoded (RFC 3986 unreserved characters stay); label values never are.
    static QString fillParameters(const QString& text, const QString& name, const QString& number,
        const QList<QSharedPointer<data::Label>>& labels, bool encode,
        const QString& journalNotes = QString());

Q_SIGNALS:
    // A view asks the controller to delete the action with that id.
    void doRemove(const QUuid& id);
    void callStateModeIdxChanged();
    void callDirectionIdxChanged();
    void nameChanged();
    void enabledChanged();
    void favoriteChanged(bool favorite);
    void typeChanged();
    void iconChanged();
    // Carrying the action out failed; the controller shows it.
    void actionFailed();
    void internalChanged();
    void externalChanged();
    void teamChanged();
    void manualChanged();

protected:
    // What a run fills in: from a call or from a history entry.
    struct Inputs
    {
        QString name;
        QString number;
        QList<QSharedPointer<data::Label>> labels;
        QString journalNotes;
    };
    static Inputs inputsOf(const data::call::Phonecall& call);
    static Inputs inputsOf(const data::JournalEntryQmlProxy& entry);
    // Carries the action out with the inputs; subject names the run in the log (no personal data).
    virtual void execute(const Inputs& inputs, const QString& subject) = 0;
    // The members every record carries; "action" is the subclass's.
    QJsonObject commonJson() const;
    // Notes the reason and emits actionFailed().
    void fail(const QString& reason);

private:
    QUuid m_id;
    int m_type;
    QString m_name;
    ActionIcon m_icon;
    bool m_internal;
    bool m_external;
    bool m_team;
    int m_callStateModeIdx;
    int m_callDirectionIdx;
    bool m_enabled;
    bool m_favorite;
    QDateTime m_timestamp;
    QPointer<QObject> m_controller;
    QString m_failureReason;
};

using ActionPtr = QSharedPointer<Action>;

} // namespace data
