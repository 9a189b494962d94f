#pragma once

#include "data/roster/RosterItem.h"

#include <QMetaType>
#include <QSharedPointer>

namespace util::ui {
class Callback;
}

namespace data {

// A contact of a phonebook: of the PBX's company or private book, of the local address book, or
// a phonebook contact of the contact list (read-only, no source).
class PhonebookEntry : public data::RosterItem
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT FINAL)
    Q_PROPERTY(bool canCopyToQuveraPb READ canCopyToQuveraPb CONSTANT FINAL)
    Q_PROPERTY(QString source READ source CONSTANT FINAL)
    Q_PROPERTY(QString sourceName READ sourceName CONSTANT FINAL)
    Q_PROPERTY(QString firstPhoneNumber READ getFirstPhoneNumber NOTIFY firstPhoneNumberChanged FINAL)

public:
    ~PhonebookEntry() override;

    static QSharedPointer<PhonebookEntry> newShared(const QString& id, bool readOnly, const QString& source);

    bool isReadOnly() const { return m_readOnly; }
    // The name of the phonebook the entry comes from.
    QString source() const { return m_source; }
    // The source as the user reads it ("Company phonebook entry").
    QString sourceName() const;
    // The phone number, else the mobile number, else the home number.
    QString getFirstPhoneNumber() const;
    virtual bool canCopyToQuveraPb() const { return true; }

    // Reads the row like any roster item; the id is the number at the end of the name.
    void fromRecord(const QSqlRecord& record) override;

signals:
    void doSave(util::ui::Callback* callback);
    void doSave();
    void doDelete(util::ui::Callback* callback);
    void doDelete();
    void doSelect();
    void firstPhoneNumberChanged();

protected:
    PhonebookEntry(const QString& id, bool readOnly, const QString& source);

private:
    bool m_readOnly = false;
    QString m_source;
};

using PhonebookEntryPtr = QSharedPointer<PhonebookEntry>;

// Hands an entry to QML as a copyable value; empty when nothing was found.
class PhonebookEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::PhonebookEntry* item READ item CONSTANT FINAL)

public:
    PhonebookEntryQmlProxy() = default;
    explicit PhonebookEntryQmlProxy(const PhonebookEntryPtr& entry)
        : m_entry(entry)
    { }
    PhonebookEntry* item() const { return m_entry.data(); }
    PhonebookEntryPtr shared() const { return m_entry; }
    bool operator==(const PhonebookEntryQmlProxy& other) const { return m_entry == other.m_entry; }

private:
    PhonebookEntryPtr m_entry;
};

} // namespace data

Q_DECLARE_METATYPE(data::PhonebookEntryQmlProxy)
Q_DECLARE_METATYPE(data::PhonebookEntryPtr)
