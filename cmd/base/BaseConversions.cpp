/*
 * Copies the base family's received protobuf members into command objects, field by field.
 * registerConversions() ties each message case to its accessor and its fill function; the fill
 * functions then run once per received message. Call labels take a path of their own:
 * fillChannelEvent() passes each one to fillCallLabel(), which gets the numeric id from the
 * resource name through callLabelId().
 */
#include "cmd/base/BaseConversions.h"

#include "cmd/base/ChannelEvent.h"
#include "cmd/base/Dial.h"
#include "cmd/base/PickupEvent.h"
#include "cmd/base/Success.h"
#include "cmd/core/CommandConverters.h"
#include "cmd/core/WireText.h"
#include "cmd/router/RouterConversions.h"

#include <limits>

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
    // Nanoseconds are cut, not rounded: 5 s and 1999999 ns give 5001. The step through qint64
    // keeps the sign of negative nanos, so that adding the wrapped value subtracts them.
    return quint64(timestamp.seconds()) * 1000u + quint64(qint64(timestamp.nanos() / 1000000));
}

// The names, numbers, device and resource recur from event to event of the same calls.
void fillChannelEvent(ChannelEvent& command, const qv::proto::legacy::ChannelEvent& wire)
{
    command.setUserName(WireText::recurring(wire.username()));
    command.setEventType(WireText::word(wire.eventtype()));
    command.setEventId(QString::fromStdString(wire.eventid()));
    command.setEventDetails(QString::fromStdString(wire.eventdetails()));
    command.setOutbound(wire.outbound());
    command.setInternal(wire.internal());
    command.setSourceName(WireText::recurring(wire.sourcename()));
    command.setSourceNumber(WireText::recurring(wire.sourcenumber()));
    command.setSourcePhonebookEntryId(wire.sourcephonebookentryid());
    command.setTargetName(WireText::recurring(wire.targetname()));
    command.setTargetNumber(WireText::recurring(wire.targetnumber()));
    command.setTargetPhonebookEntryId(wire.targetphonebookentryid());
    command.setBusySince(timestampMilliseconds(wire.busysince()));
    command.setDevice(WireText::recurring(wire.device()));
    // The caller as first dialled is most often the source itself.
    command.setFromName(WireText::same(wire.fromname(), wire.sourcename(), command.sourceName()));
    // Reads the source number back from the command, so setSourceNumber() must have run before;
    // the same holds for the name in the line above.
    command.setFromNumber(WireText::same(wire.fromnumber(), wire.sourcenumber(), command.sourceNumber()));
    command.setFromResource(WireText::recurring(wire.fromresource()));
    command.setPhonecallId(wire.phonecallid());
    command.setChain(QString::fromStdString(wire.chain()));
    command.setResume(wire.resume());
    // A reference into the command itself: the labels are appended in place, and labelList() would
    // only give a copy.
    QList<router::Label>& labels = command.labelListRef().items;
    // Counts the labels already there, because the loop appends to them and does not replace them.
    labels.reserve(labels.size() + wire.labels_size());
    for (const qv::proto::call::Label& wireLabel : wire.labels()) {
        router::Label label;
        fillCallLabel(label, wireLabel);
        labels.append(std::move(label));
    }
}

void fillPickupEvent(PickupEvent& command, const qv::proto::legacy::PickupEvent& wire)
{
    command.setEventType(WireText::word(wire.eventtype()));
    command.setEventId(QString::fromStdString(wire.eventid()));
    command.setSourceName(QString::fromStdString(wire.sourcename()));
    command.setSourceNumber(QString::fromStdString(wire.sourcenumber()));
    command.setSourcePhonebookEntryId(wire.sourcephonebookentryid());
    // The target arrives as text but is kept as a number; empty text, text that is no decimal
    // number and a number beyond int all become 0.
    command.setTarget(QString::fromStdString(wire.target()).toInt(nullptr, 10));
    command.setTargetName(QString::fromStdString(wire.targetname()));
    command.setTargetPhonebookEntryId(wire.targetphonebookentryid());
    command.setQueue(QString::fromStdString(wire.queue()));
    command.setQueueName(QString::fromStdString(wire.queuename()));
    router::fillLabelList(command.labelListRef(), wire.labellist());
}

} // namespace

// For "labels/label-17" the slash is at 6, the letters run from 7 to 11, the hyphen is at 12 and
// the digits from 13 on build 1, then 17.
int callLabelId(const std::string& name)
{
    // The id is the number that ends a resource name: "^.*/[a-z]+-(\d+)$" read by hand, byte by
    // byte (UTF-8 continuation bytes never match), with the pattern's own rules: "." does not cross
    // a line break and "$" also matches before a final one.
    const std::size_t slash = name.rfind('/');
    // Without a line break find() gives npos, which is never below slash, so the name passes. A
    // break after the slash is left to the scans below.
    if (slash == std::string::npos || name.find('\n') < slash)
        return 0;
    std::size_t end = name.size();
    // Drops a single final line break: "a/b-5\n" gives 5, but with two breaks the first one stays
    // behind the digits and the result is 0.
    if (end > slash + 1 && name[end - 1] == '\n')
        --end;
    std::size_t i = slash + 1;
    while (i < end && name[i] >= 'a' && name[i] <= 'z')
        ++i;
    // At least one lower-case letter and then a hyphen are required, so "labels/-17",
    // "labels/Label-17" and "labels/label" all give 0.
    if (i == slash + 1 || i == end || name[i] != '-')
        return 0;
    const std::size_t digits = ++i;
    qint64 id = 0;
    for (; i < end && name[i] >= '0' && name[i] <= '9'; ++i) {
        id = id * 10 + (name[i] - '0');
        // Tested after every digit, so id is at most 2147483647 before the next multiplication and
        // the qint64 cannot overflow. 2147483647 is still accepted, 2147483648 gives 0.
        if (id > std::numeric_limits<int>::max())
            return 0;
    }
    // No digit at all ("label-") or anything left after the digits ("label-17b") gives 0. A name
    // ending in "-0" gives 0 too, so callers cannot tell it from a name without an id.
    return i == digits || i != end ? 0 : int(id);
}

void fillCallLabel(router::Label& label, const qv::proto::call::Label& wire)
{
    label.setId(callLabelId(wire.name()));
    // A label's name recurs on every event of its calls.
    label.setDisplayName(WireText::recurring(wire.display_name()));
    // The type becomes fixed text; any value other than SKILL and UNKNOWN ends up as "Generic", so
    // the label never keeps an unset type.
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

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    // Case, accessor and fill function of one call must belong to the same member: the case
    // selects the converter, the accessor the data it reads.
    converters.add<ChannelEvent>(
        ServerMessage::kChannelEvent, &ServerMessage::channelevent, &fillChannelEvent);
    converters.add<Success>(ServerMessage::kSuccess, &ServerMessage::success, &fillSuccess);
    converters.add<Dial>(ServerMessage::kDial, &ServerMessage::dial, &fillDial);
    converters.add<PickupEvent>(ServerMessage::kPickupEvent, &ServerMessage::pickupevent, &fillPickupEvent);
}

} // namespace qv::cmd::base
