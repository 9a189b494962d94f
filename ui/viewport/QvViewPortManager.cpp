#include "ui/viewport/QvViewPortManager.h"

#include "data/account/Account.h"
#include "data/roster/NameUtils.h"

#include <QSet>

namespace ui {

QvViewPortManager::QvViewPortManager(
    QSharedPointer<service::ContactService> contactService, service::ContactService::Source source)
    : m_contactService(std::move(contactService))
    , m_source(source)
{
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setInterval(DebounceMs);
    connect(&m_debounceTimer, &QTimer::timeout, this, &QvViewPortManager::onDebounceTimerElapsed);
    data::Account* account = m_contactService->account();
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->connectionState().value() == data::Account::ConnectionFastForward)
            armTimer();
    });
}

QvViewPortManager::~QvViewPortManager() = default;

void QvViewPortManager::toggleViewPort(bool outOfBounds, const QString& name)
{
    const QString key = data::NameUtils::contactNameToName(name);
    if (!outOfBounds) {
        ++m_visibleNames[key];
    } else {
        const auto it = m_visibleNames.find(key);
        if (it != m_visibleNames.end() && --it.value() <= 0)
            m_visibleNames.erase(it);
    }
    armTimer();
}

void QvViewPortManager::clearViewPort(bool startTimer)
{
    m_visibleNames.clear();
    if (startTimer)
        armTimer();
}

void QvViewPortManager::onDebounceTimerElapsed()
{
    QSet<QString> names;
    for (auto it = m_visibleNames.cbegin(); it != m_visibleNames.cend(); ++it)
        names.insert(it.key());
    m_contactService->replaceSubs(m_source, names);
}

void QvViewPortManager::armTimer()
{
    if (!m_debounceTimer.isActive())
        m_debounceTimer.start();
}

} // namespace ui
