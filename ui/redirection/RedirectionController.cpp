#include "ui/redirection/RedirectionController.h"

#include "data/Account.h"
#include "data/Environment.h"
#include "data/roster/PhoneState.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSet>

namespace ui {

const QString RedirectionController::S_REDIRECTION_HISTORY = service::keys::redirectionHistory;

RedirectionController::RedirectionController(QObject* parent)
    : AbstractController(parent)
{ }

RedirectionController::~RedirectionController() = default;

void RedirectionController::initController()
{
    m_settingsStore = getRegistry()->get<service::SettingsStore>();
    data::Account* own = account();
    connect(own, &data::RosterUser::phoneStateChanged, this, &RedirectionController::onMyPhoneStateChanged);
    connect(own, &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady)
            onConnected();
    });
}

void RedirectionController::fetchRedirectionState(util::ui::Callback* callback)
{
    emit account()->doFetchRedirection(callback);
}

void RedirectionController::store(const QList<RedirectionHistoryModel::Entry>& entries)
{
    const QMetaEnum types = QMetaEnum::fromType<RedirectType>();
    QStringList stored;
    for (const RedirectionHistoryModel::Entry& entry : entries) {
        const QJsonObject object { { QStringLiteral("nr"), entry.target },
            { QStringLiteral("type"), QString::fromLatin1(types.valueToKey(toType(entry.redirectType))) } };
        stored.append(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    m_settingsStore->setStringList(S_REDIRECTION_HISTORY, stored);
    m_history.setEntries(entries);
}

void RedirectionController::addNumberInHistory(QString newNumber, int redirectType)
{
    if (newNumber.isEmpty())
        return;
    const int type = toType(redirectType);
    QList<RedirectionHistoryModel::Entry> entries { { newNumber, type } };
    for (const RedirectionHistoryModel::Entry& entry : m_history.entries()) {
        if (entries.size() >= HistoryLength)
            break;
        if (entry.target == newNumber && toType(entry.redirectType) == type)
            continue;
        entries.append(entry);
    }
    store(entries);
    emit redirectionHistoryChanged();
}

void RedirectionController::setRedirectionState(QString target, int redirectType)
{
    if (target == m_target && toType(redirectType) == toType(m_redirectType))
        return;
    m_target = target;
    m_redirectType = toType(redirectType);
    emit redirectionHistoryChanged();
}

int RedirectionController::redirectTypeForHistory(int index) const
{
    const auto entries = m_history.entries();
    return index >= 0 && index < entries.size() ? entries.at(index).redirectType : 0;
}

QString RedirectionController::targetForHistory(int index) const
{
    const auto entries = m_history.entries();
    return index >= 0 && index < entries.size() ? entries.at(index).target : QString();
}

void RedirectionController::loadHistory()
{
    const QMetaEnum types = QMetaEnum::fromType<RedirectType>();
    QList<RedirectionHistoryModel::Entry> entries;
    QSet<QString> taken;
    for (const QString& element : m_settingsStore->getValueAsStringList(S_REDIRECTION_HISTORY)) {
        if (entries.size() >= HistoryLength)
            break;
        RedirectionHistoryModel::Entry entry;
        const QJsonDocument document = QJsonDocument::fromJson(element.toUtf8());
        if (document.isObject()) {
            const QJsonObject object = document.object();
            entry.target = object.value(QStringLiteral("nr")).toString();
            const QJsonValue type = object.value(QStringLiteral("type"));
            if (type.isDouble()) {
                entry.redirectType = toType(type.toInt());
            } else if (type.isString()) {
                bool known = false;
                const int value = types.keyToValue(type.toString().toLatin1().constData(), &known);
                entry.redirectType = known ? value : toType(type.toString().toInt());
            }
        } else {
            entry.target = element;
        }
        const QString key = QStringLiteral("%1|%2").arg(entry.target).arg(entry.redirectType);
        if (entry.target.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        entries.append(entry);
    }
    store(entries);
}

int RedirectionController::recentRedirectionIndex() const
{
    QString target = m_target;
    int type = m_redirectType;
    if (target.isEmpty()) {
        const QSharedPointer<data::PhoneState> phone = account()->phoneState();
        if (!phone)
            return -1;
        target = phone->redirection();
        type = RedirectTypeAlways;
    }
    const auto entries = m_history.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).target == target && toType(entries.at(i).redirectType) == type)
            return i;
    }
    return -1;
}

void RedirectionController::onMyPhoneStateChanged()
{
    if (const QSharedPointer<data::PhoneState> phone = account()->phoneState())
        connect(phone.data(), &data::PhoneState::redirectionChanged, this,
            &RedirectionController::onRedirectionChanged, Qt::UniqueConnection);
}

void RedirectionController::onRedirectionChanged()
{
    const QSharedPointer<data::PhoneState> phone = account()->phoneState();
    if (!phone)
        return;
    if (account()->environment()->featureFlagEnhanceRedirectionSettings())
        emit redirectionHistoryChanged();
    else
        addNumberInHistory(phone->redirection(), 0);
}

void RedirectionController::onConnected()
{
    loadHistory();
}

} // namespace ui
