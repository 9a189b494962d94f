#include "platform/jabra/JabraLibrary.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>

Q_LOGGING_CATEGORY(lcJabraLibrary, "platform.JabraLibrary")

namespace jabra {

namespace {

// What the library's callbacks reach: the callbacks of the instance that initialised it last.
// A callback copies them under the lock and calls them outside it, so a callback that takes long
// holds up no other, and an instance that goes clears them under the same lock.
QMutex callbackMutex;
std::shared_ptr<const JabraSdk::Callbacks> currentCallbacks;
const JabraLibrary* callbackOwner = nullptr;

std::shared_ptr<const JabraSdk::Callbacks> callbacks()
{
    const QMutexLocker lock(&callbackMutex);
    return currentCallbacks;
}

void onFirstScanDone()
{
    if (const auto c = callbacks(); c && c->firstScanDone)
        c->firstScanDone();
}

void onDeviceAttached(JabraDeviceRecord device)
{
    // The name is copied before the callback returns: the library owns its text.
    const QString name = device.deviceName ? QString::fromLatin1(device.deviceName) : QString();
    if (const auto c = callbacks(); c && c->deviceAttached)
        c->deviceAttached(device.deviceID, name, device.isDongle);
}

void onDeviceRemoved(unsigned short deviceId)
{
    if (const auto c = callbacks(); c && c->deviceRemoved)
        c->deviceRemoved(deviceId);
}

void onRawHidInput(unsigned short, unsigned short, unsigned short, bool)
{
    // Raw input is not used: the translated buttons are.
}

void onButtonInput(unsigned short deviceId, unsigned int button, bool value)
{
    if (const auto c = callbacks(); c && c->buttonInput)
        c->buttonInput(deviceId, button, value);
}

template<typename Function>
bool resolve(QLibrary& library, const char* name, Function& function, QStringList& missing)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        missing << QString::fromLatin1(name);
    return function != nullptr;
}

} // namespace

JabraLibrary::JabraLibrary(const QString& fileName, const Functions& functions)
    : m_fileName(fileName)
    , m_functions(functions)
{ }

JabraLibrary::~JabraLibrary()
{
    const QMutexLocker lock(&callbackMutex);
    if (callbackOwner == this) {
        currentCallbacks.reset();
        callbackOwner = nullptr;
    }
}

QStringList JabraLibrary::defaultFileNames()
{
    const QString named = qEnvironmentVariable("QV_JABRA_LIBRARY");
    if (!named.isEmpty())
        return { named };
    return { QStringLiteral("libjabra.so"), QStringLiteral("libjabra.so.1") };
}

std::unique_ptr<JabraSdk> JabraLibrary::load(const QStringList& fileNames)
{
    QStringList problems;
    for (const QString& fileName : fileNames) {
        QLibrary library(fileName);
        if (!library.load()) {
            problems << library.errorString();
            continue;
        }
        Functions f;
        QStringList missing;
        resolve(library, "Jabra_SetAppID", f.setAppId, missing);
        resolve(library, "Jabra_InitializeV2", f.initialize, missing);
        resolve(library, "Jabra_SetHidWorkingState", f.setHidWorkingState, missing);
        resolve(library, "Jabra_IsRingerSupported", f.isRingerSupported, missing);
        resolve(library, "Jabra_IsHoldSupported", f.isHoldSupported, missing);
        resolve(library, "Jabra_IsOffHookSupported", f.isOffHookSupported, missing);
        resolve(library, "Jabra_IsMuteSupported", f.isMuteSupported, missing);
        resolve(library, "Jabra_SetRinger", f.setRinger, missing);
        resolve(library, "Jabra_SetHold", f.setHold, missing);
        resolve(library, "Jabra_SetOffHook", f.setOffHook, missing);
        resolve(library, "Jabra_SetMute", f.setMute, missing);
        if (!missing.isEmpty()) {
            problems
                << QStringLiteral("%1 lacks %2").arg(library.fileName(), missing.join(QStringLiteral(", ")));
            library.unload();
            continue;
        }
        qCInfo(lcJabraLibrary) << "Jabra headset library loaded from" << library.fileName();
        // Not unloaded: the library's threads may call back at any time.
        return std::unique_ptr<JabraSdk>(new JabraLibrary(library.fileName(), f));
    }
    qCInfo(lcJabraLibrary).noquote() << "No Jabra headset library on this computer, no Jabra headsets:"
                                     << problems.join(QStringLiteral("; "));
    return {};
}

void JabraLibrary::setAppId(const QByteArray& appId)
{
    m_functions.setAppId(appId.constData());
}

bool JabraLibrary::initialize(const Callbacks& callbacks)
{
    {
        // In place before the library starts: it may report devices before it returns.
        const QMutexLocker lock(&callbackMutex);
        currentCallbacks = std::make_shared<const Callbacks>(callbacks);
        callbackOwner = this;
    }
    return m_functions.initialize(
        onFirstScanDone, onDeviceAttached, onDeviceRemoved, onRawHidInput, onButtonInput, false, nullptr);
}

void JabraLibrary::setHidWorkingState(uint16_t deviceId, int state)
{
    m_functions.setHidWorkingState(deviceId, state);
}

bool JabraLibrary::isRingerSupported(uint16_t deviceId)
{
    return m_functions.isRingerSupported(deviceId);
}

bool JabraLibrary::isHoldSupported(uint16_t deviceId)
{
    return m_functions.isHoldSupported(deviceId);
}

bool JabraLibrary::isOffHookSupported(uint16_t deviceId)
{
    return m_functions.isOffHookSupported(deviceId);
}

bool JabraLibrary::isMuteSupported(uint16_t deviceId)
{
    return m_functions.isMuteSupported(deviceId);
}

void JabraLibrary::setRinger(uint16_t deviceId, bool on)
{
    m_functions.setRinger(deviceId, on);
}

void JabraLibrary::setHold(uint16_t deviceId, bool on)
{
    m_functions.setHold(deviceId, on);
}

void JabraLibrary::setOffHook(uint16_t deviceId, bool on)
{
    m_functions.setOffHook(deviceId, on);
}

void JabraLibrary::setMute(uint16_t deviceId, bool on)
{
    m_functions.setMute(deviceId, on);
}

} // namespace jabra
