#pragma once

#include "data/phonebook/PhonebookEntry.h"
#include "service/store/registry/AbstractDynamicService.h"

#include <QHash>
#include <QSharedPointer>

namespace qv::cmd::phonebook {
class Find;
class PhonebookEntry;
class PhonebookList;
} // namespace qv::cmd::phonebook

namespace data {
class AbstractPhonebook;
class QuveraPhonebookEntry;
class QuveraPhonebookListModel;
} // namespace data

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;
class PhonecallService;

// Connects one phonebook of the PBX to its local objects: pages its entries into the entry model
// when the view asks for a row or a letter, turns received entries into entry objects and wires
// their requests (save, delete, select), mirrors the favourite star of the roster item of the
// same name, and sends create, update and delete with their outcome to the view's callback.
class AbstractPhonebookService : public AbstractDynamicService
{
    Q_OBJECT

public:
    // Rows of one page, and how far before the asked row it starts.
    static constexpr int pageLimit = 60;
    static constexpr int pageLead = 30;

    AbstractPhonebookService();
    ~AbstractPhonebookService() override;

    void initService() override;

    // The name of the served phonebook (its data::AbstractPhonebook::name()).
    virtual QString phonebookName() const = 0;
    // A new search (or entry command) that selects this book on the server; the caller owns it.
    virtual qv::cmd::phonebook::Find* findCommand() = 0;
    virtual qv::cmd::phonebook::PhonebookEntry* phonebookEntryCmd() = 0;

    // An entry object for a received entry, wired; null without the phonebook.
    data::PhonebookEntryPtr createFromCommand(
        const qv::cmd::phonebook::PhonebookEntry& command, const data::AbstractPhonebook* phonebook);
    data::PhonebookEntryPtr createFromCommand(const qv::cmd::phonebook::PhonebookEntry& command);
    void onCommand(const qv::cmd::phonebook::PhonebookList& list, quint64 generation);

    QSharedPointer<ConnectionService> connectionService() const { return m_connectionService; }

signals:
    void entryCreated(data::PhonebookEntryPtr entry);

public slots:
    virtual void onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry);
    void onPhonebookAdded(data::AbstractPhonebook* phonebook);

private slots:
    void fetchPhonebook(int position, QString letter);
    void createPhonebookEntry(data::PhonebookEntryPtr entry, util::ui::Callback* callback = nullptr);
    void updatePhonebookEntry(data::PhonebookEntryPtr entry, util::ui::Callback* callback = nullptr);
    void deletePhonebook(int phonebookId, util::ui::Callback* callback = nullptr);
    // Saves the other party of a call (update false) or an entry opened from a call (update
    // true); the call of the chain shows the entry's name at once and gets the saved entry.
    void createOrUpdatePhonebookEntryFromPhonecall(data::PhonebookEntryPtr entry, QString chain,
        QString phoneNumber, bool update, util::ui::Callback* callback = nullptr);

protected:
    data::AbstractPhonebook* phonebook() const;
    data::QuveraPhonebookListModel* model() const;
    // Reports a request that was never sent to the view.
    static void refuse(util::ui::Callback* callback, const QString& reason);

private:
    // The entry's command for the event type, or null (refused, the callback told) when only a
    // phonebook manager may change that book.
    qv::cmd::phonebook::PhonebookEntry* allowedEntryCommand(
        const data::QuveraPhonebookEntry& entry, const QString& eventType, util::ui::Callback* callback);
    void followFavourite(const data::PhonebookEntryPtr& entry);

    QSharedPointer<PhonecallService> phonecallService() const;

    QSharedPointer<ConnectionService> m_connectionService;
    // The newest search per model; answers to older ones are dropped.
    quint64 m_generation = 0;
};

} // namespace service
