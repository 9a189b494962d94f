#pragma once

#include "data/recording/AudioEntry.h"

#include <QString>

namespace qv::cmd::base {
class Failure;
}
namespace qv::cmd::voicemailbox {
class VoicemailEntry;
}

namespace data {

// The voicemail message of a journal entry: its id, mailbox and folder on the PBX. A message counts
// as read once it lies in the folder "Old"; it asks to be moved there when a playback of it ends.
class VoicemailEntry : public data::AudioEntry
{
    Q_OBJECT
    Q_PROPERTY(bool isRead READ isRead NOTIFY isReadChanged FINAL)
    Q_PROPERTY(QString folder READ folder NOTIFY isReadChanged FINAL)

public:
    static inline const QString OldFolder = QStringLiteral("Old");
    static inline const QString InboxFolder = QStringLiteral("INBOX");

    VoicemailEntry(QString id, QObject* parent);
    ~VoicemailEntry() override;

    QString id() const { return m_id; }
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    QString mailbox() const { return m_mailbox; }
    void setMailbox(const QString& mailbox) { m_mailbox = mailbox; }
    bool isRead() const { return m_folder == OldFolder; }

    // "voicemail_<mailbox>_<id>": the name of the saved file, without its suffix.
    Q_INVOKABLE QString expectedFileName() const;
    // "voicemailbox_<folder>_<id>".
    QString description() const override;
    QSharedPointer<qv::cmd::Command> initTransferCmd(bool forPlayer) const override;

    // The answers to the voicemail service's fetch.
    void onCommand(const qv::cmd::voicemailbox::VoicemailEntry& reply);
    void onCommand(const qv::cmd::base::Failure& failure);

Q_SIGNALS:
    void isReadChanged();
    void doMarkAsUnread();
    void doMarkAsRead();
    void updated();
    void updateFailed();

private:
    void onStateChanged();

    QString m_id;
    QString m_folder;
    QString m_mailbox;
    // Only a playback that really started makes the message heard.
    bool m_played = false;
};

} // namespace data
