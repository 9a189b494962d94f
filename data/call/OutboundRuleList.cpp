/*
 * Serves a list of outbound rules to views, one row per rule, with each role computed on demand
 * from the rule and its current contact. updateList() swaps the whole list inside a model reset,
 * and data() and findRuleByName() then read from it. Null entries keep their row, so readers have
 * to cope with them.
 */
#include "data/call/OutboundRuleList.h"

namespace data {

OutboundRuleList::OutboundRuleList(QObject* parent)
    : QAbstractListModel(parent)
{ }

OutboundRuleList::~OutboundRuleList() = default;

int OutboundRuleList::rowCount(const QModelIndex&) const
{
    return int(m_rules.size());
}

QVariant OutboundRuleList::data(const QModelIndex& index, int role) const
{
    // Qt's own roles stay empty so that generic views and checks read nothing odd; every other
    // miss is an empty rule.
    if (role < Qt::UserRole)
        return {};
    const QVariant empty = QVariant::fromValue(OutboundRuleQmlProxy());
    const int row = index.row();
    if (row < 0 || row >= m_rules.size() || !m_rules.at(row))
        return empty;
    const OutboundRulePtr& rule = m_rules.at(row);
    // Taken once, so that a weakly held account stays alive until the role is answered. It is null
    // when the account is gone, and the text roles then give an empty string.
    const QSharedPointer<Contact> contact = rule->contact();
    switch (role) {
    case RuleNameRole:
        return contact ? contact->name() : QString();
    case RuleRole:
        return QVariant::fromValue(OutboundRuleQmlProxy(rule));
    case AvatarIdRole:
        return contact ? contact->avatarId() : QString();
    case DisplayNameRole:
        return contact ? contact->fullName() : QString();
    case PrefixRole:
        // The stored "default" marker is shown as no prefix; any other prefix passes unchanged.
        return rule->prefix() == QLatin1String(OutboundRule::DefaultPrefix) ? QString() : rule->prefix();
    case ContactRole:
        return QVariant::fromValue(ContactQmlProxy(contact));
    default:
        return empty;
    }
}

QHash<int, QByteArray> OutboundRuleList::roleNames() const
{
    return {
        { RuleNameRole, "ruleName" },
        { RuleRole, "rule" },
        { AvatarIdRole, "avatarId" },
        { DisplayNameRole, "displayName" },
        { PrefixRole, "prefix" },
        { ContactRole, "contact" },
    };
}

void OutboundRuleList::updateList(const QList<OutboundRulePtr>& rules)
{
    beginResetModel();
    m_rules = rules;
    endResetModel();
    // Sent after the reset has ended, so listeners already see the new rows.
    emit listUpdated();
}

OutboundRulePtr OutboundRuleList::findRuleByName(const QString& name) const
{
    for (const OutboundRulePtr& rule : m_rules) {
        if (rule && rule->contact() && rule->contact()->name() == name)
            return rule;
    }
    return {};
}

} // namespace data
