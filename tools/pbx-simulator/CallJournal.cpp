#include "CallJournal.h"

#include "PbxSimulator.h"
#include "areas/SessionArea.h"
#include "event.pb.h"

#include <QDateTime>
#include <QTimer>

namespace pbxsim {

namespace {

const QString kJournalTrunk = QStringLiteral("trunks/trunk-1");

} // namespace

CallJournal::CallJournal(PbxSimulator* simulator, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
{
    m_simulator->area<CallArea>()->addCallWatch(
        [this](int connection, const CallArea::Call& call, const QString& type) {
            onChannelEvent(connection, call, type);
        });
}

void CallJournal::onChannelEvent(int connection, const CallArea::Call& call, const QString& type)
{
    const Key key { connection, call.id };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    auto progress = m_progress.find(key);
    if (progress == m_progress.end())
        progress = m_progress.insert(key, { call, now, 0 });
    progress->call = call;
    if (type == QLatin1String("busy") && progress->connectedMs == 0)
        progress->connectedMs = now;
    // The model drops an ended call only after telling its watches: the entry is written once the
    // call is gone from it, not when one of several channels ends or the call moves to other devices.
    if (type == QLatin1String("hangup"))
        QTimer::singleShot(0, this, [this, connection, id = call.id] { writeEntry(connection, id); });
}

void CallJournal::writeEntry(int connection, quint64 callId)
{
    const Key key { connection, callId };
    if (!m_progress.contains(key))
        return;
    const auto calls = m_simulator->area<CallArea>()->calls(connection);
    if (std::any_of(
            calls.cbegin(), calls.cend(), [callId](const CallArea::Call& call) { return call.id == callId; }))
        return;
    const Progress progress = m_progress.take(key);
    const CallArea::Call& call = progress.call;
    // The user as the session named them, where no account of the simulator's does.
    QString user = m_simulator->resourceOf(connection);
    const auto userId
        = m_simulator->area<SessionArea>()->sessionFor(connection).user_info().identity().userid();
    if (user.isEmpty() && userId > 0)
        user = QStringLiteral("users/user-%1").arg(userId);
    const qint64 endedMs = QDateTime::currentMSecsSinceEpoch();
    const bool inbound = !call.outbound;
    const QString other = call.internal ? QString() : kJournalTrunk;

    qv::proto::event::Event event;
    event.set_source((inbound ? other : user).toStdString());
    event.set_target((inbound ? user : other).toStdString());
    event.mutable_update_time()->set_seconds(progress.startedMs / 1000);
    event.mutable_update_time()->set_nanos(int(progress.startedMs % 1000) * 1000000);
    qv::proto::call::JournalEntry* entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(inbound);
    entry->set_display_name((inbound ? call.sourceName : call.targetName).toStdString());
    entry->set_number((inbound ? call.sourceNumber : call.targetNumber).toStdString());
    const bool answered = progress.connectedMs > 0;
    entry->set_result(answered ? qv::proto::call::RESULT_HANGUP : qv::proto::call::RESULT_NOANSWER);
    entry->set_duration(quint64((endedMs - progress.startedMs) / 1000));
    entry->set_connected(answered ? quint64((endedMs - progress.connectedMs) / 1000) : 0);
    entry->set_record(QStringLiteral("pcrs/chain-%1/1").arg(call.id).toStdString());
    entry->set_annotatable(true);
    if (!call.fromResource.isEmpty())
        entry->set_via(qv::proto::call::VIA_QUEUE);
    int id = 1;
    for (const QString& display : call.labels) {
        qv::proto::call::Label* label = entry->add_labels();
        label->set_name(QStringLiteral("labels/label-%1").arg(id++).toStdString());
        label->set_display_name(display.toStdString());
        label->set_type(qv::proto::call::Label::GENERIC);
        label->set_visible(true);
    }
    m_simulator->pushEvent(event);
    ++m_written;
}

} // namespace pbxsim
