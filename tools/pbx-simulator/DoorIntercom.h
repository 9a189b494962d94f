#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QImage>
#include <QObject>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace pbxsim {

// A door intercom on the user's network, as the PBX names it to the client: its camera over plain
// HTTP with Basic authentication, the way such devices serve it. "/snapshot.jpg" is a JPEG still of
// the camera as it is now, "/video.mjpg" the live view as Motion JPEG (multipart/x-mixed-replace,
// a frame a second, for as long as the connection stays). Every picture shows the time, so that
// one still differs from the one before.
class DoorIntercom : public QObject
{
    Q_OBJECT

public:
    explicit DoorIntercom(QObject* parent = nullptr);
    ~DoorIntercom() override;

    // A port of 0 takes any free one.
    bool listen(const QHostAddress& address, quint16 port = 0);
    QString errorString() const;
    void setCredentials(const QString& user, const QString& password);
    void setFrameInterval(int ms) { m_frameIntervalMs = ms; }

    // The still and the live view, with the credentials in their user information.
    QUrl stillUrl() const;
    QUrl videoUrl() const;
    int stillsServed() const { return m_stills; }

    // The camera's picture at that time: a door in a wall with its handle, bell panel and lamp.
    static QImage picture(const QDateTime& time);

private:
    void onReadyRead(QTcpSocket* socket);
    void startStream(QTcpSocket* socket);
    QUrl address(const QString& path) const;
    static QByteArray jpeg(const QDateTime& time);

    QTcpServer* m_server;
    QString m_user;
    QString m_password;
    int m_frameIntervalMs = 1000;
    int m_stills = 0;
};

} // namespace pbxsim
