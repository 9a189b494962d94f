#pragma once

#include "util/token/ApiToken.h"
#include "util/token/KeycloakAccessToken.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>

namespace data {

class AccessTokenInstancesListModel;
class AccessTokenInstancesProxyModel;

// State of the running client that is not the user's identity: platform and build capabilities,
// debug modes, feature flags, login and proxy details, tokens, database paths and view flags.
// Lives on the main thread; the two debug-mode flags may be read from any thread.
class Environment : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/auth/AccessTokenInstancesProxyModel.h")
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT FINAL)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT FINAL)
    Q_PROPERTY(bool debugMode READ debugMode NOTIFY debugModeChanged FINAL)
    Q_PROPERTY(bool clientSideDebugMode READ clientSideDebugMode WRITE setClientSideDebugMode NOTIFY
            clientSideDebugModeChanged FINAL)
    Q_PROPERTY(bool serverSideDebugMode READ serverSideDebugMode NOTIFY serverSideDebugModeChanged FINAL)
    Q_PROPERTY(bool isInitialized READ isInitialized WRITE setIsInitialized NOTIFY isInitializedChanged FINAL)
    Q_PROPERTY(bool isRdpMode READ isRdpMode WRITE setIsRdpMode NOTIFY isRdpModeChanged FINAL)
    Q_PROPERTY(bool desktopHandsfreeAvailable READ desktopHandsfreeAvailable NOTIFY isRdpModeChanged FINAL)
    Q_PROPERTY(bool canChangePassword READ canChangePassword WRITE setCanChangePassword NOTIFY
            canChangePasswordChanged FINAL)
    Q_PROPERTY(bool featureFlagBlurBg READ featureFlagBlurBg NOTIFY featureFlagsChanged FINAL)
    Q_PROPERTY(bool featureFlagRegisterless READ featureFlagRegisterless NOTIFY featureFlagsChanged FINAL)
    Q_PROPERTY(bool featureFlagMarkdown READ featureFlagMarkdown NOTIFY featureFlagsChanged FINAL)
    Q_PROPERTY(bool featureFlagWhatsapp READ featureFlagWhatsapp NOTIFY featureFlagsChanged FINAL)
    Q_PROPERTY(bool featureFlagEnhanceRedirectionSettings READ featureFlagEnhanceRedirectionSettings NOTIFY
            featureFlagsChanged FINAL)
    Q_PROPERTY(QString loginDetailsUsername READ loginDetailsUsername WRITE setLoginDetailsUsername NOTIFY
            loginDetailsUsernameChanged FINAL)
    // The passwords are written by calls and never read back by the views, which see only whether
    // one is held.
    Q_PROPERTY(
        bool hasLoginDetailsPassword READ hasLoginDetailsPassword NOTIFY loginDetailsPasswordChanged FINAL)
    Q_PROPERTY(QString loginDetailsServer READ loginDetailsServer WRITE setLoginDetailsServer NOTIFY
            loginDetailsServerChanged FINAL)
    Q_PROPERTY(QString loginDetailsInstanceName READ loginDetailsInstanceName WRITE
            setLoginDetailsInstanceName NOTIFY loginDetailsInstanceNameChanged FINAL)
    Q_PROPERTY(QString loginDetailsDeviceId READ loginDetailsDeviceId WRITE setLoginDetailsDeviceId NOTIFY
            loginDetailsDeviceIdChanged FINAL)
    Q_PROPERTY(QString proxyDetailsUser READ proxyDetailsUser WRITE setProxyDetailsUser NOTIFY
            proxyDetailsChanged FINAL)
    Q_PROPERTY(bool hasProxyDetailsPassword READ hasProxyDetailsPassword NOTIFY proxyDetailsChanged FINAL)
    Q_PROPERTY(QString proxyDetailsServer READ proxyDetailsServer WRITE setProxyDetailsServer NOTIFY
            proxyDetailsChanged FINAL)
    // An int to the views, which know no quint16.
    Q_PROPERTY(
        int proxyDetailsPort READ proxyDetailsPort WRITE setProxyDetailsPort NOTIFY proxyDetailsChanged FINAL)
    Q_PROPERTY(QString connectionResource READ connectionResource WRITE setConnectionResource NOTIFY
            connectionResourceChanged FINAL)
    Q_PROPERTY(QString currentServerAddress READ currentServerAddress WRITE setCurrentServerAddress NOTIFY
            currentServerAddressChanged FINAL)
    Q_PROPERTY(int instancesCount READ instancesCount NOTIFY accessTokenChanged FINAL)
    Q_PROPERTY(data::AccessTokenInstancesProxyModel* accessTokenInstances READ accessTokenInstances NOTIFY
            accessTokenChanged FINAL)
    Q_PROPERTY(QString instanceName READ instanceName NOTIFY apiTokenChanged FINAL)
    Q_PROPERTY(QString applianceId READ applianceId NOTIFY apiTokenChanged FINAL)
    Q_PROPERTY(bool hasHardKeyboard READ hasHardKeyboard NOTIFY hasHardKeyboardChanged FINAL)
    Q_PROPERTY(bool hasWindowSupport READ hasWindowSupport NOTIFY hasWindowSupportChanged FINAL)
    Q_PROPERTY(bool hasTouchInput READ hasTouchInput NOTIFY hasTouchInputChanged FINAL)
    Q_PROPERTY(bool hasGSM READ hasGSM WRITE setHasGSM NOTIFY hasGSMChanged FINAL)
    Q_PROPERTY(bool hasCameraPermission READ hasCameraPermission NOTIFY hasCameraPermissionChanged FINAL)
    Q_PROPERTY(
        bool hasMicrophonePermission READ hasMicrophonePermission NOTIFY hasMicrophonePermissionChanged FINAL)
    Q_PROPERTY(bool hardwareAccelerationEnabled READ hardwareAccelerationEnabled NOTIFY
            hardwareAccelerationEnabledChanged FINAL)
    Q_PROPERTY(bool videoAvailable READ videoAvailable NOTIFY videoAvailableChanged FINAL)
    Q_PROPERTY(bool toolTipsEnabled READ toolTipsEnabled NOTIFY toolTipsEnabledChanged FINAL)
    Q_PROPERTY(bool qrCodeScannerSupported READ qrCodeScannerSupported CONSTANT FINAL)
    Q_PROPERTY(bool systemThemeAvailable READ systemThemeAvailable NOTIFY systemThemeAvailableChanged FINAL)
    Q_PROPERTY(bool isQueueStateEnabled READ isQueueStateEnabled NOTIFY isQueueStateEnabledChanged FINAL)
    Q_PROPERTY(bool amPm READ amPm NOTIFY amPmChanged FINAL)
    Q_PROPERTY(QString amText READ amText CONSTANT FINAL)
    Q_PROPERTY(QString pmText READ pmText CONSTANT FINAL)
    Q_PROPERTY(bool chatAllowed READ chatAllowed NOTIFY chatAllowedChanged FINAL)
    Q_PROPERTY(bool datevControllerAvailable READ datevControllerAvailable NOTIFY
            datevControllerAvailableChanged FINAL)
    Q_PROPERTY(
        bool dialControllerAvailable READ dialControllerAvailable NOTIFY dialControllerAvailableChanged FINAL)
    Q_PROPERTY(bool systemTrayControllerAvailable READ systemTrayControllerAvailable NOTIFY
            systemTrayControllerAvailableChanged FINAL)
    Q_PROPERTY(bool shortcutControllerAvailable READ shortcutControllerAvailable NOTIFY
            shortcutControllerAvailableChanged FINAL)
    Q_PROPERTY(bool macContactControllerAvailable READ macContactControllerAvailable NOTIFY
            macContactControllerAvailableChanged FINAL)
    Q_PROPERTY(bool outlookControllerAvailable READ outlookControllerAvailable NOTIFY
            outlookControllerAvailableChanged FINAL)
    Q_PROPERTY(bool androidPhonebookControllerAvailable READ androidPhonebookControllerAvailable NOTIFY
            androidPhonebookControllerAvailableChanged FINAL)
    Q_PROPERTY(bool rendererControllerAvailable READ rendererControllerAvailable NOTIFY
            rendererControllerAvailableChanged FINAL)
    Q_PROPERTY(bool winDialControllerAvailable READ winDialControllerAvailable NOTIFY
            winDialControllerAvailableChanged FINAL)
    Q_PROPERTY(bool winPlatformControllerAvailable READ winPlatformControllerAvailable NOTIFY
            winPlatformControllerAvailableChanged FINAL)
    Q_PROPERTY(bool macPlatformControllerAvailable READ macPlatformControllerAvailable NOTIFY
            macPlatformControllerAvailableChanged FINAL)
    Q_PROPERTY(bool updateControllerAvailable READ updateControllerAvailable NOTIFY
            updateControllerAvailableChanged FINAL)
    Q_PROPERTY(bool iOSPlatformControllerAvailable READ iOSPlatformControllerAvailable NOTIFY
            iOSPlatformControllerAvailableChanged FINAL)
    Q_PROPERTY(bool mobileAudioControllerAvailable READ mobileAudioControllerAvailable NOTIFY
            mobileAudioControllerAvailableChanged FINAL)
    Q_PROPERTY(bool desktopAudioControllerAvailable READ desktopAudioControllerAvailable NOTIFY
            desktopAudioControllerAvailableChanged FINAL)
    Q_PROPERTY(bool isAndroidApp READ isAndroidApp NOTIFY isAndroidChanged FINAL)
    Q_PROPERTY(bool isAndroidService READ isAndroidService NOTIFY isAndroidChanged FINAL)
    Q_PROPERTY(bool isAndroid READ isAndroid NOTIFY isAndroidChanged FINAL)

