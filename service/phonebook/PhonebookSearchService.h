#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>

#include <functional>

namespace qv::cmd::phonebook {
class PhonebookEntry;
class PhonebookList;
} // namespace qv::cmd::phonebook

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;

// The PBX's phonebook requests that belong to no book's paged list: a search of the company book,
// the user's private book or both, and the one entry of an id. A request lives as long as the
// context it is given: its answer and its failure reach the handlers only while that lives, and
// the request is dropped with it.
class PhonebookSearchService : public AbstractService
{
    Q_OBJECT

public:
    enum class Books { Company, Private, All };

    using Found = std::function<void(const qv::cmd::phonebook::PhonebookList& list)>;
    using EntryFound = std::function<void(const qv::cmd::phonebook::PhonebookEntry& entry)>;
    // The code of a request that could not go out: the client is offline.
    static constexpr int OfflineCode = 9584;
    // code: the server's failure code, OfflineCode offline, 0 for a time-out.
    using Failed = std::function<void(const QString& reason, int code)>;

    explicit PhonebookSearchService(QObject* parent = nullptr);
    ~PhonebookSearchService() override;

    void init() override;

    // Searches the books for the text, from the first entry on, at most limit entries.
    void find(Books books, const QString& text, int limit, QObject* context, Found found, Failed failed);
    // The entry of the id; callback (when given) follows the request as a view's callback does.
    void findEntry(
        int id, QObject* context, util::ui::Callback* callback, EntryFound found, Failed failed = {});

private:
    QSharedPointer<ConnectionService> m_connection;
};

} // namespace service
