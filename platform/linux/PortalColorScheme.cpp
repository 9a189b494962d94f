#include "platform/linux/PortalColorScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPortalColorScheme, "platform.PortalColorScheme")

namespace platform {

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString INTERFACE = QStringLiteral("org.freedesktop.portal.Settings");
const QString NAMESPACE = QStringLiteral("org.freedesktop.appearance");
const QString KEY = QStringLiteral("color-scheme");
// A portal that does not answer within this time counts as absent; start-up waits for it.
constexpr int ReadTimeoutMs = 2000;

// The portal's Read answers a variant that older versions wrap in one more variant.
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalColorScheme::PortalColorScheme(const QDBusConnection& bus, QObject* parent)
    : ColorScheme(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected()) {
        qCInfo(lcPortalColorScheme) << "System theme not available: no session bus";
        return;
    }
    QDBusMessage read = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Read"));
    read << NAMESPACE << KEY;
    const QDBusMessage reply = m_bus.call(read, QDBus::Block, ReadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCInfo(lcPortalColorScheme).noquote() << "System theme not available:" << reply.errorName();
        return;
    }
    m_available = true;
    apply(reply.arguments().constFirst());
    m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    qCInfo(lcPortalColorScheme) << "System theme from the settings portal:" << m_scheme;
}

PortalColorScheme::~PortalColorScheme() = default;

void PortalColorScheme::onSettingChanged(
    const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != NAMESPACE || key != KEY)
        return;
    const Scheme before = m_scheme;
    apply(value.variant());
    if (m_scheme != before) {
        qCInfo(lcPortalColorScheme) << "System theme changed:" << m_scheme;
        Q_EMIT schemeChanged();
    }
}

void PortalColorScheme::apply(const QVariant& value)
{
    bool ok = false;
    const uint number = unwrap(value).toUInt(&ok);
    m_scheme = ok && number <= PreferLight ? Scheme(number) : NoPreference;
}

} // namespace platform
