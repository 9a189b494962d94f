#pragma once

#include "SimulatorArea.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

namespace pbxsim {

// File assets: an asset request is answered with an upload address on the login host; a
// finished upload becomes a file event of the user's chat (logged and pushed) and can be
// fetched again under that event's name. A download request is answered with the address of
// a stored file. A deletion request removes the file and becomes a deleted-file event of the
// chat (logged and pushed). A failure text can be scripted for the next request of any kind.
class AssetArea : public SimulatorArea
{
public:
    struct Created
    {
        QString parent;
        QString displayName;
        QByteArray preview;
        QByteArray thumbnail;
    };

    QString name() const override { return QStringLiteral("assets"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    void setUserName(const QString& name) { m_userName = name; }
    // An asset to hand out for a download request of this name.
    void setAsset(const QString& name, const QUrl& url) { m_assets.insert(name, url); }
    // The next asset request (upload, download or deletion) is refused with this failure text.
    void failNext(const QString& text) { m_failures.append(text); }

    QList<Created> created() const { return m_created; }
    QStringList requestedNames() const { return m_requested; }
    // The names of the files whose deletion was asked for, in order.
    QStringList deletedNames() const { return m_deleted; }

private:
    void onUploadReceived(const QString& id);

    QString m_userName = QStringLiteral("users/user-7");
    QHash<QString, QUrl> m_assets;
    QHash<QString, Created> m_pendingUploads; // upload id to its asset request
    QStringList m_failures;
    QList<Created> m_created;
    QStringList m_requested;
    QStringList m_deleted;
    QHash<QString, QString> m_targets; // file event to the chat it was sent to
    bool m_listening = false;
};

} // namespace pbxsim
