#pragma once

#include <QString>

namespace pbxsim {

class PbxSimulator;

// A small office for the pbx-simulator program: the signed-in user with chat and profile
// rights, a roster of colleagues with their presence, a few chats and a call history.
class DemoDataSet
{
public:
    // Gives the simulator the data set and the login details that it accepts.
    static void apply(PbxSimulator& simulator, const QString& userName, const QString& password);
};

} // namespace pbxsim
