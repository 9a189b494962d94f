#pragma once

#include "data/call/OutboundRule.h"

#include <QAbstractListModel>
#include <QList>

namespace data {

// The user's outbound rules in the order the route service built them (own line first, then the
// server's routes). Replaced only as a whole.
class OutboundRuleList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        RuleNameRole = Qt::UserRole + 1,
        RuleRole,
        AvatarIdRole,
        DisplayNameRole,
        PrefixRole,
        ContactRole,
    };

    explicit OutboundRuleList(QObject* parent);
    ~OutboundRuleList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void updateList(const QList<OutboundRulePtr>& rules);
    // The first rule whose contact's resource name is exactly `name`.
    OutboundRulePtr findRuleByName(const QString& name) const;
    QList<OutboundRulePtr> rules() const { return m_rules; }

signals:
    void listUpdated();

private:
    QList<OutboundRulePtr> m_rules;
};

} // namespace data
