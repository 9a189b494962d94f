#pragma once

#include <QCommandLineOption>
#include <QLatin1String>
#include <QString>

// Every command-line option of the client: its name (written with two dashes on the command line),
// whether it takes a value (named like the option), the environment name that its reader passes to
// the settings store (which puts "QV_" in front) and, for a few, the settings key read with it.
// Each option is registered by the component that reads it, in its configure().
namespace service::options {

struct Option
{
    QLatin1String name;
    bool takesValue;
    QLatin1String envName;
    QLatin1String key;
};

inline constexpr Option userDir { QLatin1String("userDir"), true, QLatin1String("USERDIR"), QLatin1String() };
inline constexpr Option debugMode { QLatin1String("debugMode"), false, QLatin1String("DEBUGMODE"),
    QLatin1String("client~debugMode") };
inline constexpr Option noUpdate { QLatin1String("noUpdate"), false, QLatin1String("NO_UPDATE"),
    QLatin1String() };
inline constexpr Option forceTouchMode { QLatin1String("forceTouchMode"), false,
    QLatin1String("FORCE_TOUCH_MODE"), QLatin1String() };
inline constexpr Option script { QLatin1String("script"), true, QLatin1String("SCRIPT"), QLatin1String() };
inline constexpr Option logcat { QLatin1String("logcat"), false, QLatin1String(), QLatin1String() };
inline constexpr Option exec { QLatin1String("exec"), false, QLatin1String(), QLatin1String() };
inline constexpr Option crash { QLatin1String("crash"), false, QLatin1String(), QLatin1String() };
inline constexpr Option logMessages { QLatin1String("logMessages"), false, QLatin1String("LOG_MESSAGES"),
    QLatin1String() };
inline constexpr Option featureFlags { QLatin1String("featureFlags"), true, QLatin1String("FEATURE_FLAGS"),
    QLatin1String() };
inline constexpr Option server { QLatin1String("server"), true, QLatin1String("SERVER"),
    QLatin1String("connection~server") };
inline constexpr Option sipDebugLogging { QLatin1String("sipDebugLogging"), false,
    QLatin1String("SIP_DEBUG_LOGGING"), QLatin1String() };
inline constexpr Option callWavFile { QLatin1String("callWavFile"), true, QLatin1String("CALLWAVFILE"),
    QLatin1String() };
inline constexpr Option disableQueueState { QLatin1String("disableQueueState"), false,
    QLatin1String("DISABLE_QUEUE_STATE"), QLatin1String() };
inline constexpr Option limitJournalDays { QLatin1String("limitJournalDays"), true,
    QLatin1String("LIMIT_JOURNAL_DAYS"), QLatin1String() };
inline constexpr Option minimized { QLatin1String("minimized"), false, QLatin1String("MINIMIZED"),
    QLatin1String() };
inline constexpr Option importActions { QLatin1String("importActions"), true, QLatin1String(),
    QLatin1String() };
inline constexpr Option exportActions { QLatin1String("exportActions"), true, QLatin1String(),
    QLatin1String() };
inline constexpr Option proxyServer { QLatin1String("proxyServer"), true, QLatin1String("PROXYSERVER"),
    QLatin1String("proxyDetails~server") };
inline constexpr Option proxyPort { QLatin1String("proxyPort"), true, QLatin1String("PROXYPORT"),
    QLatin1String("proxyDetails~port") };
inline constexpr Option proxyUser { QLatin1String("proxyUser"), true, QLatin1String("PROXYUSER"),
    QLatin1String("proxyDetails~user") };
// The stored proxy password ("proxyDetails~password") is read apart, not through this lookup.
inline constexpr Option proxyPassword { QLatin1String("proxyPassword"), true, QLatin1String("PROXYPASSWORD"),
    QLatin1String() };
inline constexpr Option vidoraUrl { QLatin1String("vidoraUrl"), true, QLatin1String("VIDORA_URL"),
    QLatin1String() };
inline constexpr Option vidoraExternal { QLatin1String("vidoraExternal"), false,
    QLatin1String("VIDORA_EXTERNAL"), QLatin1String() };
// Default "0" for both ports.
inline constexpr Option vidoraWsPort { QLatin1String("vidoraWsPort"), true, QLatin1String("VIDORA_WS_PORT"),
    QLatin1String() };
inline constexpr Option vidoraHttpPort { QLatin1String("vidoraHttpPort"), true,
    QLatin1String("VIDORA_HTTP_PORT"), QLatin1String() };
inline constexpr Option disableHeadsetSupport { QLatin1String("disableHeadsetSupport"), false,
    QLatin1String("HEADSET_SUPPORT_DISABLED"), QLatin1String() };
inline constexpr Option logSennheiserMessages { QLatin1String("logSennheiserMessages"), false,
    QLatin1String("LOG_SENNHEISER_MESSAGES"), QLatin1String() };
inline constexpr Option logPolyMessages { QLatin1String("logPolyMessages"), false,
    QLatin1String("LOG_POLY_MESSAGES"), QLatin1String() };
// Sets the default of "notifications~nativeEnabled".
inline constexpr Option useCustomNotificationsAsDefault { QLatin1String("useCustomNotificationsAsDefault"),
    false, QLatin1String("USE_CUSTOM_NOTIFICATIONS_AS_DEFAULT"), QLatin1String() };
inline constexpr Option qvRendererMode { QLatin1String("qvRendererMode"), true,
    QLatin1String("RENDERER_MODE"), QLatin1String() };
inline constexpr Option rdp { QLatin1String("rdp"), false, QLatin1String("RDP"), QLatin1String() };
inline constexpr Option disableVideo { QLatin1String("disableVideo"), false, QLatin1String("DISABLE_VIDEO"),
    QLatin1String() };

inline constexpr Option all[] = {
    userDir,
    debugMode,
    noUpdate,
    forceTouchMode,
    script,
    logcat,
    exec,
    crash,
    logMessages,
    featureFlags,
    server,
    sipDebugLogging,
    callWavFile,
    disableQueueState,
    limitJournalDays,
    minimized,
    importActions,
    exportActions,
    proxyServer,
    proxyPort,
    proxyUser,
    proxyPassword,
    vidoraUrl,
    vidoraExternal,
    vidoraWsPort,
    vidoraHttpPort,
    disableHeadsetSupport,
    logSennheiserMessages,
    logPolyMessages,
    useCustomNotificationsAsDefault,
    qvRendererMode,
    rdp,
    disableVideo,
};

inline QString descriptionOf(const Option& option)
{
    if (option.name == userDir.name)
        return QStringLiteral("Set user directory. Via Environment: Set QV_USERDIR to desired value");
    if (option.name == debugMode.name)
        return QStringLiteral("Debug Mode. Via Environment: Set QV_DEBUGMODE to any value.");
    return QString();
}

// The parser option of `option`; a value, when it takes one, is named like the option.
inline QCommandLineOption commandLineOption(const Option& option, const QString& description = QString())
{
    const QString text = description.isEmpty() ? descriptionOf(option) : description;
    if (option.takesValue)
        return QCommandLineOption(QString(option.name), text, QString(option.name));
    return QCommandLineOption(QString(option.name), text);
}

} // namespace service::options
