#pragma once

#include "ui/addressbook/AppleContact.h"
#include "ui/controller/AbstractController.h"

#include <QSharedPointer>
#include <QThread>

#include <memory>

namespace data {
class ApplePhonebook;
}
namespace platform {
class AddressBookSource;
}
namespace service::provider {
class AppleResolveProvider;
class AppleSearchProvider;
} // namespace service::provider

namespace ui {

// Offers the user's local address book as a read-only phonebook beside the PBX's books: switches
// it on and off (with its search and number resolution) and imports it on a thread of its own.
// The platform's controller decides when, and supplies the address book.
class AppleContactController : public ui::AbstractController
{
    Q_OBJECT

public:
    explicit AppleContactController(bool keepEntries);
    ~AppleContactController() override;

    void initController() override;

    data::ApplePhonebook* phonebook() const { return m_phonebook; }
    void activate();
    void deactivate();
    // Starts an import unless one runs, the book is busy or the environment is not initialised.
    void doFetchContacts();
    // Imports anew: at once, or right after the running import, whose cards are then dropped
    // (it read what the user has since replaced).
    void fetchContactsAnew();
    bool isImportRunning() const { return m_thread.isRunning(); }

public Q_SLOTS:
    virtual void refreshContacts(bool force = false) = 0;

Q_SIGNALS:
    void doImportContacts();
    void doStopImporting();

protected:
    // The address book one import reads; made on the main thread, used on the import thread.
    virtual std::unique_ptr<platform::AddressBookSource> createSource() = 0;

private Q_SLOTS:
    virtual void onConnected() = 0;
    void onContactImported(QList<ui::AppleContact> entries);

private:
    bool m_keepEntries = false;
    bool m_fetchAnew = false;
    QThread m_thread;
    data::ApplePhonebook* m_phonebook = nullptr;
    QSharedPointer<service::provider::AppleResolveProvider> m_resolveProvider;
    QSharedPointer<service::provider::AppleSearchProvider> m_searchProvider;
};

} // namespace ui
