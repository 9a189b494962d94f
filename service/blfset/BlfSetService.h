#pragma once

#include "service/store/registry/AbstractService.h"
#include "util/ui/Callback.h"

#include <QSharedPointer>
#include <QString>

#include <functional>

namespace qv::proto::telephony {
class BlfSet;
class BlfSet_KeyDefinition;
class GetBlfSetResponse;
class UpdateBlfSetResponse;
} // namespace qv::proto::telephony

namespace data {
class BlfSet;
class BlfSetModel;
class KeyDefinition;
} // namespace data

namespace service {

class ConnectionService;
class ToastService;

// Reads the key set of one of the user's phones from the PBX, saves an edited set, and resets a
// set to the administrator's default; remembers how many keys that default has.
class BlfSetService : public AbstractService
{
    Q_OBJECT

public:
    explicit BlfSetService(QObject* parent = nullptr);
    ~BlfSetService() override;

    void init() override;

    // The resource name of a device's key set.
    QString blfSetName(const QString& deviceId) const;

    void getBlfSet(const QString& deviceId, util::ui::Callback* callback = nullptr);
    // The keys in model order.
    void saveBlfSet(
        const QString& deviceId, const data::BlfSetModel* model, util::ui::Callback* callback = nullptr);
    // Reads the device's sets and saves the administrator's default of that same answer as the
    // device's set.
    void resetBlfSet(const QString& deviceId, util::ui::Callback* callback = nullptr);
    int adminBlfSetKeyDefinitionCount() const { return m_adminKeyCount; }

    void onMessage(const qv::proto::telephony::GetBlfSetResponse& response);
    void onMessage(const qv::proto::telephony::UpdateBlfSetResponse& response);
    data::KeyDefinition* keyDefinitionFromProto(const qv::proto::telephony::BlfSet_KeyDefinition& key);

Q_SIGNALS:
    // The receiver takes the set over.
    void blfSetReceived(data::BlfSet* blfset);

private:
    data::BlfSet* blfSetFromProto(const qv::proto::telephony::BlfSet& message, QObject* parent);
    void noteAdminSet(const qv::proto::telephony::GetBlfSetResponse& response);
    void sendRead(const QString& deviceId, util::ui::Callback* callback,
        std::function<void(const qv::proto::telephony::GetBlfSetResponse&)> handler);

    QSharedPointer<ConnectionService> m_connectionService;
    QSharedPointer<ToastService> m_toastService;
    int m_adminKeyCount = 0;
};

} // namespace service
