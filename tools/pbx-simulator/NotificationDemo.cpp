#include "NotificationDemo.h"

#include "PbxSimulator.h"
#include "areas/ContactArea.h"
#include "areas/FaxArea.h"
#include "areas/GroupArea.h"
#include "util/file/OnePagePdf.h"

#include <QDateTime>
#include <QTimer>

#include <memory>
#include <utility>

namespace pbxsim {

namespace {

const QString user = QStringLiteral("users/user-1");

qv::proto::event::Event eventNow(const QString& source, const QString& target)
{
    qv::proto::event::Event event;
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    return event;
}

// The colleague's next call or its end, and the next change after it, for as long as the
// simulator runs.
void scheduleColleague(PbxSimulator& simulator, const NotificationDemoTimeline& timeline, bool onPhone)
{
    QTimer::singleShot(onPhone ? timeline.colleagueOnPhoneMs : timeline.colleagueFreeMs, &simulator,
        [&simulator, timeline, onPhone] {
            if (auto* contacts = simulator.area<ContactArea>())
                contacts->setPhoneState(QString::fromLatin1(notificationdemo::busyColleague),
                    onPhone ? qv::proto::contact::PHONE_AVAILABLE : qv::proto::contact::PHONE_CONNECTED);
            scheduleColleague(simulator, timeline, !onPhone);
        });
}

} // namespace

void applyNotificationDemo(PbxSimulator& simulator, const NotificationDemoTimeline& timeline)
{
    auto pushed = std::make_shared<bool>(false);
    QObject::connect(&simulator, &PbxSimulator::messageReceived, &simulator,
        [&simulator, pushed, timeline](int, quint64, int msgCase) {
            if (msgCase != qv::proto::message::ClientMessage::kGetEventsRequest
                || std::exchange(*pushed, true))
                return;
            QTimer::singleShot(timeline.chatMs, &simulator, [&simulator] {
                qv::proto::event::Event text = eventNow(QStringLiteral("users/user-3"), user);
                text.mutable_payload()->mutable_chat_textmessage()->set_message(
                    "Are you joining the planning meeting at 3? https://quvera.example/agenda");
                simulator.pushEvent(text);
            });
            QTimer::singleShot(timeline.missedCallMs, &simulator, [&simulator] {
                qv::proto::event::Event missed = eventNow(QStringLiteral("trunks/trunk-1"), user);
                auto* entry = missed.mutable_payload()->mutable_call_journalentry();
                entry->set_number("+4930987654");
                entry->set_inbound(true);
                entry->set_result(qv::proto::call::RESULT_NOANSWER);
                entry->set_record("pcrs/demo-missed/1");
                entry->set_annotatable(true);
                simulator.pushEvent(missed);
            });
            QTimer::singleShot(timeline.receivedFaxMs, &simulator, [&simulator] {
                if (auto* fax = simulator.area<FaxArea>())
                    fax->receiveFax(user, QStringLiteral("Berger GmbH"), QStringLiteral("+4940555124"),
                        QString::fromLatin1(notificationdemo::faxChain),
                        util::onePagePdf(
                            "BT /F1 18 Tf 72 760 Td (Order 4711) Tj ET\n"
                            "BT /F1 12 Tf 72 730 Td (Berger GmbH, 3 pallets, delivery Friday) Tj ET\n"));
            });
            QTimer::singleShot(timeline.groupCallMs, &simulator, [&simulator, timeline] {
                auto* groups = simulator.area<GroupArea>();
                if (!groups)
                    return;
                const QString group = QString::fromLatin1(notificationdemo::group);
                groups->startGroupCall(
                    group, QString::fromLatin1(notificationdemo::groupCaller), QStringLiteral("Clara Otto"));
                QTimer::singleShot(timeline.groupCallLengthMs, &simulator, [&simulator, group] {
                    if (auto* area = simulator.area<GroupArea>())
                        area->endGroupCall(group);
                });
            });
            scheduleColleague(simulator, timeline, true);
        });
}

} // namespace pbxsim
