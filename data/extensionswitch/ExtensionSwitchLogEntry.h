#pragma once

#include "data/roster/Contact.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

class QSqlRecord;

namespace data {

class Account;

// One toggle of an extension switch: who switched it (the account, a roster contact, the PBX
// itself or nobody known), when, to which state, and which switch. A row of the table
// extensionswitch, keyed by the name of the server event that reported it.
class ExtensionSwitchLogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy contact READ contactQmlProxy NOTIFY contactChanged FINAL)
    Q_PROPERTY(bool state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(QDateTime timestamp READ timestamp NOTIFY timestampChanged FINAL)

public:
    explicit ExtensionSwitchLogEntry(QObject* parent = nullptr);
    ~ExtensionSwitchLogEntry() override;

    // A new entry without parent from a row of the table, or null for an empty record. The
    // source resolves to the account, a roster contact, or a made-up contact of that name.
    static ExtensionSwitchLogEntry* fromRecord(QSqlRecord& record, data::Account* account);
    // The same from the values of a row: updated in milliseconds since the epoch, the author as
    // author() gives it.
    static ExtensionSwitchLogEntry* fromValues(const QString& name, const QString& target, bool state,
        qint64 updated, const QSharedPointer<Contact>& author);
    // Who a row's source names: the account, a roster contact, or a made-up contact of that name
    // (the scheduler's); null without an account.
    static QSharedPointer<Contact> author(const QString& source, data::Account* account);

    QString name() const;
    QSharedPointer<Contact> contactPtr() const;
    ContactQmlProxy contactQmlProxy() const;
    bool state() const;
    QDateTime timestamp() const;
    QString target() const;

    void setName(const QString& name);
    void setContact(const QSharedPointer<Contact>& contact);
    void setState(bool state);
    void setTimestamp(const QDateTime& timestamp);
    void setTarget(const QString& target);

Q_SIGNALS:
    void nameChanged();
    void contactChanged();
    void stateChanged();
    void timestampChanged();
    void targetChanged();

private:
    struct Record;
    std::unique_ptr<Record> d;
};

using ExtensionSwitchLogEntryPtr = QSharedPointer<ExtensionSwitchLogEntry>;

} // namespace data
