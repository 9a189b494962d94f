#pragma once

#include "data/roster/RosterItem.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QUrl>

namespace data {

class Account;
class ParticipantListModel;

// A group conversation in the roster.
// Minimal until the chat subsystem lands: the fields the roster store keeps and the member list.
class Group : public RosterItem
{
    Q_OBJECT

public:
    enum GroupState {
        STATE_IDLE = 0,
        STATE_ACTIVE = 1,
        STATE_WAITING = 2,
    };
    Q_ENUM(GroupState)

    ~Group() override;

    // A new group of that name, owned by its shared pointers.
    static QSharedPointer<Group> newShared(const QString& name, Account* account);

    QDateTime mutedUntil() const { return m_mutedUntil; }
    void setMutedUntil(const QDateTime& mutedUntil) { m_mutedUntil = mutedUntil; }
    // The user's mute of the group runs now.
    bool muted() const { return m_mutedUntil.isValid() && m_mutedUntil > QDateTime::currentDateTimeUtc(); }
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString& uuid) { m_uuid = uuid; }
    QString pin() const { return m_pin; }
    void setPin(const QString& pin) { m_pin = pin; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    QUrl publicUrl() const { return m_publicUrl; }
    void setPublicUrl(const QUrl& url) { m_publicUrl = url; }
    ParticipantListModel* participants() const { return m_participants; }

    GroupState groupState() const { return m_groupState; }
    void setGroupState(GroupState state);

    void fromRecord(const QSqlRecord& record) override;

signals:
    void groupStateChanged();

private:
    explicit Group(const QString& id);

    QDateTime m_mutedUntil;
    QString m_description;
    QString m_uuid;
    QString m_pin;
    int m_type = 0;
    QUrl m_publicUrl;
    ParticipantListModel* m_participants = nullptr;
    GroupState m_groupState = STATE_IDLE;
};

} // namespace data
