/*
 * Holds a group's mute, conference state and stored properties, and builds the filtered views of
 * its participants. The setters emit their change signal only when the value differs, so
 * fromRecord() can reload a group without notifying the views of properties that stayed the same.
 * The three proxies share m_participants as their source; a new conference state makes them filter
 * again and reports video that has gone. removeParticipant() changes nothing here and only emits
 * requests.
 */
#include "data/chat/Group.h"

#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/ParticipantListProxyModel.h"
#include "data/roster/NameUtils.h"
#include "data/roster/SignedInUser.h"
#include "util/sql/SqlRecordValue.h"

#include <QLoggingCategory>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcGroup, "data.Group")

namespace data {

// Without an account m_account stays null and the timer is not connected; the proxy getters and
// setMutedUntil() test m_account for that reason.
Group::Group(const QString& id, SignedInUser* account)
    : RosterItem(id, Kind::Group)
    , m_participants(new ParticipantListModel(this))
    , m_muteTimer(this)
{
    if (!account) {
        qCCritical(lcGroup) << "Can not cast parent to Account. This should never happen.";
        return;
    }
    m_account = account;
    m_muteTimer.setSingleShot(true);
    connect(&m_muteTimer, &QTimer::timeout, this, &Group::checkIfMuted);
}

// The proxies have the account as their QObject parent (the views reach them through it) but
// belong to the group: they go with it.
Group::~Group()
{
    // The proxies go before the base destructor deletes their source model, m_participants. If the
    // account went first, it has deleted them as its children; the QPointers are then null and
    // these deletes do nothing.
    delete m_participantsProxy.data();
    delete m_activeProxy.data();
    delete m_activeVideoProxy.data();
}

// The group belongs to its shared pointers alone: the account is no QObject parent of it, which
// would delete it under a holder when the account goes.
QSharedPointer<Group> Group::newShared(const QString& name, SignedInUser* account)
{
    QSharedPointer<Group> group(new Group(NameUtils::idFromName(name), account));
    group->setName(name);
    return group;
}

// The participant proxies are made when first asked for: a roster of thousands of groups makes
// no views for them up front.
ParticipantListProxyModel* Group::participantsProxyModel()
{
    if (!m_participantsProxy && m_account) {
        m_participantsProxy = new ParticipantListProxyModel(m_account);
        m_participantsProxy->setSourceModel(m_participants);
        m_participantsProxy->update();
        // The proxy is the receiver, so this connection ends with the proxy even while
        // m_participants lives on.
        connect(m_participants, &ParticipantListModel::countChanged, m_participantsProxy.data(),
            &ParticipantListProxyModel::update);
    }
    return m_participantsProxy;
}

ParticipantListProxyModel* Group::activeParticipantsProxyModel()
{
    if (!m_activeProxy && m_account) {
        m_activeProxy = new ParticipantListProxyModel(m_account);
        m_activeProxy->setSourceModel(m_participants);
        m_activeProxy->setFilterType(ParticipantListProxyModel::ActiveMedia);
    }
    return m_activeProxy;
}

ParticipantListProxyModel* Group::activeVideoParticipantsProxyModel()
{
    if (!m_activeVideoProxy && m_account) {
        m_activeVideoProxy = new ParticipantListProxyModel(m_account);
        m_activeVideoProxy->setSourceModel(m_participants);
        m_activeVideoProxy->setFilterType(ParticipantListProxyModel::ActiveCamera);
    }
    return m_activeVideoProxy;
}

void Group::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

void Group::setUuid(const QString& uuid)
{
    if (m_uuid == uuid)
        return;
    m_uuid = uuid;
    emit uuidChanged();
}

void Group::setPin(const QString& pin)
{
    if (m_pin == pin)
        return;
    m_pin = pin;
    emit pinChanged();
}

void Group::setType(GroupType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void Group::setPublicUrl(const QUrl& url)
{
    if (m_publicUrl == url)
        return;
    m_publicUrl = url;
    emit publicUrlChanged();
}

// An unset time is invalid and counts as not muted, as does a mute that ends exactly now.
bool Group::mutedNow() const
{
    return m_mutedUntil.isValid() && m_mutedUntil > QDateTime::currentDateTimeUtc();
}

// A mute that runs out soon is ended by the timer; a longer one stays until the next setting
// (a participant event of the server or a reload from the database).
void Group::setMutedUntil(const QDateTime& mutedUntil)
{
    if (m_mutedUntil == mutedUntil)
        return;
    m_mutedUntil = mutedUntil;
    // Needs the new m_mutedUntil in place, because mutedNow() reads it.
    setMuted(mutedNow());
    if (m_muted) {
        const qint64 remaining = QDateTime::currentDateTimeUtc().msecsTo(m_mutedUntil);
        // A mute with 60000 ms left starts the timer with 64000 ms, so the mute is over when
        // checkIfMuted() runs. One with 200000 ms left is beyond the range of 168800 and starts no
        // timer. The range also keeps the sum well inside an int.
        if (remaining <= kMuteTimerRange && m_account)
            m_muteTimer.start(int(remaining + kMuteTimerSlack));
    } else {
        m_muteTimer.stop();
    }
    emit mutedUntilChanged();
}

void Group::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    emit mutedChanged();
}

// Asks the clock again instead of just clearing the flag: a timer started for a short mute may
// still be running after the mute was extended beyond the timer range.
void Group::checkIfMuted()
{
    setMuted(mutedNow());
}

bool Group::containsVideo()
{
    ParticipantListProxyModel* video = activeVideoParticipantsProxyModel();
    return video && video->rowCount() > 0;
}

void Group::setGroupState(GroupState state)
{
    if (m_groupState == state)
        return;
    m_groupState = state;
    // The camera view is created here if nobody has asked for it yet, and its rows are counted
    // before the update so that the old and new states can be compared. The other two views are
    // refreshed only if they exist.
    ParticipantListProxyModel* video = activeVideoParticipantsProxyModel();
    const bool hadVideo = video && video->rowCount() > 0;
    for (ParticipantListProxyModel* proxy : { m_participantsProxy.data(), m_activeProxy.data(), video }) {
        if (proxy)
            proxy->update();
    }
    // Sent only when the camera view went from some rows to none; containsVideoChanged below goes
    // out with each new state, whether or not the answer differs.
    if (hadVideo && !containsVideo())
        emit allVideoStreamsRemoved();
    emit containsVideoChanged();
    emit groupStateChanged();
}

void Group::fromRecord(const QSqlRecord& record)
{
    // The column holds UTC milliseconds since the epoch. A stored 0 becomes the start of 1970,
    // which is in the past and so means not muted.
    setMutedUntil(QDateTime::fromMSecsSinceEpoch(
        util::sqlRecordValue(record, QStringLiteral("muted")).toLongLong(), Qt::UTC));
    setDescription(util::sqlRecordValue(record, QStringLiteral("description")).toString());
    setUuid(util::sqlRecordValue(record, QStringLiteral("group_uuid")).toString());
    setPin(util::sqlRecordValue(record, QStringLiteral("group_pin")).toString());
    setType(GroupType(util::sqlRecordValue(record, QStringLiteral("group_type")).toUInt()));
    setPublicUrl(QUrl(util::sqlRecordValue(record, QStringLiteral("public_group_url")).toString()));
    RosterItem::fromRecord(record);
}

void Group::removeParticipant(const QString& participantUri)
{
    const GroupParticipantPtr participant = m_participants->findParticipantByParticipantName(participantUri);
    if (!participant)
        return;
    if (participant->isAnonymous()) {
        // streams() returns a copy, so a receiver that takes streams off the participant during
        // the signal does not disturb the loop.
        for (const MediaStreamPtr& stream : participant->streams())
            emit doHangupMediaStream(stream);
        return;
    }
    emit doRemoveParticipant(participantUri);
}

} // namespace data
