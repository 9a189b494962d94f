#pragma once

#include "data/whatsapp/WhatsappTemplatePlaceholder.h"

#include <QAbstractListModel>
#include <QList>

namespace data {

// The placeholders of one template, in the server's order.
class WhatsappTemplatePlaceholderListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { PlaceholderRole = Qt::UserRole, KeyRole, ExampleRole };

    explicit WhatsappTemplatePlaceholderListModel(QObject* parent);
    ~WhatsappTemplatePlaceholderListModel() override;

    // Replaces every row.
    void addPlaceholders(const QList<WhatsappTemplatePlaceholderPtr>& list);
    QList<WhatsappTemplatePlaceholderPtr> placeholder() const { return m_items; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // A row outside the list or a null row gives an empty placeholder proxy.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<WhatsappTemplatePlaceholderPtr> m_items;
};

} // namespace data
