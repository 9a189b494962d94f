/*
 * Keeps the headset integrations in a plain list and shows it as a flat Qt model. Lookups walk the
 * list from the front, and the raw pointers handed to views stay valid as long as the shared
 * pointers live.
 */
#include "service/headset/SupportedHeadsets.h"

#include "service/headset/AbstractHeadset.h"

namespace service::headset {

SupportedHeadsets::SupportedHeadsets(QObject* parent)
    : QAbstractListModel(parent)
{ }

SupportedHeadsets::~SupportedHeadsets() = default;

int SupportedHeadsets::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headsets.size());
}

QVariant SupportedHeadsets::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current size, so an index kept from before clear() gives an
    // empty variant.
    if (role != HeadsetRole || !index.isValid() || index.parent().isValid()
        || index.row() >= m_headsets.size())
        return {};
    return QVariant::fromValue(m_headsets.at(index.row()).data());
}

QHash<int, QByteArray> SupportedHeadsets::roleNames() const
{
    return { { HeadsetRole, QByteArrayLiteral("headset") } };
}

void SupportedHeadsets::addHeadset(const QSharedPointer<AbstractHeadset>& headset)
{
    if (!headset)
        return;
    const int row = int(m_headsets.size());
    beginInsertRows(QModelIndex(), row, row);
    m_headsets.append(headset);
    endInsertRows();
}

bool SupportedHeadsets::contains(uint16_t vendorId) const
{
    return !headset(vendorId).isNull();
}

QSharedPointer<AbstractHeadset> SupportedHeadsets::headset(uint16_t vendorId) const
{
    for (const auto& headset : m_headsets) {
        // The earliest added integration wins if two share a vendor id.
        if (headset->vendorId() == vendorId)
            return headset;
    }
    return {};
}

QSharedPointer<AbstractHeadset> SupportedHeadsets::findByName(const QString& name) const
{
    for (const auto& headset : m_headsets) {
        if (headset->vendorName() == name)
            return headset;
    }
    return {};
}

void SupportedHeadsets::clear()
{
    if (m_headsets.isEmpty())
        return;
    beginResetModel();
    // The integrations are released when this local goes out of scope, after endResetModel(), so
    // the model already reads as empty if a destructor runs.
    const auto dropped = std::exchange(m_headsets, {});
    endResetModel();
}

} // namespace service::headset
