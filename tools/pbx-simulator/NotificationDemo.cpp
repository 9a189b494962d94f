#include "NotificationDemo.h"

#include "PbxSimulator.h"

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

} // namespace

void applyNotificationDemo(PbxSimulator& simulator)
{
    auto pushed = std::make_shared<bool>(false);
    QObject::connect(&simulator, &PbxSimulator::messageReceived, &simulator,
        [&simulator, pushed](int, quint64, int msgCase) {
            if (msgCase != qv::proto::message::ClientMessage::kGetEventsRequest || std::exchange(*pushed, true))
                return;
            QTimer::singleShot(5000, &simulator, [&simulator] {
                qv::proto::event::Event text = eventNow(QStringLiteral("users/user-3"), user);
                text.mutable_payload()->mutable_chat_textmessage()->set_message(
                    "Are you joining the planning meeting at 3? https://quvera.example/agenda");
                simulator.pushEvent(text);
            });
            QTimer::singleShot(7000, &simulator, [&simulator] {
                qv::proto::event::Event missed = eventNow(QStringLiteral("trunks/trunk-1"), user);
                auto* entry = missed.mutable_payload()->mutable_call_journalentry();
                entry->set_number("+4930987654");
                entry->set_inbound(true);
                entry->set_result(qv::proto::call::RESULT_NOANSWER);
                entry->set_record("pcrs/demo-missed/1");
                entry->set_annotatable(true);
                simulator.pushEvent(missed);
            });
        });
}

} // namespace pbxsim
