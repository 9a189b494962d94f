#include "cmd/base/BaseConversions.h"

#include "cmd/CommandFactory.h"
#include "cmd/base/ChannelEvent.h"
#include "cmd/base/Dial.h"
#include "cmd/base/PickupEvent.h"
#include "cmd/base/Success.h"
#include "cmd/router/RouterConversions.h"

#include <QRegularExpression>

namespace qv::cmd::base {

namespace {

void fillSuccess(Success& command, const qv::proto::legacy::Success& wire)
{
    command.setMessage(QString::fromStdString(wire.message()));
}

void fillDial(Dial& command, const qv::proto::legacy::Dial& wire)
{
    command.setTarget(QString::fromStdString(wire.target()));
    command.setViasetting(QString::fromStdString(wire.viasetting()));
    command.setPrefix(QString::fromStdString(wire.prefix()));
    command.setDevice(QString::fromStdString(wire.device()));
    command.setUserName(QString::fromStdString(wire.username()));
}

// Milliseconds since the epoch, as the protobuf utilities count them; unsigned arithmetic, so that a
// timestamp far outside the calendar wraps instead of overflowing.
quint64 timestampMilliseconds(const google::protobuf::Timestamp& timestamp)
{
    return quint64(timestamp.seconds()) * 1000u + quint64(qint64(timestamp.nanos() / 1000000));
}

void fillChannelEvent(ChannelEvent& command, const qv::proto::legacy::ChannelEvent& wire)
{
    command.setUserName(QString::fromStdString(wire.username()));
    command.setEventType(QString::fromStdString(wire.eventtype()));
    command.setEventId(QString::fromStdString(wire.eventid()));
    command.setEventDetails(QString::fromStdString(wire.eventdetails()));
    command.setOutbound(wire.outbound());
    command.setInternal(wire.internal());
    command.setSourceName(QString::fromStdString(wire.sourcename()));
    command.setSourceNumber(QString::fromStdString(wire.sourcenumber()));
    command.setSourcePhonebookEntryId(wire.sourcephonebookentryid());
    command.setTargetName(QString::fromStdString(wire.targetname()));
    command.setTargetNumber(QString::fromStdString(wire.targetnumber()));
    command.setTargetPhonebookEntryId(wire.targetphonebookentryid());
    command.setBusySince(timestampMilliseconds(wire.busysince()));
    command.setDevice(QString::fromStdString(wire.device()));
    command.setFromName(QString::fromStdString(wire.fromname()));
    command.setFromNumber(QString::fromStdString(wire.fromnumber()));
    command.setFromResource(QString::fromStdString(wire.fromresource()));
    command.setPhonecallId(wire.phonecallid());
    command.setChain(QString::fromStdString(wire.chain()));
    command.setResume(wire.resume());
    QList<router::Label>& labels = command.labelListRef().items;
    labels.reserve(labels.size() + wire.labels_size());
    for (const qv::proto::call::Label& wireLabel : wire.labels()) {
        router::Label label;
        fillCallLabel(label, wireLabel);
        labels.append(label);
    }
}

void fillPickupEvent(PickupEvent& command, const qv::proto::legacy::PickupEvent& wire)
{
    command.setEventType(QString::fromStdString(wire.eventtype()));
    command.setEventId(QString::fromStdString(wire.eventid()));
    command.setSourceName(QString::fromStdString(wire.sourcename()));
    command.setSourceNumber(QString::fromStdString(wire.sourcenumber()));
    command.setSourcePhonebookEntryId(wire.sourcephonebookentryid());
    command.setTarget(QString::fromStdString(wire.target()).toInt(nullptr, 10));
    command.setTargetName(QString::fromStdString(wire.targetname()));
    command.setTargetPhonebookEntryId(wire.targetphonebookentryid());
    command.setQueue(QString::fromStdString(wire.queue()));
    command.setQueueName(QString::fromStdString(wire.queuename()));
    router::fillLabelList(command.labelListRef(), wire.labellist());
}

} // namespace

void fillCallLabel(router::Label& label, const qv::proto::call::Label& wire)
{
    static const QRegularExpression trailingId(QStringLiteral("^.*\\/[a-z]+\\-(\\d+)$"));
    const QRegularExpressionMatch match = trailingId.match(QString::fromStdString(wire.name()));
    label.setId(match.hasMatch() ? match.captured(1).toInt(nullptr, 10) : 0);
    label.setDisplayName(QString::fromStdString(wire.display_name()));
    switch (wire.type()) {
    case qv::proto::call::Label::SKILL:
        label.setType(QStringLiteral("Skill"));
        break;
    case qv::proto::call::Label::UNKNOWN:
        label.setType(QStringLiteral("Unknown"));
        break;
    default:
        label.setType(QStringLiteral("Generic"));
        break;
    }
    label.setValue(QString::fromStdString(wire.value()));
    label.setVisible(wire.visible());
}

void registerConversions(CommandFactory& factory)
{
    using qv::proto::message::ServerMessage;
    factory.add<ChannelEvent>(ServerMessage::kChannelEvent, &ServerMessage::channelevent, &fillChannelEvent);
    factory.add<Success>(ServerMessage::kSuccess, &ServerMessage::success, &fillSuccess);
    factory.add<Dial>(ServerMessage::kDial, &ServerMessage::dial, &fillDial);
    factory.add<PickupEvent>(ServerMessage::kPickupEvent, &ServerMessage::pickupevent, &fillPickupEvent);
}

} // namespace qv::cmd::base
