#pragma once

#include "data/roster/Contact.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// One identity under which the user's calls leave the PBX: the user's own line, a team or a trunk,
// with the dial prefix that goes with it. The contact's resource name is the rule's key.
class OutboundRule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy contact READ contactProxy NOTIFY contactChanged FINAL)

public:
    // The prefix of the user's own line: no prefix at all.
    static constexpr const char* DefaultPrefix = "default";

    ~OutboundRule() override;

    static QSharedPointer<OutboundRule> newShared(
        QSharedPointer<Contact> contact, const QString& prefix, QObject* parent = nullptr);

    QString prefix() const { return m_prefix; }
    QSharedPointer<Contact> contact() const { return m_contact ? m_contact : m_account.toStrongRef(); }
    ContactQmlProxy contactProxy() const { return ContactQmlProxy(contact()); }
    void setContact(QSharedPointer<Contact> contact);

    // "<full name>: <prefix>", the prefix as stored.
    Q_INVOKABLE QString displayText() const;

signals:
    void contactChanged();

private:
    OutboundRule(QSharedPointer<Contact> contact, const QString& prefix, QObject* parent);

    void store(QSharedPointer<Contact> contact);

    QString m_prefix;
    QSharedPointer<Contact> m_contact;
    // The signed-in account is held weakly: the account owns the rule list, and a strong
    // reference back would keep it alive past its owner.
    QWeakPointer<Contact> m_account;
};

// Hands a rule to QML as a copyable value; `item` is null for an empty proxy.
class OutboundRuleQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::OutboundRule* item READ item CONSTANT)

public:
    OutboundRuleQmlProxy() = default;
    explicit OutboundRuleQmlProxy(const QSharedPointer<OutboundRule>& rule)
        : m_rule(rule)
    { }
    OutboundRule* item() const { return m_rule.data(); }
    QSharedPointer<OutboundRule> shared() const { return m_rule; }

private:
    QSharedPointer<OutboundRule> m_rule;
};

using OutboundRulePtr = QSharedPointer<OutboundRule>;

} // namespace data

Q_DECLARE_METATYPE(data::OutboundRuleQmlProxy)
