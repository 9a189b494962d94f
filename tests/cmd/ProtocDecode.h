#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <google/protobuf/message_lite.h>

// What `protoc --decode` makes of a serialized message: the wire bytes as an independent reader
// sees them, with fields at their default absent. QV_PROTOC and QV_PROTO_DIR come from the build.
inline QString protocDecode(const google::protobuf::MessageLite& message, const QString& type)
{
    const std::string bytes = message.SerializeAsString();
    QProcess protoc;
    protoc.start(QStringLiteral(QV_PROTOC),
        { QStringLiteral("--decode=") + type, QStringLiteral("--proto_path=" QV_PROTO_DIR),
            QStringLiteral("message.proto") });
    if (!protoc.waitForStarted())
        return QStringLiteral("<protoc did not start>");
    protoc.write(bytes.data(), qint64(bytes.size()));
    protoc.closeWriteChannel();
    if (!protoc.waitForFinished() || protoc.exitCode() != 0)
        return QStringLiteral("<protoc failed: %1>").arg(QString::fromUtf8(protoc.readAllStandardError()));
    return QString::fromUtf8(protoc.readAllStandardOutput());
}

inline QString decodeClientMessage(const google::protobuf::MessageLite& message)
{
    return protocDecode(message, QStringLiteral("qv.proto.message.ClientMessage"));
}
