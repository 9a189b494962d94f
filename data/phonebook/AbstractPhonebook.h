#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QObject>

namespace data {

class SignedInUser;
class AbstractPhonebookListModel;

// A named, titled collection of phonebook entries with its entry model and the entry the views
// show in detail.
class AbstractPhonebook : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/phonebook/AbstractPhonebookListModel.h")
    Q_PROPERTY(data::AbstractPhonebookListModel* entries READ entries CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool editable READ editable CONSTANT FINAL)
    Q_PROPERTY(
        data::PhonebookEntryQmlProxy selectedEntry READ selectedEntryProxy NOTIFY selectedEntryChanged FINAL)

public:
    explicit AbstractPhonebook(SignedInUser* account);
    ~AbstractPhonebook() override;

    virtual QString name() const = 0;
    virtual QString title() const = 0;
    virtual AbstractPhonebookListModel* entries() = 0;
    virtual bool editable() const = 0;
    // Starts a new, empty entry, which becomes the selected one.
    Q_INVOKABLE virtual void createPhonebookEntry() = 0;

    // Copies the contact fields (and a PBX entry's notes) of an entry of any phonebook into a
    // new entry of this one.
    void createPhonebookEntryFromExisting(const PhonebookEntryPtr& existing);
    // Announces a new entry and selects it.
    void onEntryCreated(const PhonebookEntryPtr& entry);

    void setSelectedEntry(const PhonebookEntryPtr& entry);
    PhonebookEntryPtr selectedEntry() const { return m_selectedEntry; }
    PhonebookEntryQmlProxy selectedEntryProxy() const { return PhonebookEntryQmlProxy(m_selectedEntry); }

    SignedInUser* account() const { return m_account; }

signals:
    void selectedEntryChanged();
    void entryCreated(data::PhonebookEntryPtr entry);

private:
    SignedInUser* m_account = nullptr;
    PhonebookEntryPtr m_selectedEntry;
};

} // namespace data