public:
    explicit Environment(QObject* parent = nullptr);
    ~Environment() override;

    bool isDesktop() const { return true; }
    bool isMobile() const { return false; }
    bool qrCodeScannerSupported() const { return true; }
    bool featureFlagBlurBg() const { return true; }
    bool desktopHandsfreeAvailable() const { return false; }
    bool isAndroid() const;
    bool debugMode() const;

    bool featureFlagRegisterless() const;
    bool featureFlagMarkdown() const;
    bool featureFlagWhatsapp() const;
    bool featureFlagEnhanceRedirectionSettings() const;
    // The server's feature flags (not the local ones).
    QSet<QString> featureFlags() const;
    QSet<QString> localFeatureFlags() const;
    void setFeatureFlags(const QList<QString>& flags);
    void setLocalFeatureFlags(const QList<QString>& flags);

    util::token::ApiToken apiToken() const;
    void setApiToken(const util::token::ApiToken& token);
    QString instanceName() const;
    QString applianceId() const;

    util::token::KeycloakAccessToken accessToken() const;
    void setAccessToken(const util::token::KeycloakAccessToken& token);
    AccessTokenInstancesProxyModel* accessTokenInstances() const;
    int instancesCount() const;

    QString clientDbPath() const;
    void setClientDbPath(const QString& path);
    QString logDbPath() const;
    void setLogDbPath(const QString& path);

    QString amText() const;
    QString pmText() const;

    bool clientSideDebugMode() const;
    bool serverSideDebugMode() const;
    bool isInitialized() const;
    bool isRdpMode() const;
    bool canChangePassword() const;
    QString loginDetailsUsername() const;
    QString loginDetailsPassword() const;
    bool hasLoginDetailsPassword() const;
    QString loginDetailsServer() const;
    QString loginDetailsInstanceName() const;
    QString loginDetailsDeviceId() const;
    QString proxyDetailsUser() const;
    QString proxyDetailsPassword() const;
    bool hasProxyDetailsPassword() const;
    QString proxyDetailsServer() const;
    quint16 proxyDetailsPort() const;
    QString connectionResource() const;
    QString currentServerAddress() const;
    bool hasHardKeyboard() const;
    bool hasWindowSupport() const;
    bool hasTouchInput() const;
    bool hasGSM() const;
    bool hasCameraPermission() const;
    bool hasMicrophonePermission() const;
    bool hardwareAccelerationEnabled() const;
    bool videoAvailable() const;
    bool toolTipsEnabled() const;
    bool systemThemeAvailable() const;
    bool isQueueStateEnabled() const;
    bool amPm() const;
    bool sendingVideo() const;
    bool chatAllowed() const;
    bool datevControllerAvailable() const;
    bool dialControllerAvailable() const;
    bool systemTrayControllerAvailable() const;
    bool shortcutControllerAvailable() const;
    bool androidPhonebookControllerAvailable() const;
    bool macContactControllerAvailable() const;
    bool outlookControllerAvailable() const;
    bool rendererControllerAvailable() const;
    bool winDialControllerAvailable() const;
    bool winPlatformControllerAvailable() const;
    bool macPlatformControllerAvailable() const;
    bool updateControllerAvailable() const;
    bool iOSPlatformControllerAvailable() const;
    bool mobileAudioControllerAvailable() const;
    bool desktopAudioControllerAvailable() const;
    bool isAndroidService() const;
    bool isAndroidApp() const;

    void setClientSideDebugMode(bool value);
    void setServerSideDebugMode(bool value);
    void setIsInitialized(bool value);
    void setIsRdpMode(bool value);
    void setCanChangePassword(bool value);
    void setLoginDetailsUsername(const QString& value);
    Q_INVOKABLE void setLoginDetailsPassword(const QString& value);
    void setLoginDetailsServer(const QString& value);
    void setLoginDetailsInstanceName(const QString& value);
    void setLoginDetailsDeviceId(const QString& value);
    void setProxyDetailsUser(const QString& value);
    Q_INVOKABLE void setProxyDetailsPassword(const QString& value);
    void setProxyDetailsServer(const QString& value);
    void setProxyDetailsPort(quint16 value);
    void setConnectionResource(const QString& value);
    void setCurrentServerAddress(const QString& value);
    void setHasHardKeyboard(bool value);
    void setHasWindowSupport(bool value);
    void setHasTouchInput(bool value);
    void setHasGSM(bool value);
    void setHasCameraPermission(bool value);
    void setHasMicrophonePermission(bool value);
    void setHardwareAccelerationEnabled(bool value);
    void setVideoAvailable(bool value);
    void setToolTipsEnabled(bool value);
    void setSystemThemeAvailable(bool value);
    void setIsQueueStateEnabled(bool value);
    void setAmPm(bool value);
    void setSendingVideo(bool value);
    void setChatAllowed(bool value);
    void setDatevControllerAvailable(bool value);
    void setDialControllerAvailable(bool value);
    void setSystemTrayControllerAvailable(bool value);
    void setShortcutControllerAvailable(bool value);
    void setAndroidPhonebookControllerAvailable(bool value);
    void setMacContactControllerAvailable(bool value);
    void setOutlookControllerAvailable(bool value);
    void setRendererControllerAvailable(bool value);
    void setWinDialControllerAvailable(bool value);
    void setWinPlatformControllerAvailable(bool value);
    void setMacPlatformControllerAvailable(bool value);
    void setUpdateControllerAvailable(bool value);
    void setIOSPlatformControllerAvailable(bool value);
    void setMobileAudioControllerAvailable(bool value);
    void setDesktopAudioControllerAvailable(bool value);
    void setIsAndroidService(bool value);
    void setIsAndroidApp(bool value);

    // Forgets what belongs to the signed-in user (logout); emits nothing.
    void reset();

