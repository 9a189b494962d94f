#pragma once

#include <QDateTime>

namespace pbxsim {

class PbxSimulator;

// The demo's WhatsApp conversations: two teams with customers' messages, an agent's reply, a
// photo with its preview, a delivery error, and a template with line breaks and two placeholders.
// Older messages are in the log that the client fetches; two arrive live, a few seconds after
// the client has caught up.
void applyWhatsappDemo(PbxSimulator& simulator, const QString& agent, const QDateTime& now);

} // namespace pbxsim
