#include "data/roster/Contact.h"

#include "util/SharedPointerParent.h"

#include <QSqlRecord>

namespace data {

Contact::Contact(const QString& id)
    : QObject(util::qvSharedPointerParent())
    , m_id(id)
{ }

Contact::~Contact() = default;

void Contact::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void Contact::setAvatar(const QByteArray& avatar)
{
    if (m_avatar == avatar)
        return;
    m_avatar = avatar;
    emit avatarChanged();
}

void Contact::setPhoneNumber(const QString& phoneNumber)
{
    if (m_phoneNumber == phoneNumber)
        return;
    m_phoneNumber = phoneNumber;
    emit phoneNumberChanged();
}

void Contact::setFaxNumber(const QString& faxNumber)
{
    if (m_faxNumber == faxNumber)
        return;
    m_faxNumber = faxNumber;
    emit faxNumberChanged();
}

void Contact::setFullName(const QString& fullName)
{
    if (m_fullName == fullName)
        return;
    m_fullName = fullName;
    emit fullNameChanged();
}

void Contact::fromRecord(const QSqlRecord& record)
{
    setName(record.value(QStringLiteral("name")).toString());
    setFullName(record.value(QStringLiteral("display_name")).toString());
    setAvatar(record.value(QStringLiteral("avatar")).toByteArray());
    setPhoneNumber(record.value(QStringLiteral("extension")).toString());
    setFaxNumber(record.value(QStringLiteral("fax_number")).toString());
    setMobileNumber(record.value(QStringLiteral("mobile_number")).toString());
    setHomeNumber(record.value(QStringLiteral("home_number")).toString());
    setEmail(record.value(QStringLiteral("email")).toString());
}

} // namespace data
