#include "data/pickup/PickupEntry.h"

#include "data/label/LabelListModel.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterUser.h"
#include "util/SharedPointerParent.h"

namespace data::pickup {

PickupEntry::PickupEntry(const QString& eventId)
    : QObject(util::qvSharedPointerHolder())
    , m_eventId(eventId)
{ }

PickupEntry::~PickupEntry() = default;

data::LabelListModel* PickupEntry::labelsPtr() const
{
    return m_labels.data();
}

void PickupEntry::setLabels(data::LabelListModel* labels)
{
    if (labels == m_labels)
        return;
    delete m_labels.data();
    m_labels = labels;
    // A child of the entry: it goes with the entry and with no one else.
    if (labels)
        labels->setParent(this);
}

QSharedPointer<PickupEntry> PickupEntry::newShared(const QString& eventId)
{
    return QSharedPointer<PickupEntry>(new PickupEntry(eventId));
}

void PickupEntry::setSource(const QSharedPointer<data::Contact>& source)
{
    if (!source || source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

data::ContactQmlProxy PickupEntry::sourceQmlProxy() const
{
    return data::ContactQmlProxy(m_source);
}

data::RosterUserQmlProxy PickupEntry::targetQmlProxy() const
{
    return data::RosterUserQmlProxy(m_target);
}

data::RosterItemQmlProxy PickupEntry::teamQmlProxy() const
{
    return data::RosterItemQmlProxy(m_team);
}

} // namespace data::pickup
