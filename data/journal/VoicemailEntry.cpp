#include "data/journal/VoicemailEntry.h"

#include "cmd/base/Failure.h"
#include "cmd/voicemailbox/InitTransfer.h"
#include "cmd/voicemailbox/VoicemailEntry.h"
#include "util/file/FileUtil.h"

#include <QLoggingCategory>

namespace data {

Q_LOGGING_CATEGORY(lcVoicemailEntry, "data.VoicemailEntry")

VoicemailEntry::VoicemailEntry(QString id, QObject* parent)
    : AudioEntry(parent)
    , m_id(std::move(id))
{
    connect(this, &AudioEntry::stateChanged, this, &VoicemailEntry::onStateChanged);
    connect(this, &AudioEntry::playbackFailed, this, [this] { m_played = false; });
}

VoicemailEntry::~VoicemailEntry() = default;

void VoicemailEntry::onStateChanged()
{
    if (state() == Playing) {
        m_played = true;
        return;
    }
    if (state() != Stopped)
        return;
    // A playback that was refused, or failed before or while it played, leaves the message unheard.
    // The player may report its failure just after the stop, so the decision waits for that.
    if (!m_played)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool played = std::exchange(m_played, false);
            if (played && state() == Stopped && m_folder != OldFolder)
                Q_EMIT doMarkAsRead();
        },
        Qt::QueuedConnection);
}

void VoicemailEntry::setFolder(const QString& folder)
{
    m_folder = folder;
    Q_EMIT isReadChanged();
}

QString VoicemailEntry::expectedFileName() const
{
    return util::FileUtil::sanitizeFileName(QStringLiteral("voicemail/%1/%2").arg(m_mailbox, m_id));
}

QString VoicemailEntry::description() const
{
    return QStringLiteral("voicemailbox_%1_%2").arg(m_folder, m_id);
}

QSharedPointer<qv::cmd::Command> VoicemailEntry::initTransferCmd(bool forPlayer) const
{
    auto command = QSharedPointer<qv::cmd::voicemailbox::InitTransfer>::create();
    command->setId(m_id);
    command->setDescription(forPlayer ? description() + QStringLiteral("@player") : description());
    return command;
}

void VoicemailEntry::onCommand(const qv::cmd::voicemailbox::VoicemailEntry& reply)
{
    bool ok = false;
    const int seconds = reply.duration().toInt(&ok, 10);
    setDuration(ok ? seconds : 0);
    m_id = reply.id();
    m_folder = reply.folder();
    Q_EMIT isReadChanged();
    Q_EMIT updated();
}

void VoicemailEntry::onCommand(const qv::cmd::base::Failure& failure)
{
    qCCritical(lcVoicemailEntry).noquote()
        << "Failed to fetch voicemail entry from server: " + failure.message();
    Q_EMIT updateFailed();
}

} // namespace data
