#pragma once

#include <QSharedPointer>
#include <QString>

namespace data::ui {

// One media stream of a group conference.
// Stand-in until the conference view lands: the stream's kind and whose it is, nothing more.
class MediaStream
{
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

    MediaStream(StreamType type, const QString& participantName, const QString& participantDisplayName = {});

    StreamType type() const { return m_type; }
    QString participantName() const { return m_participantName; }
    QString participantDisplayName() const { return m_participantDisplayName; }
    // A stream of someone who joined without a roster entry.
    bool isUnknown() const;

private:
    StreamType m_type;
    QString m_participantName;
    QString m_participantDisplayName;
};

} // namespace data::ui

namespace data {
using MediaStreamPtr = QSharedPointer<ui::MediaStream>;
} // namespace data
