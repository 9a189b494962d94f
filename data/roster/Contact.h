#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QSqlRecord;

namespace data {

// A person or entity the user can reach: the common base of every roster entry, and on its own the
// placeholder for parties outside the roster (call partners, phonebook cards, unknown senders).
// Owned by its shared pointers; its QObject parent only keeps QML from taking ownership.
class Contact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged FINAL)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged FINAL)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged FINAL)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged FINAL)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged FINAL)
    Q_PROPERTY(QString mobileNumber READ mobileNumber WRITE setMobileNumber NOTIFY mobileNumberChanged FINAL)
    Q_PROPERTY(QString homeNumber READ homeNumber WRITE setHomeNumber NOTIFY homeNumberChanged FINAL)
    Q_PROPERTY(QString faxNumber READ faxNumber WRITE setFaxNumber NOTIFY faxNumberChanged FINAL)
    Q_PROPERTY(bool hasFaxDevice READ hasFaxDevice NOTIFY faxNumberChanged FINAL)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged FINAL)
    Q_PROPERTY(QString organisation READ organisation WRITE setOrganisation NOTIFY organisationChanged FINAL)
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY avatarIdChanged FINAL)
    Q_PROPERTY(QByteArray avatar READ avatar WRITE setAvatar NOTIFY avatarChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)

public:
    // The text is both the identifier and the name.
    explicit Contact(const QString& name = QString());
    ~Contact() override;

    static QSharedPointer<Contact> newShared(const QString& name);

    QString id() const { return m_id; }
    QString fullName() const { return m_fullName; }
    QString firstName() const { return m_firstName; }
    QString lastName() const { return m_lastName; }
    QString phoneNumber() const { return m_phoneNumber; }
    QString mobileNumber() const { return m_mobileNumber; }
    QString homeNumber() const { return m_homeNumber; }
    QString faxNumber() const { return m_faxNumber; }
    QString email() const { return m_email; }
    QString organisation() const { return m_organisation; }
    QByteArray avatar() const { return m_avatar; }
    QString avatarId() const { return m_avatarId; }
    QString name() const { return m_name; }
    QDateTime updateTmstmp() const { return m_updateTmstmp; }

    void setId(const QString& id);
    void setFullName(const QString& fullName);
    void setFirstName(const QString& firstName);
    void setLastName(const QString& lastName);
    void setPhoneNumber(const QString& phoneNumber);
    void setMobileNumber(const QString& mobileNumber);
    void setHomeNumber(const QString& homeNumber);
    void setFaxNumber(const QString& faxNumber);
    void setEmail(const QString& email);
    void setOrganisation(const QString& organisation);
    void setName(const QString& name);
    void setUpdateTmstmp(const QDateTime& time) { m_updateTmstmp = time; }
    // Registers the picture in the avatar cache and releases the one held before.
    void setAvatar(const QByteArray& avatar);

    // "-1" means that the contact has no fax device.
    bool hasFaxDevice() const;
    // Phone, mobile and home number, empty ones included.
    QStringList numbers() const;

    // Fills the contact from a row of the roster table; each kind adds its own columns.
    virtual void fromRecord(const QSqlRecord& record);

protected:
    // Called after the full name changed and fullNameChanged was emitted.
    virtual void fullNameUpdated() { }

signals:
    void fullNameChanged();
    void firstNameChanged();
    void lastNameChanged();
    void phoneNumberChanged();
    void mobileNumberChanged();
    void homeNumberChanged();
    void faxNumberChanged();
    void emailChanged();
    void organisationChanged();
    void avatarChanged();
    void avatarIdChanged();
    void idChanged();
    void nameChanged();
    // Emitted by the roster store after it filled the contact from its stored row.
    void updatedFromDBRecord();

private:
    void releaseAvatar();

    QString m_id;
    QString m_fullName;
    QString m_firstName;
    QString m_lastName;
    QString m_phoneNumber;
    QString m_mobileNumber;
    QString m_homeNumber;
    QString m_faxNumber;
    QString m_email;
    QString m_organisation;
    QByteArray m_avatar;
    QString m_avatarId;
    // The cache generation in which the avatar reference was taken (see AvatarCache::clear).
    quint64 m_avatarGeneration = 0;
    QString m_name;
    QDateTime m_updateTmstmp;
};

// Hands a contact to QML as a copyable value; the views reach the object through `item`.
class ContactQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Contact* item READ item CONSTANT FINAL)

public:
    ContactQmlProxy() = default;
    explicit ContactQmlProxy(const QSharedPointer<Contact>& contact)
        : m_contact(contact)
    { }
    Contact* item() const { return m_contact.data(); }
    QSharedPointer<Contact> shared() const { return m_contact; }

private:
    QSharedPointer<Contact> m_contact;
};

} // namespace data

Q_DECLARE_METATYPE(data::ContactQmlProxy)
