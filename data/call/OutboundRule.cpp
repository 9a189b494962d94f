/*
 * Keeps a contact and a dial prefix together, with the constructor and setContact() both going
 * through store(), which leaves at most one of the strong and weak references set.
 */
#include "data/call/OutboundRule.h"

#include "data/roster/SignedInUser.h"

namespace data {

OutboundRule::OutboundRule(QSharedPointer<Contact> contact, const QString& prefix, QObject* parent)
    : QObject(parent)
    , m_prefix(prefix)
{
    store(std::move(contact));
}

void OutboundRule::store(QSharedPointer<Contact> contact)
{
    // The cast yields null for a null contact too, so null takes the second branch and empties
    // both references.
    if (qobject_cast<SignedInUser*>(contact.data())) {
        m_account = contact;
        m_contact.reset();
    } else {
        m_account.clear();
        m_contact = std::move(contact);
    }
}

OutboundRule::~OutboundRule() = default;

QSharedPointer<OutboundRule> OutboundRule::newShared(
    QSharedPointer<Contact> contact, const QString& prefix, QObject* parent)
{
    return QSharedPointer<OutboundRule>(new OutboundRule(std::move(contact), prefix, parent));
}

void OutboundRule::setContact(QSharedPointer<Contact> contact)
{
    // Identity is compared, not content; `this->` reaches the method behind the parameter of that
    // name.
    if (this->contact() == contact)
        return;
    store(std::move(contact));
    emit contactChanged();
}

QString OutboundRule::displayText() const
{
    const QSharedPointer<Contact> shown = contact();
    return QStringLiteral("%1: %2").arg(shown ? shown->fullName() : QString(), m_prefix);
}

} // namespace data
