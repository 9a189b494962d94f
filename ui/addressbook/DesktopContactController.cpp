/*
 * Ties the imported phonebook to two saved choices, whether it is on and where its files lie.
 * onConnected loads both, the setters save changes, and each path ends by bringing the phonebook
 * in line, mostly through refreshContacts. m_enabled and m_location are the working copies, so
 * they must be updated before a refresh or import starts.
 */
#include "ui/addressbook/DesktopContactController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/phonebook/ApplePhonebook.h"
#include "platform/addressbook/VCardAddressBookSource.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/main/MainFormController.h"

#include <QUrl>

namespace ui {

DesktopContactController::DesktopContactController()
    : AppleContactController(false)
{
    setObjectName(QStringLiteral("DesktopContactController"));
}

DesktopContactController::~DesktopContactController() = default;

void DesktopContactController::initController()
{
    // The base class creates the phonebook, which the connection to its entries below needs.
    AppleContactController::initController();
    if (getRegistry()->has<service::SettingsStore>())
        m_settings = getRegistry()->get<service::SettingsStore>();
    // importingRunning is computed from the book's state, so each state change has to announce the
    // property.
    connect(phonebook()->entries(), &data::AbstractPhonebookListModel::stateChanged, this,
        &DesktopContactController::importingRunningChanged);
    account()->environment()->setMacContactControllerAvailable(true);
    // Leaving the settings brings the book in line with the choice made there: it joins or leaves
    // the phonebooks, and an empty book is read.
    if (getRegistry()->has<MainFormController>()) {
        connect(getRegistry()->get<MainFormController>().data(), &MainFormController::settingsClosed, this,
            [this] { refreshContacts(false); });
    }
}

void DesktopContactController::onConnected()
{
    if (m_settings) {
        const bool enabled = m_settings->getValueAsBool(service::keys::applecontactsEnabled, false);
        const QString location = m_settings->getValueAsString(service::keys::applecontactsLocation);
        // Values are compared first so that bindings hear of real changes only, as this slot can
        // run several times in a session.
        if (enabled != m_enabled) {
            m_enabled = enabled;
            emit controllerEnabledChanged();
        }
        if (location != m_location) {
            m_location = location;
            emit locationChanged();
        }
    }
    refreshContacts(false);
}

void DesktopContactController::refreshContacts(bool force)
{
    if (!m_enabled) {
        deactivate();
        return;
    }
    activate();
    // A book that already has rows is not read again without force, so repeated refreshes, such as
    // closing the settings, cost no import.
    if (force || phonebook()->entries()->rowCount() == 0)
        doFetchContacts();
}

void DesktopContactController::setControllerEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    if (m_settings)
        m_settings->setBool(service::keys::applecontactsEnabled, enabled);
    m_enabled = enabled;
    emit controllerEnabledChanged();
    refreshContacts(false);
}

void DesktopContactController::setLocation(const QString& location)
{
    const QUrl url(location);
    // A file picker's URL for /tmp/book.vcf is stored as that plain path; text that is no file URL
    // is kept as given.
    const QString path = url.isLocalFile() ? url.toLocalFile() : location;
    if (path == m_location)
        return;
    m_location = path;
    if (m_settings)
        m_settings->setString(service::keys::applecontactsLocation, path);
    emit locationChanged();
    if (m_enabled) {
        activate();
        // An import in progress still reads the old place, so doFetchContacts, which returns while
        // one runs, would lose the new location.
        fetchContactsAnew();
    }
}

bool DesktopContactController::importingRunning() const
{
    // The phonebook is null until initController has run, and the property may be read before
    // that.
    return phonebook()
        && phonebook()->entries()->state() == data::AbstractPhonebookListModel::FetchingPhonebook;
}

std::unique_ptr<platform::AddressBookSource> DesktopContactController::createSource()
{
    // Called at the start of each import, so it picks up the location valid at that moment.
    return std::make_unique<platform::VCardAddressBookSource>(m_location);
}

} // namespace ui
