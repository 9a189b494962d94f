#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>

namespace qv::cmd::monitor {
class RecordEvent;
}
namespace data::call {
class Phonecall;
class PhonecallList;
} // namespace data::call
namespace data::recording {
class Recordings;
}

namespace service {

class ConnectionService;

// Follows the PBX's recording of live calls (one record event per recording rule on the call),
// starts and stops a recording where the rule allows it, and fetches the recorded files of a call.
class RecordingService : public AbstractService
{
    Q_OBJECT

public:
    explicit RecordingService(QObject* parent = nullptr);
    ~RecordingService() override;

    void init() override;
    void stop() override;

    void onCommand(const qv::cmd::monitor::RecordEvent& event);

public Q_SLOTS:
    // Asks for the records of one call; the answer replaces the model's records.
    void updateRecordings(data::recording::Recordings* recordings);

private Q_SLOTS:
    void startRecording(data::call::Phonecall* phonecall);
    void stopRecording(data::call::Phonecall* phonecall);

private:
    data::call::PhonecallList* m_calls = nullptr;
    QSharedPointer<ConnectionService> m_connectionService;
};

} // namespace service
