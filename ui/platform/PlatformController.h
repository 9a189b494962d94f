#pragma once

#include "ui/controller/AbstractController.h"

#include <QSharedPointer>
#include <QString>
#include <QVersionNumber>

namespace data {
class ChatMessage;
}

namespace service {
class PlatformService;
}

namespace ui {

// Facts about the operating system and the build for the views and a few components: the system
// and its version, the build's version text, the installation id, the system information text,
// the User-Agent of the client's own HTTP requests to outside servers, and the conversion of a
// file URL to a local path. Forwards the platform's wake-up notice.
class PlatformController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/ChatMessage.h")
    Q_PROPERTY(QString os READ os CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion NOTIFY osVersionChanged)
    Q_PROPERTY(QString systemInformation READ systemInformation CONSTANT)
    Q_PROPERTY(QString appDisplayVersion READ appDisplayVersion CONSTANT)
    Q_PROPERTY(QString appInstallationId READ appInstallationId CONSTANT)
    Q_PROPERTY(QString exampleExternalAppPath READ exampleExternalAppPath CONSTANT)

public:
    explicit PlatformController(QObject* parent = nullptr);
    ~PlatformController() override;

    void initController() override;

    QString os() const;
    QString osVersion() const { return m_osVersion; }
    void setOsVersion(const QString& version);
    QString systemInformation() const;
    QString appDisplayVersion() const;
    QString appInstallationId() const;
    QString exampleExternalAppPath() const { return QStringLiteral("~/myapp"); }

    // The local path of a file URL with native separators; empty for any other URL.
    Q_INVOKABLE QString toLocalPath(const QString& path) const;

    // "quvera_Client / <text> (<system> <version> <architecture>[ RDP]) <installation id>
    // <appliance> <language>"; the callers pass the build's version text.
    QString createClientUserAgent(const QString& text) const;
    // The build's version text as major.channel.build (channel 0 for "D", 1 for "R"); empty when
    // the text is no version of the client.
    static QVersionNumber clientVersionToQVersion(const QString& text);

Q_SIGNALS:
    void osVersionChanged();
    void wakeup();
    // Emitted by the views only: hands a chat message's file to the platform's share function.
    void share(data::ChatMessage* msg);
    void rdpModeChanged();

private:
    QString m_osVersion;
    QSharedPointer<service::PlatformService> m_platformService;
};

} // namespace ui
