#include "data/toast/Toast.h"

namespace data::ui {

Toast::Toast(QObject* parent)
    : QObject(parent)
{ }

Toast::Toast(const QString& tag, const QString& message, int interval, ToastType type,
    const QVariantMap& options, QObject* parent)
    : QObject(parent)
    , m_id(QUuid::createUuid())
    , m_tag(tag)
    , m_message(message)
    , m_type(type)
    , m_options(options)
    , m_qmlPath(QStringLiteral("qvComponents/InfoToast.qml"))
    , m_interval(interval)
{ }

Toast::Toast(const Toast* other)
    : QObject(other->parent())
    , m_persistent(other->m_persistent)
    , m_id(QUuid::createUuid())
    , m_tag(other->m_tag)
    , m_message(other->m_message)
    , m_color(other->m_color)
    , m_type(other->m_type)
    , m_options(other->m_options)
    , m_qmlPath(other->m_qmlPath)
    , m_interval(other->m_interval)
{ }

Toast::~Toast() = default;

void Toast::setMessage(const QString& message)
{
    m_message = message;
    Q_EMIT messageChanged();
}

void Toast::setInterval(int interval)
{
    m_interval = interval;
    Q_EMIT intervalChanged();
}

void Toast::setColor(const QString& color)
{
    m_color = color;
}

void Toast::setQmlPath(const QString& qmlPath)
{
    m_qmlPath = qmlPath;
}

void Toast::setPersistent(bool persistent)
{
    m_persistent = persistent;
}

} // namespace data::ui
