#pragma once

#include "service/provider/AbstractPhonebookSearchProvider.h"

#include <QSharedPointer>

namespace data {
class Account;
}
namespace qv::cmd::phonebook {
class PhonebookEntry;
class PhonebookList;
} // namespace qv::cmd::phonebook

namespace service {
class ConnectionService;
class GlobalPhonebookService;
class PrivatePhonebookService;
} // namespace service

namespace service::provider {

// Searches the PBX's company and private phonebooks with one request.
class QuveraPhonebookSearchProvider : public AbstractPhonebookSearchProvider
{
    Q_OBJECT

public:
    // Entries a search asks for.
    static constexpr int searchLimit = 250;

    explicit QuveraPhonebookSearchProvider(QObject* parent = nullptr);
    ~QuveraPhonebookSearchProvider() override;

    void init() override;

    // An entry of a server answer, handed to the service of its book so that it can be saved and
    // deleted like an entry of the paged book. Private entries of other users, and company entries
    // for a user who is no phonebook manager, are read-only.
    static data::PhonebookEntryPtr makeEntry(data::Account* account,
        const qv::cmd::phonebook::PhonebookEntry& command, PrivatePhonebookService* privateService,
        GlobalPhonebookService* companyService);

public Q_SLOTS:
    void find(const QString& query) override;
    void onEntriesReceived(const QString& query, const qv::cmd::phonebook::PhonebookList& list);

private:
    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<PrivatePhonebookService> m_privateService;
    QSharedPointer<GlobalPhonebookService> m_companyService;
};

} // namespace service::provider
