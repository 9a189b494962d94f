#include "data/roster/Contact.h"

#include "data/roster/AvatarCache.h"
#include "util/AssignChanged.h"
#include "util/SharedPointerParent.h"
#include "util/sql/SqlRecordValue.h"

#include <QSqlRecord>

namespace data {

Contact::Contact(const QString& name)
    : QObject(util::qvSharedPointerHolder())
    , m_id(name)
    , m_name(name)
{ }

Contact::~Contact()
{
    releaseAvatar();
}

QSharedPointer<Contact> Contact::newShared(const QString& name)
{
    return QSharedPointer<Contact>(new Contact(name), util::qvDeleteShared);
}

void Contact::setId(const QString& id)
{
    if (util::assignChanged(m_id, id))
        emit idChanged();
}

void Contact::setFullName(const QString& fullName)
{
    if (util::assignChanged(m_fullName, fullName)) {
        emit fullNameChanged();
        fullNameUpdated();
    }
}

void Contact::setFirstName(const QString& firstName)
{
    if (util::assignChanged(m_firstName, firstName))
        emit firstNameChanged();
}

void Contact::setLastName(const QString& lastName)
{
    if (util::assignChanged(m_lastName, lastName))
        emit lastNameChanged();
}

void Contact::setPhoneNumber(const QString& phoneNumber)
{
    if (util::assignChanged(m_phoneNumber, phoneNumber))
        emit phoneNumberChanged();
}

void Contact::setMobileNumber(const QString& mobileNumber)
{
    if (util::assignChanged(m_mobileNumber, mobileNumber))
        emit mobileNumberChanged();
}

void Contact::setHomeNumber(const QString& homeNumber)
{
    if (util::assignChanged(m_homeNumber, homeNumber))
        emit homeNumberChanged();
}

void Contact::setFaxNumber(const QString& faxNumber)
{
    if (util::assignChanged(m_faxNumber, faxNumber))
        emit faxNumberChanged();
}

void Contact::setEmail(const QString& email)
{
    if (util::assignChanged(m_email, email))
        emit emailChanged();
}

void Contact::setOrganisation(const QString& organisation)
{
    if (util::assignChanged(m_organisation, organisation))
        emit organisationChanged();
}

void Contact::setName(const QString& name)
{
    if (util::assignChanged(m_name, name))
        emit nameChanged();
}

void Contact::setAvatar(const QByteArray& avatar)
{
    // Null and empty compare equal here: both mean "no picture bytes".
    if (m_avatar == avatar)
        return;
    m_avatar = avatar;
    releaseAvatar();
    if (!avatar.isNull()) {
        m_avatarGeneration = AvatarCache::generation();
        m_avatarId = AvatarCache::addAvatar(this);
        // Equal pictures share the cache's bytes: the copy read for this contact goes (thousands
        // of contacts may show a few pictures).
        const QByteArray shared = AvatarCache::findAvatar(m_avatarId);
        if (shared == m_avatar)
            m_avatar = shared;
    }
    emit avatarChanged();
    emit avatarIdChanged();
}

void Contact::releaseAvatar()
{
    if (m_avatarId.isEmpty())
        return;
    AvatarCache::removeAvatar(m_avatarId, m_avatarGeneration);
    m_avatarId.clear();
}

bool Contact::hasFaxDevice() const
{
    return !m_faxNumber.isEmpty() && m_faxNumber != QLatin1String("-1");
}

QStringList Contact::numbers() const
{
    return { m_phoneNumber, m_mobileNumber, m_homeNumber };
}

void Contact::fromRecord(const QSqlRecord& record)
{
    setFullName(util::sqlRecordValue(record, QStringLiteral("display_name")).toString());
    setAvatar(util::sqlRecordValue(record, QStringLiteral("avatar")).toByteArray());
    setPhoneNumber(util::sqlRecordValue(record, QStringLiteral("extension")).toString());
    setFaxNumber(util::sqlRecordValue(record, QStringLiteral("fax_number")).toString());
    setMobileNumber(util::sqlRecordValue(record, QStringLiteral("mobile_number")).toString());
    setHomeNumber(util::sqlRecordValue(record, QStringLiteral("home_number")).toString());
    setEmail(util::sqlRecordValue(record, QStringLiteral("email")).toString());
    const QString name = util::sqlRecordValue(record, QStringLiteral("name")).toString();
    if (!name.contains(QLatin1Char('@')))
        setName(name);
}

} // namespace data
