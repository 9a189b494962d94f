#include "data/whatsapp/WhatsappTemplatePlaceholderListModel.h"

namespace data {

WhatsappTemplatePlaceholderListModel::WhatsappTemplatePlaceholderListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

WhatsappTemplatePlaceholderListModel::~WhatsappTemplatePlaceholderListModel() = default;

void WhatsappTemplatePlaceholderListModel::addPlaceholders(const QList<WhatsappTemplatePlaceholderPtr>& list)
{
    beginResetModel();
    m_items = list;
    endResetModel();
}

int WhatsappTemplatePlaceholderListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant WhatsappTemplatePlaceholderListModel::data(const QModelIndex& index, int role) const
{
    // Roles the views don't read stay invalid, as the item views expect of them.
    if (!index.isValid() || (role != PlaceholderRole && role != KeyRole && role != ExampleRole))
        return {};
    const WhatsappTemplatePlaceholderQmlProxy empty;
    if (index.row() < 0 || index.row() >= m_items.size())
        return QVariant::fromValue(empty);
    const WhatsappTemplatePlaceholderPtr& item = m_items.at(index.row());
    if (!item)
        return QVariant::fromValue(empty);
    switch (role) {
    case PlaceholderRole:
        return QVariant::fromValue(WhatsappTemplatePlaceholderQmlProxy(item));
    case KeyRole:
        return item->key();
    case ExampleRole:
        return item->example();
    default:
        return {};
    }
}

QHash<int, QByteArray> WhatsappTemplatePlaceholderListModel::roleNames() const
{
    return { { PlaceholderRole, "placeholder" }, { KeyRole, "key" }, { ExampleRole, "example" } };
}

} // namespace data
