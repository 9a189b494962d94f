#pragma once

#include <QObject>
#include <QString>

namespace data {

// One chat message.
// Stand-in until chat lands: the event id and the local copy of the message's file, which the
// client controller opens.
class ChatMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString eventId READ eventId CONSTANT)
    Q_PROPERTY(QString localFile READ localFile WRITE setLocalFile NOTIFY localFileChanged)

public:
    explicit ChatMessage(const QString& eventId = QString(), QObject* parent = nullptr);
    ~ChatMessage() override;

    QString eventId() const { return m_eventId; }
    // The path of the downloaded or sent file; empty when there is no local copy.
    QString localFile() const { return m_localFile; }
    void setLocalFile(const QString& path);

Q_SIGNALS:
    void localFileChanged();

private:
    QString m_eventId;
    QString m_localFile;
};

} // namespace data
