#pragma once

#include <QObject>
#include <QString>

namespace data::recording {

// The recording state of one recording rule of the PBX on one live call: the user's own side, the
// other party's side and what the user may do with the recording. A child of its call.
class RecordEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int eventState READ eventState NOTIFY eventStateChanged)
    Q_PROPERTY(int eventPermission READ eventPermission NOTIFY eventPermissionChanged)
    Q_PROPERTY(int participantState READ participantState NOTIFY participantStateChanged)

public:
    enum EventState { Started = 0, Stopped = 1 };
    Q_ENUM(EventState)
    enum EventPermission { Auto = 0, Allow = 1, Deny = 2 };
    Q_ENUM(EventPermission)

    explicit RecordEvent(QObject* parent);
    ~RecordEvent() override;

    int eventState() const { return m_eventState; }
    int eventPermission() const { return m_eventPermission; }
    int participantState() const { return m_participantState; }
    int ruleId() const { return m_ruleId; }
    void setRuleId(int ruleId) { m_ruleId = ruleId; }

    // "start" starts, any other word stops; the signal comes every time.
    void setEventState(const QString& state);
    void setParticipantState(const QString& state);
    // "auto", "allow" or "deny"; another word keeps the permission. The signal comes every time.
    void setEventPermission(const QString& permission);

    static EventState eventStateFromString(const QString& state);

Q_SIGNALS:
    void eventStateChanged();
    void eventPermissionChanged();
    void participantStateChanged();
    // Requests to start or stop this rule's recording.
    void doStart();
    void doStop();

private:
    int m_eventState = Stopped;
    int m_eventPermission = Deny;
    int m_participantState = Stopped;
    int m_ruleId = 0;
};

} // namespace data::recording
