#pragma once

#include "platform/jabra/JabraAbi.h"
#include "platform/jabra/JabraSdk.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace jabra {

// The vendor's headset library, found at run time: the first of the file names that loads and
// has every function the integration calls becomes the SDK interface. The library's callbacks
// carry no context, so they reach the callbacks of the instance that initialised the library last,
// and nothing once that instance is gone. The library stays loaded for the rest of the process:
// its threads may still run.
class JabraLibrary : public JabraSdk
{
public:
    struct Functions
    {
        JabraSetAppIdFunction setAppId = nullptr;
        JabraInitializeV2Function initialize = nullptr;
        JabraSetHidWorkingStateFunction setHidWorkingState = nullptr;
        JabraIsSupportedFunction isRingerSupported = nullptr;
        JabraIsSupportedFunction isHoldSupported = nullptr;
        JabraIsSupportedFunction isOffHookSupported = nullptr;
        JabraIsSupportedFunction isMuteSupported = nullptr;
        JabraSetIndicatorFunction setRinger = nullptr;
        JabraSetIndicatorFunction setHold = nullptr;
        JabraSetIndicatorFunction setOffHook = nullptr;
        JabraSetIndicatorFunction setMute = nullptr;
    };

    ~JabraLibrary() override;

    // The file that QV_JABRA_LIBRARY names, or else the library's usual names, looked for where
    // the system looks for libraries.
    static QStringList defaultFileNames();
    // Null, with one log line, when no file loads or one lacks a function.
    static std::unique_ptr<JabraSdk> load(const QStringList& fileNames = defaultFileNames());

    QString fileName() const { return m_fileName; }

    void setAppId(const QByteArray& appId) override;
    bool initialize(const Callbacks& callbacks) override;
    void setHidWorkingState(uint16_t deviceId, int state) override;
    bool isRingerSupported(uint16_t deviceId) override;
    bool isHoldSupported(uint16_t deviceId) override;
    bool isOffHookSupported(uint16_t deviceId) override;
    bool isMuteSupported(uint16_t deviceId) override;
    void setRinger(uint16_t deviceId, bool on) override;
    void setHold(uint16_t deviceId, bool on) override;
    void setOffHook(uint16_t deviceId, bool on) override;
    void setMute(uint16_t deviceId, bool on) override;

private:
    JabraLibrary(const QString& fileName, const Functions& functions);

    QString m_fileName;
    Functions m_functions;
};

} // namespace jabra
