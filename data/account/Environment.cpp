#include "data/account/Environment.h"

#include "data/auth/AccessTokenInstancesListModel.h"
#include "data/auth/AccessTokenInstancesProxyModel.h"

#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEnvironment, "environment")

namespace data {

namespace {

const QString kFlagRegisterless = QStringLiteral("ZK-12566_registerless");
const QString kFlagMarkdown = QStringLiteral("CL-1124_markdown");
const QString kFlagWhatsapp = QStringLiteral("ZK-18632_enable_whatsapp");
const QString kFlagEnhanceRedirectionSettings = QStringLiteral("ZK-15660_redirect_type");

QSet<QString> trimmedSet(const QList<QString>& flags)
{
    QSet<QString> result;
    for (const QString& flag : flags)
        result.insert(flag.trimmed());
    return result;
}

} // namespace

Environment::Environment(QObject* parent)
    : QObject(parent)
    , m_amPm(QLocale::system()
                 .dateTimeFormat(QLocale::LongFormat)
                 .contains(QLatin1String("AP"), Qt::CaseInsensitive))
    , m_instancesListModel(new AccessTokenInstancesListModel(this))
    , m_instancesProxyModel(new AccessTokenInstancesProxyModel(this))
{
    m_instancesProxyModel->setSourceModel(m_instancesListModel);
}

Environment::~Environment() = default;

bool Environment::isAndroid() const
{
    return m_isAndroidApp || m_isAndroidService;
}

bool Environment::debugMode() const
{
    return m_clientSideDebugMode.load() || m_serverSideDebugMode.load();
}

bool Environment::clientSideDebugMode() const
{
    return m_clientSideDebugMode.load();
}

bool Environment::serverSideDebugMode() const
{
    return m_serverSideDebugMode.load();
}

void Environment::setClientSideDebugMode(bool value)
{
    const bool before = debugMode();
    if (m_clientSideDebugMode.load() != value) {
        m_clientSideDebugMode.store(value);
        emit clientSideDebugModeChanged();
    }
    if (debugMode() != before)
        emit debugModeChanged();
}

void Environment::setServerSideDebugMode(bool value)
{
    const bool before = debugMode();
    if (m_serverSideDebugMode.load() != value) {
        m_serverSideDebugMode.store(value);
        emit serverSideDebugModeChanged();
    }
    if (debugMode() != before)
        emit debugModeChanged();
}

void Environment::setVideoAvailable(bool available)
{
    const bool value = available && m_hardwareAccelerationEnabled;
    if (m_videoAvailable == value)
        return;
    m_videoAvailable = value;
    emit videoAvailableChanged();
}

bool Environment::featureFlagRegisterless() const
{
    return m_featureFlagRegisterless;
}

bool Environment::featureFlagMarkdown() const
{
    return m_featureFlagMarkdown;
}

bool Environment::featureFlagWhatsapp() const
{
    return m_featureFlagWhatsapp;
}

bool Environment::featureFlagEnhanceRedirectionSettings() const
{
    return m_featureFlagEnhanceRedirectionSettings;
}

QSet<QString> Environment::featureFlags() const
{
    return m_serverFeatureFlags;
}

QSet<QString> Environment::localFeatureFlags() const
{
    return m_localFeatureFlags;
}

void Environment::setFeatureFlags(const QList<QString>& flags)
{
    m_serverFeatureFlags = trimmedSet(flags);
    updateFeatureFlags();
}

void Environment::setLocalFeatureFlags(const QList<QString>& flags)
{
    m_localFeatureFlags = trimmedSet(flags);
    updateFeatureFlags();
}

void Environment::updateFeatureFlags()
{
    const QSet<QString> all = m_serverFeatureFlags + m_localFeatureFlags;
    qCInfo(lcEnvironment) << "Updating feature flags. Server Flags:" << m_serverFeatureFlags
                          << "Local Flags:" << m_localFeatureFlags;
    m_featureFlagRegisterless = all.contains(kFlagRegisterless);
    m_featureFlagMarkdown = all.contains(kFlagMarkdown);
    m_featureFlagWhatsapp = all.contains(kFlagWhatsapp);
    m_featureFlagEnhanceRedirectionSettings = all.contains(kFlagEnhanceRedirectionSettings);
    emit featureFlagsChanged();
}

util::token::ApiToken Environment::apiToken() const
{
    return m_apiToken;
}

void Environment::setApiToken(const util::token::ApiToken& token)
{
    if (m_apiToken.jwt() == token.jwt())
        return;
    m_apiToken = token;
    emit apiTokenChanged();
}

QString Environment::instanceName() const
{
    return m_apiToken.instanceName();
}

QString Environment::applianceId() const
{
    return m_apiToken.applianceId();
}

util::token::KeycloakAccessToken Environment::accessToken() const
{
    return m_accessToken;
}

void Environment::setAccessToken(const util::token::KeycloakAccessToken& token)
{
    if (m_accessToken.jwt() == token.jwt())
        return;
    m_accessToken = token;
    m_instancesListModel->setInstances(token.instances());
    m_instancesProxyModel->invalidateList();
    emit accessTokenChanged();
}

AccessTokenInstancesProxyModel* Environment::accessTokenInstances() const
{
    return m_instancesProxyModel;
}

int Environment::instancesCount() const
{
    return m_instancesListModel->rowCount();
}

QString Environment::clientDbPath() const
{
    if (m_clientDbPath.isEmpty())
        qCWarning(lcEnvironment) << "Client db path not set yet";
    return m_clientDbPath;
}

void Environment::setClientDbPath(const QString& path)
{
    if (m_clientDbPath == path)
        return;
    qCInfo(lcEnvironment) << "update clientDbPath from" << m_clientDbPath << "to" << path;
    m_clientDbPath = path;
}

QString Environment::logDbPath() const
{
    if (m_logDbPath.isEmpty())
        qCWarning(lcEnvironment) << "Log db path not set yet";
    return m_logDbPath;
}

void Environment::setLogDbPath(const QString& path)
{
    if (m_logDbPath == path)
        return;
    qCInfo(lcEnvironment) << "update logDbPath from" << m_logDbPath << "to" << path;
    m_logDbPath = path;
}

QString Environment::amText() const
{
    return QLocale().amText();
}

QString Environment::pmText() const
{
    return QLocale().pmText();
}

void Environment::reset()
{
    m_chatAllowed = false;
    m_featureFlagRegisterless = false;
    m_featureFlagMarkdown = false;
    m_featureFlagWhatsapp = false;
    m_featureFlagEnhanceRedirectionSettings = false;
    m_serverFeatureFlags.clear();
    m_loginDetailsUsername.clear();
    m_loginDetailsPassword.clear();
    m_loginDetailsServer.clear();
    m_loginDetailsInstanceName.clear();
    m_loginDetailsDeviceId.clear();
    m_apiToken = {};
    m_accessToken = {};
    m_proxyDetailsUser.clear();
    m_proxyDetailsPassword.clear();
    m_proxyDetailsServer.clear();
    m_proxyDetailsPort = 3128;
    m_hasCameraPermission = true;
    m_hasMicrophonePermission = true;
}

// Plain stored values: a setter stores and notifies only when the value differs.

bool Environment::isInitialized() const
{
    return m_isInitialized;
}

void Environment::setIsInitialized(bool value)
{
    if (m_isInitialized == value)
        return;
    m_isInitialized = value;
    emit isInitializedChanged();
}

bool Environment::isRdpMode() const
{
    return m_isRdpMode;
}

void Environment::setIsRdpMode(bool value)
{
    if (m_isRdpMode == value)
        return;
    m_isRdpMode = value;
    emit isRdpModeChanged();
}

bool Environment::canChangePassword() const
{
    return m_canChangePassword;
}

void Environment::setCanChangePassword(bool value)
{
    if (m_canChangePassword == value)
        return;
    m_canChangePassword = value;
    emit canChangePasswordChanged();
}

QString Environment::loginDetailsUsername() const
{
    return m_loginDetailsUsername;
}

void Environment::setLoginDetailsUsername(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (m_loginDetailsUsername == trimmed)
        return;
    m_loginDetailsUsername = trimmed;
    emit loginDetailsUsernameChanged();
}

QString Environment::loginDetailsPassword() const
{
    return m_loginDetailsPassword;
}

bool Environment::hasLoginDetailsPassword() const
{
    return !m_loginDetailsPassword.isEmpty();
}

void Environment::setLoginDetailsPassword(const QString& value)
{
    if (m_loginDetailsPassword == value)
        return;
    m_loginDetailsPassword = value;
    emit loginDetailsPasswordChanged();
}

QString Environment::loginDetailsServer() const
{
    return m_loginDetailsServer;
}

void Environment::setLoginDetailsServer(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (m_loginDetailsServer == trimmed)
        return;
    m_loginDetailsServer = trimmed;
    emit loginDetailsServerChanged();
}

QString Environment::loginDetailsInstanceName() const
{
    return m_loginDetailsInstanceName;
}

void Environment::setLoginDetailsInstanceName(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (m_loginDetailsInstanceName == trimmed)
        return;
    m_loginDetailsInstanceName = trimmed;
    emit loginDetailsInstanceNameChanged();
}

QString Environment::loginDetailsDeviceId() const
{
    return m_loginDetailsDeviceId;
}

void Environment::setLoginDetailsDeviceId(const QString& value)
{
    if (m_loginDetailsDeviceId == value)
        return;
    m_loginDetailsDeviceId = value;
    emit loginDetailsDeviceIdChanged();
}

QString Environment::proxyDetailsUser() const
{
    return m_proxyDetailsUser;
}

void Environment::setProxyDetailsUser(const QString& value)
{
    if (m_proxyDetailsUser == value)
        return;
    m_proxyDetailsUser = value;
    emit proxyDetailsChanged();
}

QString Environment::proxyDetailsPassword() const
{
    return m_proxyDetailsPassword;
}

bool Environment::hasProxyDetailsPassword() const
{
    return !m_proxyDetailsPassword.isEmpty();
}

void Environment::setProxyDetailsPassword(const QString& value)
{
    if (m_proxyDetailsPassword == value)
        return;
    m_proxyDetailsPassword = value;
    emit proxyDetailsChanged();
}

QString Environment::proxyDetailsServer() const
{
    return m_proxyDetailsServer;
}

void Environment::setProxyDetailsServer(const QString& value)
{
    if (m_proxyDetailsServer == value)
        return;
    m_proxyDetailsServer = value;
    emit proxyDetailsChanged();
}

quint16 Environment::proxyDetailsPort() const
{
    return m_proxyDetailsPort;
}

void Environment::setProxyDetailsPort(quint16 value)
{
    if (m_proxyDetailsPort == value)
        return;
    m_proxyDetailsPort = value;
    emit proxyDetailsChanged();
}

QString Environment::connectionResource() const
{
    return m_connectionResource;
}

void Environment::setConnectionResource(const QString& value)
{
    if (m_connectionResource == value)
        return;
    m_connectionResource = value;
    emit connectionResourceChanged();
}

QString Environment::currentServerAddress() const
{
    return m_currentServerAddress;
}

void Environment::setCurrentServerAddress(const QString& value)
{
    if (m_currentServerAddress == value)
        return;
    m_currentServerAddress = value;
    emit currentServerAddressChanged();
}

bool Environment::hasHardKeyboard() const
{
    return m_hasHardKeyboard;
}

void Environment::setHasHardKeyboard(bool value)
{
    if (m_hasHardKeyboard == value)
        return;
    m_hasHardKeyboard = value;
    emit hasHardKeyboardChanged();
}

bool Environment::hasWindowSupport() const
{
    return m_hasWindowSupport;
}

void Environment::setHasWindowSupport(bool value)
{
    if (m_hasWindowSupport == value)
        return;
    m_hasWindowSupport = value;
    emit hasWindowSupportChanged();
}

bool Environment::hasTouchInput() const
{
    return m_hasTouchInput;
}

void Environment::setHasTouchInput(bool value)
{
    if (m_hasTouchInput == value)
        return;
    m_hasTouchInput = value;
    emit hasTouchInputChanged();
}

bool Environment::hasGSM() const
{
    return m_hasGSM;
}

void Environment::setHasGSM(bool value)
{
    if (m_hasGSM == value)
        return;
    m_hasGSM = value;
    emit hasGSMChanged();
}

bool Environment::hasCameraPermission() const
{
    return m_hasCameraPermission;
}

void Environment::setHasCameraPermission(bool value)
{
    if (m_hasCameraPermission == value)
        return;
    m_hasCameraPermission = value;
    emit hasCameraPermissionChanged();
}

bool Environment::hasMicrophonePermission() const
{
    return m_hasMicrophonePermission;
}

void Environment::setHasMicrophonePermission(bool value)
{
    if (m_hasMicrophonePermission == value)
        return;
    m_hasMicrophonePermission = value;
    emit hasMicrophonePermissionChanged();
}

bool Environment::hardwareAccelerationEnabled() const
{
    return m_hardwareAccelerationEnabled;
}

void Environment::setHardwareAccelerationEnabled(bool value)
{
    if (m_hardwareAccelerationEnabled == value)
        return;
    m_hardwareAccelerationEnabled = value;
    emit hardwareAccelerationEnabledChanged();
}

bool Environment::videoAvailable() const
{
    return m_videoAvailable;
}

bool Environment::toolTipsEnabled() const
{
    return m_toolTipsEnabled;
}

void Environment::setToolTipsEnabled(bool value)
{
    if (m_toolTipsEnabled == value)
        return;
    m_toolTipsEnabled = value;
    emit toolTipsEnabledChanged();
}

bool Environment::systemThemeAvailable() const
{
    return m_systemThemeAvailable;
}

void Environment::setSystemThemeAvailable(bool value)
{
    if (m_systemThemeAvailable == value)
        return;
    m_systemThemeAvailable = value;
    emit systemThemeAvailableChanged();
}

bool Environment::isQueueStateEnabled() const
{
    return m_isQueueStateEnabled;
}

void Environment::setIsQueueStateEnabled(bool value)
{
    if (m_isQueueStateEnabled == value)
        return;
    m_isQueueStateEnabled = value;
    emit isQueueStateEnabledChanged();
}

bool Environment::amPm() const
{
    return m_amPm;
}

void Environment::setAmPm(bool value)
{
    if (m_amPm == value)
        return;
    m_amPm = value;
    emit amPmChanged();
}

bool Environment::sendingVideo() const
{
    return m_sendingVideo;
}

void Environment::setSendingVideo(bool value)
{
    if (m_sendingVideo == value)
        return;
    m_sendingVideo = value;
    emit sendingVideoChanged();
}

bool Environment::chatAllowed() const
{
    return m_chatAllowed;
}

void Environment::setChatAllowed(bool value)
{
    if (m_chatAllowed == value)
        return;
    m_chatAllowed = value;
    emit chatAllowedChanged();
}

bool Environment::datevControllerAvailable() const
{
    return m_datevControllerAvailable;
}

void Environment::setDatevControllerAvailable(bool value)
{
    if (m_datevControllerAvailable == value)
        return;
    m_datevControllerAvailable = value;
    emit datevControllerAvailableChanged();
}

bool Environment::dialControllerAvailable() const
{
    return m_dialControllerAvailable;
}

void Environment::setDialControllerAvailable(bool value)
{
    if (m_dialControllerAvailable == value)
        return;
    m_dialControllerAvailable = value;
    emit dialControllerAvailableChanged();
}

bool Environment::systemTrayControllerAvailable() const
{
    return m_systemTrayControllerAvailable;
}

void Environment::setSystemTrayControllerAvailable(bool value)
{
    if (m_systemTrayControllerAvailable == value)
        return;
    m_systemTrayControllerAvailable = value;
    emit systemTrayControllerAvailableChanged();
}

bool Environment::shortcutControllerAvailable() const
{
    return m_shortcutControllerAvailable;
}

void Environment::setShortcutControllerAvailable(bool value)
{
    if (m_shortcutControllerAvailable == value)
        return;
    m_shortcutControllerAvailable = value;
    emit shortcutControllerAvailableChanged();
}

bool Environment::androidPhonebookControllerAvailable() const
{
    return m_androidPhonebookControllerAvailable;
}

void Environment::setAndroidPhonebookControllerAvailable(bool value)
{
    if (m_androidPhonebookControllerAvailable == value)
        return;
    m_androidPhonebookControllerAvailable = value;
    emit androidPhonebookControllerAvailableChanged();
}

bool Environment::macContactControllerAvailable() const
{
    return m_macContactControllerAvailable;
}

void Environment::setMacContactControllerAvailable(bool value)
{
    if (m_macContactControllerAvailable == value)
        return;
    m_macContactControllerAvailable = value;
    emit macContactControllerAvailableChanged();
}

bool Environment::outlookControllerAvailable() const
{
    return m_outlookControllerAvailable;
}

void Environment::setOutlookControllerAvailable(bool value)
{
    if (m_outlookControllerAvailable == value)
        return;
    m_outlookControllerAvailable = value;
    emit outlookControllerAvailableChanged();
}

bool Environment::rendererControllerAvailable() const
{
    return m_rendererControllerAvailable;
}

void Environment::setRendererControllerAvailable(bool value)
{
    if (m_rendererControllerAvailable == value)
        return;
    m_rendererControllerAvailable = value;
    emit rendererControllerAvailableChanged();
}

bool Environment::winDialControllerAvailable() const
{
    return m_winDialControllerAvailable;
}

void Environment::setWinDialControllerAvailable(bool value)
{
    if (m_winDialControllerAvailable == value)
        return;
    m_winDialControllerAvailable = value;
    emit winDialControllerAvailableChanged();
}

bool Environment::winPlatformControllerAvailable() const
{
    return m_winPlatformControllerAvailable;
}

void Environment::setWinPlatformControllerAvailable(bool value)
{
    if (m_winPlatformControllerAvailable == value)
        return;
    m_winPlatformControllerAvailable = value;
    emit winPlatformControllerAvailableChanged();
}

bool Environment::macPlatformControllerAvailable() const
{
    return m_macPlatformControllerAvailable;
}

void Environment::setMacPlatformControllerAvailable(bool value)
{
    if (m_macPlatformControllerAvailable == value)
        return;
    m_macPlatformControllerAvailable = value;
    emit macPlatformControllerAvailableChanged();
}

bool Environment::updateControllerAvailable() const
{
    return m_updateControllerAvailable;
}

void Environment::setUpdateControllerAvailable(bool value)
{
    if (m_updateControllerAvailable == value)
        return;
    m_updateControllerAvailable = value;
    emit updateControllerAvailableChanged();
}

bool Environment::iOSPlatformControllerAvailable() const
{
    return m_iOSPlatformControllerAvailable;
}

void Environment::setIOSPlatformControllerAvailable(bool value)
{
    if (m_iOSPlatformControllerAvailable == value)
        return;
    m_iOSPlatformControllerAvailable = value;
    emit iOSPlatformControllerAvailableChanged();
}

bool Environment::mobileAudioControllerAvailable() const
{
    return m_mobileAudioControllerAvailable;
}

void Environment::setMobileAudioControllerAvailable(bool value)
{
    if (m_mobileAudioControllerAvailable == value)
        return;
    m_mobileAudioControllerAvailable = value;
    emit mobileAudioControllerAvailableChanged();
}

bool Environment::desktopAudioControllerAvailable() const
{
    return m_desktopAudioControllerAvailable;
}

void Environment::setDesktopAudioControllerAvailable(bool value)
{
    if (m_desktopAudioControllerAvailable == value)
        return;
    m_desktopAudioControllerAvailable = value;
    emit desktopAudioControllerAvailableChanged();
}

bool Environment::isAndroidService() const
{
    return m_isAndroidService;
}

void Environment::setIsAndroidService(bool value)
{
    if (m_isAndroidService == value)
        return;
    m_isAndroidService = value;
    emit isAndroidChanged();
}

bool Environment::isAndroidApp() const
{
    return m_isAndroidApp;
}

void Environment::setIsAndroidApp(bool value)
{
    if (m_isAndroidApp == value)
        return;
    m_isAndroidApp = value;
    emit isAndroidChanged();
}

} // namespace data