signals:
    void debugModeChanged();
    void clientSideDebugModeChanged();
    void serverSideDebugModeChanged();
    void isInitializedChanged();
    void isRdpModeChanged();
    void canChangePasswordChanged();
    void featureFlagsChanged();
    void loginDetailsUsernameChanged();
    void loginDetailsPasswordChanged();
    void loginDetailsServerChanged();
    void loginDetailsInstanceNameChanged();
    void loginDetailsDeviceIdChanged();
    void apiTokenChanged();
    void accessTokenChanged();
    void proxyDetailsChanged();
    void connectionResourceChanged();
    void currentServerAddressChanged();
    void hasHardKeyboardChanged();
    void hasWindowSupportChanged();
    void hasTouchInputChanged();
    void hasGSMChanged();
    void hasCameraPermissionChanged();
    void hasMicrophonePermissionChanged();
    void hardwareAccelerationEnabledChanged();
    void videoAvailableChanged();
    void toolTipsEnabledChanged();
    void systemThemeAvailableChanged();
    void isQueueStateEnabledChanged();
    void amPmChanged();
    void sendingVideoChanged();
    void chatAllowedChanged();
    void datevControllerAvailableChanged();
    void dialControllerAvailableChanged();
    void systemTrayControllerAvailableChanged();
    void shortcutControllerAvailableChanged();
    void androidPhonebookControllerAvailableChanged();
    void macContactControllerAvailableChanged();
    void outlookControllerAvailableChanged();
    void rendererControllerAvailableChanged();
    void winDialControllerAvailableChanged();
    void winPlatformControllerAvailableChanged();
    void macPlatformControllerAvailableChanged();
    void updateControllerAvailableChanged();
    void iOSPlatformControllerAvailableChanged();
    void mobileAudioControllerAvailableChanged();
    void desktopAudioControllerAvailableChanged();
    void isAndroidChanged();

