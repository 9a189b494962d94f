#include "platform/headset/ApplicationProbe.h"

#include <QTcpSocket>

namespace platform::headset {

ApplicationProbe::ApplicationProbe(QObject* parent)
    : QObject(parent)
{
    m_interval.setInterval(5000);
    connect(&m_interval, &QTimer::timeout, this, &ApplicationProbe::look);
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(1000);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(false); });
}

ApplicationProbe::~ApplicationProbe()
{
    delete m_socket;
}

void ApplicationProbe::setAddress(const QString& host, int port)
{
    m_host = host;
    m_port = port;
}

void ApplicationProbe::start()
{
    if (m_interval.isActive())
        return;
    // What an earlier round found counts no more: the first look tells again.
    m_answers = false;
    m_interval.start();
    look();
}

void ApplicationProbe::stop()
{
    m_interval.stop();
    m_timeout.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

void ApplicationProbe::look()
{
    // One look at a time: a slow one is not overtaken.
    if (m_socket)
        return;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, [this] { finish(true); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
    m_timeout.start();
    m_socket->connectToHost(m_host, quint16(m_port));
}

void ApplicationProbe::finish(bool answered)
{
    m_timeout.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    const bool changed = answered != m_answers;
    m_answers = answered;
    Q_EMIT looked(answered);
    if (changed)
        Q_EMIT answersChanged(answered);
}

} // namespace platform::headset
