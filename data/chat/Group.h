#pragma once

#include "data/chat/MediaStream.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/ParticipantListProxyModel.h"
#include "data/roster/RosterItem.h"

#include <QDateTime>
#include <QMetaType>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

namespace util::ui {
class Callback;
}

namespace data {

class SignedInUser;

// A group of the roster: a chat room that is also a conference room, with its participants, the
// user's mute of it and the state of its conference. The do-signals are requests of the views,
// carried out by the group and file-transfer services.
class Group : public data::RosterItem
{
    Q_OBJECT
    Q_PROPERTY(
        data::ParticipantListProxyModel* participantsProxyModel READ participantsProxyModel CONSTANT FINAL)
    Q_PROPERTY(data::ParticipantListProxyModel* activeParticipantsProxyModel READ activeParticipantsProxyModel
            CONSTANT FINAL)
    Q_PROPERTY(data::ParticipantListProxyModel* activeVideoParticipantsProxyModel READ
            activeVideoParticipantsProxyModel CONSTANT FINAL)
    Q_PROPERTY(data::ParticipantListModel* participants READ participants CONSTANT FINAL)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged FINAL)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged FINAL)
    Q_PROPERTY(QDateTime mutedUntil READ mutedUntil NOTIFY mutedUntilChanged FINAL)
    Q_PROPERTY(GroupType type READ type NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged FINAL)
    Q_PROPERTY(bool containsVideo READ containsVideo NOTIFY containsVideoChanged FINAL)
    Q_PROPERTY(QUrl publicUrl READ publicUrl NOTIFY publicUrlChanged FINAL)
    Q_PROPERTY(GroupState groupState READ groupState NOTIFY groupStateChanged FINAL)

public:
    enum MuteEnum {
        NotMuted = 0,
        MuteFor8h = 1,
        MuteFor1W = 2,
        MuteFor1M = 3,
        MuteForever = 4,
    };
    Q_ENUM(MuteEnum)

    // The numbers of the group types of the chat schema.
    enum GroupType {
        Unknown = 0,
        Public = 1,
        Private = 2,
    };
    Q_ENUM(GroupType)

    enum GroupState {
        STATE_IDLE = 0,
        STATE_ACTIVE = 1,
        STATE_WAITING = 2,
    };
    Q_ENUM(GroupState)

    // A mute that ends within this time is ended by the group's own timer, this much late at most.
    static constexpr qint64 kMuteTimerRange = 168800;
    static constexpr qint64 kMuteTimerSlack = 4000;

    ~Group() override;

    // A new group of that name, owned by its shared pointers. Without an account it has no
    // participant views and no mute timer.
    static QSharedPointer<Group> newShared(const QString& name, SignedInUser* account);

    ParticipantListModel* participants() const { return m_participants; }
    ParticipantListProxyModel* participantsProxyModel();
    ParticipantListProxyModel* activeParticipantsProxyModel();
    // Made on first use.
    ParticipantListProxyModel* activeVideoParticipantsProxyModel();

    QString description() const { return m_description; }
    void setDescription(const QString& description);
    QString uuid() const { return m_uuid; }
    void setUuid(const QString& uuid);
    QString pin() const { return m_pin; }
    void setPin(const QString& pin);
    GroupType type() const { return m_type; }
    void setType(GroupType type);
    QUrl publicUrl() const { return m_publicUrl; }
    void setPublicUrl(const QUrl& url);

    QDateTime mutedUntil() const { return m_mutedUntil; }
    void setMutedUntil(const QDateTime& mutedUntil);
    bool muted() const { return m_muted; }

    GroupState groupState() const { return m_groupState; }
    void setGroupState(GroupState state);
    // The camera view of the participants has rows.
    bool containsVideo();

    void fromRecord(const QSqlRecord& record) override;

public slots:
    // From the views: an anonymous participant's media is ended, anyone else is removed on the server.
    void removeParticipant(const QString& participantUri);

signals:
    void descriptionChanged();
    void mutedChanged();
    void mutedUntilChanged();
    void publicUrlChanged();
    void doMute(data::Group::MuteEnum muteType);
    void doSendMessage(const QString& message, util::ui::Callback* callback = nullptr);
    void doAddParticipants(const QVariantList& participants, util::ui::Callback* callback = nullptr);
    void doRemoveParticipant(const QString& participantUri);
    void doHangupMediaStream(data::MediaStreamPtr stream);
    void doLeaveGroup();
    void doChangeTitle(const QString& title, util::ui::Callback* callback = nullptr);
    void doChangeType(data::Group::GroupType type, util::ui::Callback* callback = nullptr);
    void uuidChanged();
    void typeChanged();
    void pinChanged();
    void allVideoStreamsRemoved();
    void containsVideoChanged();
    void doSendFiles(const QList<QUrl>& urls);
    void groupStateChanged();

private slots:
    void setMuted(bool muted);
    void checkIfMuted();

private:
    Group(const QString& id, SignedInUser* account);

    bool mutedNow() const;

    QPointer<SignedInUser> m_account;
    ParticipantListModel* m_participants;
    QPointer<ParticipantListProxyModel> m_participantsProxy;
    QPointer<ParticipantListProxyModel> m_activeProxy;
    QPointer<ParticipantListProxyModel> m_activeVideoProxy;
    QTimer m_muteTimer;
    QString m_description;
    QDateTime m_mutedUntil;
    bool m_muted = false;
    GroupState m_groupState = STATE_IDLE;
    QString m_uuid;
    GroupType m_type = Unknown;
    QString m_pin;
    QUrl m_publicUrl;
};

using GroupPtr = QSharedPointer<Group>;

// Hands a group to QML as a copyable value; the views reach the object through `item`.
class GroupQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Group* item READ item CONSTANT FINAL)

public:
    GroupQmlProxy() = default;
    explicit GroupQmlProxy(const GroupPtr& group)
        : m_group(group)
    { }
    Group* item() const { return m_group.data(); }
    GroupPtr shared() const { return m_group; }

private:
    GroupPtr m_group;
};

} // namespace data

Q_DECLARE_METATYPE(data::GroupQmlProxy)