private:
    void updateFeatureFlags();

    std::atomic<bool> m_clientSideDebugMode { false };
    std::atomic<bool> m_serverSideDebugMode { false };
    bool m_isInitialized = false;
    bool m_isRdpMode = false;
    bool m_canChangePassword = false;
    QString m_loginDetailsUsername;
    QString m_loginDetailsPassword;
    QString m_loginDetailsServer;
    QString m_loginDetailsInstanceName;
    QString m_loginDetailsDeviceId;
    QString m_proxyDetailsUser;
    QString m_proxyDetailsPassword;
    QString m_proxyDetailsServer;
    quint16 m_proxyDetailsPort = 3128;
    QString m_connectionResource;
    QString m_currentServerAddress;
    bool m_hasHardKeyboard = true;
    bool m_hasWindowSupport = true;
    bool m_hasTouchInput = false;
    bool m_hasGSM = false;
    bool m_hasCameraPermission = true;
    bool m_hasMicrophonePermission = true;
    bool m_hardwareAccelerationEnabled = true;
    bool m_videoAvailable = false;
    bool m_toolTipsEnabled = true;
    bool m_systemThemeAvailable = true;
    bool m_isQueueStateEnabled = true;
    bool m_amPm;
    bool m_sendingVideo = false;
    bool m_chatAllowed = false;
    bool m_datevControllerAvailable = false;
    bool m_dialControllerAvailable = false;
    bool m_systemTrayControllerAvailable = false;
    bool m_shortcutControllerAvailable = false;
    bool m_androidPhonebookControllerAvailable = false;
    bool m_macContactControllerAvailable = false;
    bool m_outlookControllerAvailable = false;
    bool m_rendererControllerAvailable = false;
    bool m_winDialControllerAvailable = false;
    bool m_winPlatformControllerAvailable = false;
    bool m_macPlatformControllerAvailable = false;
    bool m_updateControllerAvailable = false;
    bool m_iOSPlatformControllerAvailable = false;
    bool m_mobileAudioControllerAvailable = false;
    bool m_desktopAudioControllerAvailable = false;
    bool m_isAndroidService = false;
    bool m_isAndroidApp = false;

    bool m_featureFlagRegisterless = false;
    bool m_featureFlagMarkdown = false;
    bool m_featureFlagWhatsapp = false;
    bool m_featureFlagEnhanceRedirectionSettings = false;
    QSet<QString> m_serverFeatureFlags;
    QSet<QString> m_localFeatureFlags;
    util::token::ApiToken m_apiToken;
    util::token::KeycloakAccessToken m_accessToken;
    AccessTokenInstancesListModel* m_instancesListModel = nullptr;
    AccessTokenInstancesProxyModel* m_instancesProxyModel = nullptr;
    QString m_clientDbPath;
    QString m_logDbPath;
};

} // namespace data
