#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data::ui {

// One media stream of a group conference or of a call.
// Stand-in until the conference view lands: the stream's kind, whose it is and its media name,
// nothing more. Nothing in the client makes streams yet.
class MediaStream : public QObject
{
    Q_OBJECT

public:
    enum StreamType {
        None = 0,
        PublishCamera = 1,
        PublishScreen = 2,
        SubscribeCamera = 3,
        SubscribeScreen = 4,
        AsteriskAudio = 5,
        PublishAudio = 6,
    };
    Q_ENUM(StreamType)

    MediaStream(StreamType type, const QString& participantName, const QString& participantDisplayName = {},
        const QString& mediaName = {});

    StreamType type() const { return m_type; }
    QString participantName() const { return m_participantName; }
    QString participantDisplayName() const { return m_participantDisplayName; }
    QString mediaName() const { return m_mediaName; }
    // The stream's own media name when it has one, else its participant's.
    QString anyMediaName() const;
    // A stream that this client sends (camera, screen or microphone).
    bool isPublisherStream() const;
    // A stream of someone who joined without a roster entry.
    bool isUnknown() const;

Q_SIGNALS:
    // Any change of the stream.
    void streamChanged();

private:
    StreamType m_type;
    QString m_participantName;
    QString m_participantDisplayName;
    QString m_mediaName;
};

} // namespace data::ui

namespace data {
using MediaStreamPtr = QSharedPointer<ui::MediaStream>;
} // namespace data
