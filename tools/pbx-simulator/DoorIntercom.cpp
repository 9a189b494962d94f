#include "DoorIntercom.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcDoorIntercom, "pbxsim.DoorIntercom")

namespace pbxsim {

namespace {

constexpr qsizetype kIntercomMaxHead = 16 * 1024;
const QByteArray kIntercomBoundary = QByteArrayLiteral("intercomframe");

void intercomAnswer(
    QTcpSocket* socket, const QByteArray& status, const QByteArray& headers, const QByteArray& body)
{
    socket->write("HTTP/1.1 " + status + "\r\n" + headers
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace

DoorIntercom::DoorIntercom(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        }
    });
}

DoorIntercom::~DoorIntercom() = default;

bool DoorIntercom::listen(const QHostAddress& address, quint16 port)
{
    return m_server->listen(address, port);
}

QString DoorIntercom::errorString() const
{
    return m_server->errorString();
}

void DoorIntercom::setCredentials(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

QUrl DoorIntercom::address(const QString& path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_server->serverAddress().toString());
    url.setPort(m_server->serverPort());
    url.setPath(path);
    url.setUserName(m_user);
    url.setPassword(m_password);
    return url;
}

QUrl DoorIntercom::stillUrl() const
{
    return address(QStringLiteral("/snapshot.jpg"));
}

QUrl DoorIntercom::videoUrl() const
{
    return address(QStringLiteral("/video.mjpg"));
}

QImage DoorIntercom::picture(const QDateTime& time)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(0xb8, 0xae, 0x9e));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, 200, 320, 40, QColor(0x6d, 0x6a, 0x64));
    painter.fillRect(105, 40, 110, 160, QColor(0x5d, 0x40, 0x2b));
    painter.fillRect(115, 52, 90, 60, QColor(0x9e, 0xc4, 0xd8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd9, 0xc0, 0x6a));
    painter.drawEllipse(190, 128, 12, 12);
    painter.fillRect(240, 100, 26, 44, QColor(0x3a, 0x3a, 0x3a));
    painter.setBrush(QColor(0xff, 0xe0, 0x82));
    painter.drawEllipse(247, 108, 12, 12);
    painter.drawEllipse(152, 14, 16, 16);
    // The camera's own clock in the corner: its hand shows the second, so that every still differs
    // from the one a second before (drawn without fonts, which a program without a display lacks).
    const QPointF centre(24, 24);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawEllipse(centre, 18, 18);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const double angle = (time.time().second() / 60.0) * 2 * 3.14159265358979323846;
    painter.drawLine(centre, centre + QPointF(15 * std::sin(angle), -15 * std::cos(angle)));
    painter.end();
    return image;
}

QByteArray DoorIntercom::jpeg(const QDateTime& time)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture(time).save(&buffer, "JPEG", 80);
    return bytes;
}

void DoorIntercom::onReadyRead(QTcpSocket* socket)
{
    if (socket->property("streaming").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kIntercomMaxHead)
            intercomAnswer(socket, "431 Request Header Fields Too Large", {}, {});
        else
            socket->setProperty("head", head);
        return;
    }
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    QByteArray authorization;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "authorization")
            authorization = line.mid(colon + 1).trimmed();
    }
    const QByteArray path = request.value(1).split('?').value(0);
    if (request.value(0) != "GET") {
        intercomAnswer(socket, "405 Method Not Allowed", "Allow: GET\r\n", {});
        return;
    }
    if (!m_user.isEmpty()
        && authorization != "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64()) {
        qCInfo(lcDoorIntercom).noquote() << "Door intercom: asked for credentials for" << path;
        intercomAnswer(socket, "401 Unauthorized",
            "WWW-Authenticate: Basic realm=\"Door intercom\"\r\nContent-Type: text/plain\r\n",
            "Authorization required");
        return;
    }
    if (path == "/snapshot.jpg") {
        ++m_stills;
        qCInfo(lcDoorIntercom) << "Door intercom: served still" << m_stills;
        intercomAnswer(socket, "200 OK", "Content-Type: image/jpeg\r\nCache-Control: no-store\r\n",
            jpeg(QDateTime::currentDateTime()));
    } else if (path == "/video.mjpg") {
        startStream(socket);
    } else {
        intercomAnswer(socket, "404 Not Found", "Content-Type: text/plain\r\n", "Not found");
    }
}

void DoorIntercom::startStream(QTcpSocket* socket)
{
    qCInfo(lcDoorIntercom) << "Door intercom: live view started";
    socket->setProperty("streaming", true);
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=" + kIntercomBoundary
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n");
    const auto frame = [socket] {
        const QByteArray picture = jpeg(QDateTime::currentDateTime());
        socket->write("--" + kIntercomBoundary + "\r\nContent-Type: image/jpeg\r\nContent-Length: "
            + QByteArray::number(picture.size()) + "\r\n\r\n" + picture + "\r\n");
    };
    frame();
    auto* timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, frame);
    timer->start(m_frameIntervalMs);
}

} // namespace pbxsim
