#include "GroupRoomDemo.h"

#include "PbxSimulator.h"
#include "areas/CallArea.h"
#include "areas/MediaArea.h"

#include <QHash>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace pbxsim {

namespace {

const QString kRoomNumber = QStringLiteral("*42#2");
const QString kRoom = QStringLiteral("groups/group-2");

struct Leg
{
    const char* participant;
    const char* displayName; // the caller id of a guest; empty for the room's members
};

// The user (as the simulator names the demo user), two members of the group and a guest.
constexpr Leg kLegs[] = {
    { "users/user-1", "" },
    { "groups/group-2/participants/user-4", "" },
    { "groups/group-2/participants/user-22", "" },
    { "groups/group-2/participants/unknown", "+49 30 5550123" },
};

// The room of one connection while its call runs: the legs' media names and the talking turns.
struct Room
{
    QStringList legs;
    std::unique_ptr<QTimer> turns;
    int turn = 0;
};

} // namespace

void applyGroupRoomDemo(PbxSimulator& simulator)
{
    auto* calls = simulator.area<CallArea>();
    auto* media = simulator.area<MediaArea>();
    if (!calls || !media)
        return;
    auto rooms = std::make_shared<QHash<int, std::shared_ptr<Room>>>();
    auto nextLeg = std::make_shared<int>(9001);

    const auto join = [&simulator, media, rooms, nextLeg](int connection, quint64 callId) {
        if (rooms->contains(connection))
            return;
        auto room = std::make_shared<Room>();
        qv::proto::message::ServerMessage connected;
        for (const Leg& leg : kLegs) {
            const QString name = kRoom + QStringLiteral("/media/media-%1").arg((*nextLeg)++);
            room->legs.append(name);
            qv::proto::rtc::Media* audio = connected.mutable_mediaconnectedevent()->add_medias();
            audio->set_name(name.toStdString());
            audio->set_participant(leg.participant);
            audio->set_connected(true);
            audio->mutable_asteriskaudio()->set_phonecall_id(quint32(callId));
            audio->mutable_asteriskaudio()->set_channel(
                QStringLiteral("PJSIP/room-%1").arg(name.section('-', -1)).toStdString());
            audio->mutable_asteriskaudio()->set_display_name(leg.displayName);
        }
        simulator.push(connected, connection);
        // The two members talk in turn; the guest's link drops a few packets once.
        room->turns = std::make_unique<QTimer>();
        room->turns->setInterval(2500);
        // The room owns its timer: the timer holds it only weakly.
        const std::weak_ptr<Room> weak = room;
        QObject::connect(room->turns.get(), &QTimer::timeout, room->turns.get(), [media, connection, weak] {
            const std::shared_ptr<Room> room = weak.lock();
            if (!room)
                return;
            const QString speaker = room->legs.at(1 + room->turn % 2);
            const QString silent = room->legs.at(1 + (room->turn + 1) % 2);
            media->pushTalking(silent, false, connection);
            media->pushTalking(speaker, true, connection);
            if (room->turn++ == 2)
                media->pushSlowlink(room->legs.at(3), false, 12, connection);
        });
        room->turns->start();
        rooms->insert(connection, room);
    };
    const auto leave = [&simulator, rooms](int connection) {
        const std::shared_ptr<Room> room = rooms->take(connection);
        if (!room)
            return;
        room->turns->stop();
        qv::proto::message::ServerMessage disconnected;
        for (const QString& leg : std::as_const(room->legs))
            disconnected.mutable_mediadisconnectedevent()->add_names(leg.toStdString());
        simulator.push(disconnected, connection);
    };

    calls->addCallWatch(
        [&simulator, join, leave](int connection, const CallArea::Call& call, const QString& type) {
            if (call.targetNumber != kRoomNumber)
                return;
            // After the channel event that is being made.
            const quint64 id = call.id;
            if (type == QLatin1String("busy"))
                QTimer::singleShot(300, &simulator, [join, connection, id] { join(connection, id); });
            else if (type == QLatin1String("hangup"))
                QTimer::singleShot(0, &simulator, [leave, connection] { leave(connection); });
        });
    QObject::connect(&simulator, &PbxSimulator::disconnected, &simulator, [rooms](int connection) {
        if (const std::shared_ptr<Room> room = rooms->take(connection))
            room->turns->stop();
    });
}

} // namespace pbxsim
