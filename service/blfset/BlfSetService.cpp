/*
 * Converts key sets between the telephony protocol's messages and data objects, and exchanges them
 * with the server. Reads go through sendRead with a handler: a plain read publishes the set by
 * signal, a reset feeds the default set of the answer straight into saveBlfSet. Answers arrive
 * later through listeners on a dispatcher made for that request, so the listeners check through a
 * QPointer that the service still exists. init has to run before any request, since it fetches the
 * connection and toast services.
 */
#include "service/blfset/BlfSetService.h"

#include "base.pb.h"
#include "data/account/Account.h"
#include "data/blfset/BlfSet.h"
#include "data/blfset/BlfSetModel.h"
#include "data/blfset/KeyDefinition.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "telephony.pb.h"
#include "util/ui/Callback.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcBlfSetService, "service.BlfSetService")

namespace service {

using qv::proto::telephony::BlfSet_KeyDefinition;
using ServerMessage = qv::proto::message::ServerMessage;

namespace {

constexpr int toastDurationMs = 5000;

} // namespace

BlfSetService::BlfSetService(QObject* parent)
    : AbstractService(parent)
{ }

BlfSetService::~BlfSetService() = default;

void BlfSetService::init()
{
    AbstractService::init();
    m_connectionService = getRegistry()->get<ConnectionService>();
    m_toastService = getRegistry()->get<ToastService>();
}

QString BlfSetService::blfSetName(const QString& deviceId) const
{
    // With an account named A and device 7 this gives A/devices/device-7/blfset. Both values go
    // into one arg call, so a percent sequence inside the account name is not taken for a
    // placeholder.
    return QStringLiteral("%1/devices/device-%2/blfset").arg(account()->name(), deviceId);
}

// Common path of getBlfSet and resetBlfSet. Their handlers may capture the raw service pointer
// because they run only after the QPointer check in the listener.
void BlfSetService::sendRead(const QString& deviceId, util::ui::Callback* callback,
    std::function<void(const qv::proto::telephony::GetBlfSetResponse&)> handler)
{
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    qv::proto::message::ClientMessage message;
    message.mutable_getblfsetrequest()->set_name(blfSetName(deviceId).toStdString());
    QPointer<BlfSetService> self(this);
    dispatcher->messageListener.addListener<qv::proto::telephony::GetBlfSetResponse>(
        ServerMessage::kGetBlfSetResponse,
        [self, handler = std::move(handler)](const qv::proto::telephony::GetBlfSetResponse& response) {
            if (self)
                handler(response);
        });
    dispatcher->sendMessage(message);
}

void BlfSetService::getBlfSet(const QString& deviceId, util::ui::Callback* callback)
{
    if (deviceId.isEmpty())
        return;
    sendRead(deviceId, callback,
        [this](const qv::proto::telephony::GetBlfSetResponse& response) { onMessage(response); });
}

// The count is one value for the whole service, not one per device: it follows the latest read
// that carried a default set. An answer without one leaves the old count standing.
void BlfSetService::noteAdminSet(const qv::proto::telephony::GetBlfSetResponse& response)
{
    if (response.has_adminblfset())
        m_adminKeyCount = response.adminblfset().keydefinitions_size();
}

void BlfSetService::onMessage(const qv::proto::telephony::GetBlfSetResponse& response)
{
    noteAdminSet(response);
    if (response.has_blfset())
        emit blfSetReceived(blfSetFromProto(response.blfset(), nullptr));
}

void BlfSetService::resetBlfSet(const QString& deviceId, util::ui::Callback* callback)
{
    if (deviceId.isEmpty())
        return;
    // The reset answers its own read: the default of that device, and no other read's answer,
    // becomes the device's set.
    sendRead(deviceId, callback, [this, deviceId](const qv::proto::telephony::GetBlfSetResponse& response) {
        noteAdminSet(response);
        // Without this check protobuf would hand back an empty message for the absent set, and the
        // device's keys would be overwritten with no keys at all.
        if (!response.has_adminblfset()) {
            qCWarning(lcBlfSetService) << "No default key set for device" << deviceId << ", not reset";
            return;
        }
        data::BlfSet* defaults = blfSetFromProto(response.adminblfset(), nullptr);
        // saveBlfSet copies the keys into its message before it returns, so the temporary set can
        // be deleted right after, although the answer is still pending.
        saveBlfSet(deviceId, defaults->blfSetModel());
        // The keys were created with the service as parent, not the set, so they are deleted
        // separately. The list is taken while the set that leads to it still exists.
        const QList<data::KeyDefinition*> keys = defaults->blfSetModel()->keyDefinitions();
        delete defaults;
        qDeleteAll(keys);
    });
}

// The new key is a child of the service. Permissions and key kinds that the switches do not know
// become Unknown or Unset, so such a key still keeps its place in the set.
data::KeyDefinition* BlfSetService::keyDefinitionFromProto(const BlfSet_KeyDefinition& key)
{
    auto* definition = new data::KeyDefinition(this);
    definition->setKeyName(QString::fromStdString(key.keyname()));
    switch (key.permission()) {
    case qv::proto::telephony::BlfSet_KeyDefinition::RO:
        definition->setKeyPermisison(data::KeyDefinition::ReadOnly);
        break;
    case qv::proto::telephony::BlfSet_KeyDefinition::RW:
        definition->setKeyPermisison(data::KeyDefinition::ReadWrite);
        break;
    default:
        definition->setKeyPermisison(data::KeyDefinition::Unknown);
        break;
    }
    // Each kind keeps its text in a different message field, and all of them end up in the one key
    // value. A BLF key with extension 201 gives type BlfKey and value 201; a menu key has no text
    // and leaves the value empty.
    QString value;
    data::KeyDefinition::KeyType type = data::KeyDefinition::Unset;
    switch (key.definition_case()) {
    case BlfSet_KeyDefinition::kBlfKey:
        type = data::KeyDefinition::BlfKey;
        value = QString::fromStdString(key.blfkey().extension());
        break;
    case BlfSet_KeyDefinition::kQuveraMenuKey:
        type = data::KeyDefinition::QuveraMenuKey;
        break;
    case BlfSet_KeyDefinition::kUrlKey:
        type = data::KeyDefinition::UrlKey;
        value = QString::fromStdString(key.urlkey().url());
        break;
    case BlfSet_KeyDefinition::kContactKey:
        type = data::KeyDefinition::ContactKey;
        value = QString::fromStdString(key.contactkey().name());
        break;
    case BlfSet_KeyDefinition::kQueueToggleKey:
        type = data::KeyDefinition::QueueToggleKey;
        value = QString::fromStdString(key.queuetogglekey().name());
        break;
    default:
        break;
    }
    definition->setKeyType(type);
    definition->setKeyLabel(QString::fromStdString(key.display_name()));
    definition->setKeyValue(value);
    return definition;
}

// The parent applies to the set object alone, as keyDefinitionFromProto gives the keys to the
// service. With a null parent, whoever receives the set must delete it.
data::BlfSet* BlfSetService::blfSetFromProto(const qv::proto::telephony::BlfSet& message, QObject* parent)
{
    auto* set = new data::BlfSet(parent);
    switch (message.blfsetpermission()) {
    case qv::proto::telephony::BlfSet::FORCE:
        set->setBlfSetPermission(data::BlfSet::Force);
        break;
    case qv::proto::telephony::BlfSet::INHERIT:
        set->setBlfSetPermission(data::BlfSet::Inherit);
        break;
    default:
        set->setBlfSetPermission(data::BlfSet::Unknown);
        break;
    }
    QList<data::KeyDefinition*> keys;
    for (const BlfSet_KeyDefinition& key : message.keydefinitions())
        keys.append(keyDefinitionFromProto(key));
    set->blfSetModel()->addKeyDefinitions(keys);
    return set;
}

void BlfSetService::saveBlfSet(
    const QString& deviceId, const data::BlfSetModel* model, util::ui::Callback* callback)
{
    if (deviceId.isEmpty() || !model)
        return;
    // The phone opens a URL key's address itself: one the client would not accept is never sent.
    for (const data::KeyDefinition* key : model->keyDefinitions()) {
        // An empty URL passes, because that key is later sent without a definition. This loop
        // finishes before a request is built, so one bad address holds back the whole set.
        if (key->keyType() == data::KeyDefinition::UrlKey && !key->keyValue().isEmpty()
            && !data::KeyDefinition::isAcceptedUrl(key->keyValue())) {
            qCWarning(lcBlfSetService) << "Key" << key->keyName() << "has an unsupported URL, set not saved";
            emit m_toastService->warning(
                lcBlfSetService(), tr("Could not save blf configuration"), QString(), toastDurationMs);
            if (callback)
                emit callback->failure(QStringLiteral("invalidUrl"));
            return;
        }
    }
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    qv::proto::message::ClientMessage message;
    qv::proto::telephony::BlfSet* set = message.mutable_updateblfsetrequest()->mutable_blfset();
    set->set_name(blfSetName(deviceId).toStdString());
    for (const data::KeyDefinition* key : model->keyDefinitions()) {
        BlfSet_KeyDefinition* entry = set->add_keydefinitions();
        entry->set_keyname(key->keyName().toStdString());
        // The permission goes out by number, while reading maps it name by name, so the two
        // enumerations need matching values for a set to survive a round trip.
        entry->set_permission(BlfSet_KeyDefinition::KeyPermission(key->keyPermission()));
        entry->set_display_name(key->keyLabel().toStdString());
        const std::string value = key->keyValue().toStdString();
        switch (key->keyType()) {
        case data::KeyDefinition::BlfKey:
            // An empty value leaves the definition out. A BLF key without an extension is sent
            // with just its name, permission and label, and keyDefinitionFromProto would read that
            // entry back as Unset.
            if (!value.empty())
                entry->mutable_blfkey()->set_extension(value);
            break;
        case data::KeyDefinition::QuveraMenuKey:
            entry->mutable_quveramenukey();
            break;
        case data::KeyDefinition::UrlKey:
            if (!value.empty())
                entry->mutable_urlkey()->set_url(value);
            break;
        case data::KeyDefinition::ContactKey:
            if (!value.empty())
                entry->mutable_contactkey()->set_name(value);
            break;
        case data::KeyDefinition::QueueToggleKey:
            // Written even when the name is empty, which keeps the entry a queue toggle key
            // instead of one without a definition.
            entry->mutable_queuetogglekey()->set_name(value);
            break;
        default:
            break;
        }
    }
    QPointer<BlfSetService> self(this);
    dispatcher->messageListener.addListener<qv::proto::telephony::UpdateBlfSetResponse>(
        ServerMessage::kUpdateBlfSetResponse,
        [self](const qv::proto::telephony::UpdateBlfSetResponse& response) {
            if (self)
                self->onMessage(response);
        });
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [self](const qv::proto::base::Failure&) {
            if (self)
                emit self->m_toastService->warning(
                    lcBlfSetService(), tr("Could not save blf configuration"), QString(), toastDurationMs);
        });
    dispatcher->sendMessage(message);
}

void BlfSetService::onMessage(const qv::proto::telephony::UpdateBlfSetResponse& response)
{
    // The success toast depends on the set in the answer: without one there is neither signal nor
    // toast.
    if (!response.has_blfset())
        return;
    emit blfSetReceived(blfSetFromProto(response.blfset(), this));
    emit m_toastService->success(lcBlfSetService(), tr("Saved new key configuration"),
        QStringLiteral("keyDefinitionSaved"), toastDurationMs);
}

} // namespace service
