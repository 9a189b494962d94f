#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>

namespace service {

class ConnectionService;

// Sends the follow-me settings of the user's devices to the PBX when the views save them
// (data::DeviceList::doSaveConfiguration): every device of the current locations with its delays
// and ringing times, as they are at that moment, in one SetLocation command. The edits stay in the
// devices whatever the outcome; a failure is only logged.
class FollowMeService : public AbstractService
{
    Q_OBJECT

public:
    explicit FollowMeService(QObject* parent = nullptr);
    ~FollowMeService() override;

    void init() override;

public Q_SLOTS:
    void saveFollowMeConfiguration();

private:
    QSharedPointer<ConnectionService> m_connectionService;
};

} // namespace service
