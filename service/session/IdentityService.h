#pragma once

#include "api.pb.h"
#include "service/registry/AbstractService.h"

namespace service {

// Learns who the signed-in user is from the session handshake.
// Stand-in until the session handshake lands: it takes the server's CreateSessionResponse and
// reports the handshake as completed; it names the account after the identity's user id.
class IdentityService : public AbstractService
{
    Q_OBJECT

public:
    IdentityService();
    ~IdentityService() override;

    void init() override;
    void onMessage(const qv::proto::api::CreateSessionResponse& response);

Q_SIGNALS:
    void handShakeCompleted();
};

} // namespace service
