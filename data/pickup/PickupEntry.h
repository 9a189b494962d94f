#pragma once

#include "data/roster/Contact.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterUser.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace data {
class LabelListModel;
class TeamEntry;
} // namespace data

namespace data::pickup {

// A call that rings at a colleague's phone and that the user may pick up: who calls (source),
// whose phone rings (target) and, for a call through a queue, the queue's team entry.
class PickupEntry : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label/LabelListModel.h")
    Q_PROPERTY(QString eventId READ eventId CONSTANT FINAL)
    Q_PROPERTY(data::ContactQmlProxy source READ sourceQmlProxy NOTIFY sourceChanged FINAL)
    Q_PROPERTY(data::RosterUserQmlProxy target READ targetQmlProxy CONSTANT FINAL)
    Q_PROPERTY(data::RosterItemQmlProxy team READ teamQmlProxy CONSTANT FINAL)
    Q_PROPERTY(data::LabelListModel* labels READ labelsPtr CONSTANT FINAL)

public:
    static QSharedPointer<PickupEntry> newShared(const QString& eventId);
    ~PickupEntry() override;

    QString eventId() const { return m_eventId; }
    QSharedPointer<data::Contact> source() const { return m_source; }
    QSharedPointer<data::RosterUser> target() const { return m_target; }
    QSharedPointer<data::TeamEntry> team() const { return m_team; }
    // Ignores a null contact and the one already held.
    void setSource(const QSharedPointer<data::Contact>& source);
    void setTarget(const QSharedPointer<data::RosterUser>& target) { m_target = target; }
    void setTeam(const QSharedPointer<data::TeamEntry>& team) { m_team = team; }
    // The labels of the call; the entry owns them (a new model replaces and deletes the old one).
    data::LabelListModel* labelsPtr() const;
    void setLabels(data::LabelListModel* labels);

    // The views' handles of the source, target and team; each holds the entry's shared pointer
    // (an empty handle while there is none).
    data::ContactQmlProxy sourceQmlProxy() const;
    data::RosterUserQmlProxy targetQmlProxy() const;
    data::RosterItemQmlProxy teamQmlProxy() const;

Q_SIGNALS:
    // The call stopped ringing; the entry is leaving the list.
    void gone();
    void sourceChanged();

private:
    explicit PickupEntry(const QString& eventId);

    QString m_eventId;
    QSharedPointer<data::Contact> m_source;
    QSharedPointer<data::RosterUser> m_target;
    QSharedPointer<data::TeamEntry> m_team;
    QPointer<data::LabelListModel> m_labels;
};

using PickupEntryPtr = QSharedPointer<PickupEntry>;

// An entry handed to the views as a value: its one property is the entry (or null).
class PickupEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::pickup::PickupEntry* item READ item CONSTANT FINAL)

public:
    PickupEntryQmlProxy() = default;
    explicit PickupEntryQmlProxy(PickupEntryPtr entry)
        : m_entry(std::move(entry))
    { }
    PickupEntry* item() const { return m_entry.data(); }

    friend bool operator==(const PickupEntryQmlProxy& a, const PickupEntryQmlProxy& b)
    {
        return a.m_entry == b.m_entry;
    }

private:
    PickupEntryPtr m_entry;
};

} // namespace data::pickup

Q_DECLARE_METATYPE(data::pickup::PickupEntryQmlProxy)
