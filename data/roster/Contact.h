#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

class QSqlRecord;

namespace data {

// A person or entity the user can reach: the common base of every roster entry.
// Minimal until the contacts subsystem lands: the identifier, name, avatar, phone and fax number.
class Contact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY fullNameChanged)
    Q_PROPERTY(QByteArray avatar READ avatar NOTIFY avatarChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString faxNumber READ faxNumber NOTIFY faxNumberChanged)

public:
    // Takes the calling thread's shared-pointer parent, so that QML never takes ownership.
    explicit Contact(const QString& id);
    ~Contact() override;

    QString id() const { return m_id; }

    QString name() const { return m_name; }
    void setName(const QString& name);

    QByteArray avatar() const { return m_avatar; }
    void setAvatar(const QByteArray& avatar);

    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString& phoneNumber);

    QString faxNumber() const { return m_faxNumber; }
    void setFaxNumber(const QString& faxNumber);

    // Minimal until the contacts subsystem lands: the further fields the roster store keeps.
    QString fullName() const { return m_fullName; }
    void setFullName(const QString& fullName);
    QString mobileNumber() const { return m_mobileNumber; }
    void setMobileNumber(const QString& mobileNumber) { m_mobileNumber = mobileNumber; }
    QString homeNumber() const { return m_homeNumber; }
    void setHomeNumber(const QString& homeNumber) { m_homeNumber = homeNumber; }
    QString email() const { return m_email; }
    void setEmail(const QString& email) { m_email = email; }
    QDateTime updateTmstmp() const { return m_updateTmstmp; }
    void setUpdateTmstmp(const QDateTime& updateTmstmp) { m_updateTmstmp = updateTmstmp; }

    // Fills the contact from a row of the roster table; each kind adds its own columns.
    virtual void fromRecord(const QSqlRecord& record);

signals:
    void nameChanged();
    void avatarChanged();
    void phoneNumberChanged();
    void faxNumberChanged();
    void fullNameChanged();
    // Emitted after the contact was filled from its stored row.
    void updatedFromDBRecord();

protected:
    void setId(const QString& id) { m_id = id; }

private:
    QString m_id;
    QString m_name;
    QByteArray m_avatar;
    QString m_phoneNumber;
    QString m_faxNumber;
    QString m_fullName;
    QString m_mobileNumber;
    QString m_homeNumber;
    QString m_email;
    QDateTime m_updateTmstmp;
};

} // namespace data
