/*
 * Drives a call and its recording events through their setters and checks the resulting state,
 * derived flags and signal counts. No state passes between the test slots: each makes the objects
 * it needs, and the table-driven ones read their rows from the _data slot of the same name. Signal
 * spies are often attached only after the setup steps, so moving a line across a spy changes the
 * expected counts. The helpers in the unnamed namespace build devices, contacts and streams with
 * no account behind them; only the group room test creates one.
 */
#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/label/LabelListModel.h"
#include "data/recording/RecordEvent.h"
#include "support/DeviceFixture.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using data::MediaStreamPtr;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::recording::RecordEvent;
using data::ui::MediaStream;

namespace {

// The name is what ties a device to a channel in these tests: the channel calls take the same
// string, such as "desk". The capabilities are emptied, so nothing here depends on what the desk
// preset would bring along.
data::DevicePtr device(const QString& name)
{
    DeviceFixture::Spec spec = DeviceFixture::desk(11, name);
    spec.capabilities.clear();
    return DeviceFixture::device(spec);
}

// Only the full name is filled in. An empty fullName gives the unnamed party for which
// displayNames() expects "Unknown".
QSharedPointer<data::Contact> contact(const QString& fullName)
{
    auto result = QSharedPointer<data::Contact>::create(QString());
    result->setFullName(fullName);
    return result;
}

// Stream i of a test is named "m<i>".
MediaStreamPtr stream(int type, int index)
{
    // The type comes in as an int because the test tables carry QList<int> columns, and is cast
    // back here. The name goes last; it is the key removeMediaStream() takes and the text
    // anyMediaName() is compared with.
    return MediaStreamPtr::create(
        MediaStream::StreamType(type), QString(), QString(), QStringLiteral("m%1").arg(index));
}

} // namespace

class TestPhonecall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateFromChannelType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("critical");
        QTest::newRow("ringing") << "ringing" << int(Phonecall::Ringing) << "";
        QTest::newRow("hold") << "hold" << int(Phonecall::Hold) << "";
        QTest::newRow("hangup") << "hangup" << int(Phonecall::Hangup) << "";
        QTest::newRow("precall") << "precall" << int(Phonecall::Precall) << "";
        QTest::newRow("postcall") << "postcall" << int(Phonecall::Postcall) << "";
        QTest::newRow("busy") << "busy" << int(Phonecall::Busy) << "";
        // There is no separate state for unhold: it lands in Busy. The mixed case shows that the
        // match ignores case, unlike the record event words further down.
        QTest::newRow("unhold in mixed case") << "UnHoLd" << int(Phonecall::Busy) << "";
        // Unknown and empty words also end in Busy, but with a critical message, so these two rows
        // carry its exact text.
        QTest::newRow("unknown word") << "rename" << int(Phonecall::Busy) << "Unknown channelType rename.";
        QTest::newRow("empty") << "" << int(Phonecall::Busy) << "The given channelType must not be empty!";
    }

    void stateFromChannelType()
    {
        QFETCH(QString, type);
        QFETCH(int, state);
        QFETCH(QString, critical);
        // The expected message has to be registered before the conversion runs. Qt Test fails a
        // test whose expected message never comes, hence the check for rows that log nothing.
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical));
        QCOMPARE(int(Phonecall::stateFromChannelType(type)), state);
    }

    void stateChangesKeepThePreviousState()
    {
        Phonecall call;
        QSignalSpy changed(&call, &Phonecall::stateChanged);
        call.setState(Phonecall::Ringing);
        // The same state given as a word is no change. It must neither signal nor push Ringing
        // into the previous state, so that one still reads Hangup, the value from before the first
        // change.
        call.setState(QStringLiteral("ringing"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(call.previousState(), Phonecall::Hangup);
        call.setState(QStringLiteral("busy"));
        QCOMPARE(call.previousState(), Phonecall::Ringing);
        QCOMPARE(changed.count(), 2);
    }

    // Missed: an inbound call that ends while ringing; never an outbound one.
    void missedCalls_data()
    {
        // The states are applied from left to right, so the last entry is the one the call ends
        // in.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<bool>("missed");
        QTest::newRow("inbound ringing") << QList<int> { Phonecall::Ringing } << false << true;
        // The call did ring, but it ends from Hold: the state at the end decides, not the history.
        QTest::newRow("answered then held")
            << QList<int> { Phonecall::Ringing, Phonecall::Busy, Phonecall::Hold } << false << false;
        QTest::newRow("outbound ringing") << QList<int> { Phonecall::Ringing } << true << false;
    }

    void missedCalls()
    {
        QFETCH(QList<int>, states);
        QFETCH(bool, outbound);
        QFETCH(bool, missed);
        Phonecall call;
        call.setOutbound(outbound);
        for (const int state : states)
            call.setState(Phonecall::PhoneStateType(state));
        // The spy starts after the state changes, so its single entry belongs to markFinished().
        QSignalSpy finished(&call, &Phonecall::finished);
        call.markFinished(true);
        QCOMPARE(finished.count(), 1);
        // finished carries two flags: the first says whether the call was missed, the second hands
        // on the argument of markFinished().
        QCOMPARE(finished.at(0).at(0).toBool(), missed);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QVERIFY(call.isFinished());
    }

    void durationAndBusySince()
    {
        Phonecall call;
        call.setState(Phonecall::Ringing);
        QVERIFY(call.formattedDuration().isEmpty());
        call.setState(Phonecall::Precall);
        // Ringing has no duration text at all, while Precall already shows a clock. It stands at
        // zero because no busy time has been set yet.
        QCOMPARE(call.formattedDuration(), QStringLiteral("00:00:00"));
        // 3725 seconds are 1 * 3600 + 2 * 60 + 5, which gives the 01:02:05 expected below.
        const QDateTime connected = QDateTime::currentDateTime().addSecs(-3725);
        call.setBusySince(connected);
        // The first busy time stays. If a later one replaced it, the shown duration would start
        // again near zero in the middle of a call.
        call.setBusySince(QDateTime::currentDateTime());
        QCOMPARE(call.busySince(), connected);
        call.setState(Phonecall::Busy);
        // This text is right only shortly after the connect time was computed, so nothing slow
        // belongs between these lines.
        QCOMPARE(call.formattedDuration(), QStringLiteral("01:02:05"));
        // A busy call has to announce its running duration by itself: nothing is set after this
        // point, and wait() merely runs the event loop until a tick arrives or three seconds are
        // over.
        QSignalSpy ticks(&call, &Phonecall::durationChanged);
        QVERIFY(ticks.wait(3000));
    }

    void channels()
    {
        Phonecall call;
        const data::DevicePtr desk = device(QStringLiteral("desk"));
        call.setPreferredDevice(desk);
        call.addNewChannel(QStringLiteral("desk"), QStringLiteral("c1"));
        // A second channel for a device that already has one is ignored: "c1" stays and the count
        // ends at 2, not 3.
        call.addNewChannel(QStringLiteral("desk"), QStringLiteral("c-again"));
        call.addNewChannel(QStringLiteral("soft"), QStringLiteral("c2"));
        QCOMPARE(call.channels().size(), 2);
        QCOMPARE(call.channelForPreferredDevice(), QStringLiteral("c1"));
        // No current device has been set yet. The answer is the channel of "soft", the device that
        // topDeviceName() reports, and not that of the preferred "desk".
        QCOMPARE(call.channelForCurrentDevice(), QStringLiteral("c2"));
        QCOMPARE(call.topDeviceName(), QStringLiteral("soft"));

        // The preferred device's channel goes while another stays: the preferred device is cleared.
        QSignalSpy finished(&call, &Phonecall::finished);
        QSignalSpy deviceChanged(&call, &Phonecall::preferredDeviceChanged);
        call.removeChannel(QStringLiteral("desk"), false);
        QVERIFY(!call.preferredDevice());
        QCOMPARE(deviceChanged.count(), 1);
        QCOMPARE(finished.count(), 0);
        // With the preferred device cleared, the proxy falls back to the current device, so it
        // must hand out the one set here.
        call.setCurrentDevice(desk);
        QCOMPARE(call.currentDeviceProxy().item(), desk.data());

        // A device without a channel removes nothing; the last channel ends the call with its flag.
        call.removeChannel(QStringLiteral("other"), false);
        QCOMPARE(finished.count(), 0);
        call.removeChannel(QStringLiteral("soft"), true);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        // The current device is still "desk", but with no channels left the lookup gives an empty
        // string.
        QVERIFY(call.channelForCurrentDevice().isEmpty());

        // A call without channels at all ends on any removal.
        Phonecall empty;
        QSignalSpy emptyFinished(&empty, &Phonecall::finished);
        empty.removeChannel(QStringLiteral("desk"), false);
        QCOMPARE(emptyFinished.count(), 1);
    }

    void identityIsSetOnce()
    {
        Phonecall call;
        QSignalSpy initialized(&call, &Phonecall::idInitialized);
        // An id of -1 leaves the call temporary and does not use up the single assignment. The 5
        // after it takes effect and sends the one signal; the 7 is ignored.
        call.initializeId(-1);
        QVERIFY(call.isTemporaryCall());
        call.initializeId(5);
        call.initializeId(7);
        QCOMPARE(call.id(), 5);
        QCOMPARE(initialized.count(), 1);
        QVERIFY(!call.isTemporaryCall());
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("withNumber");
        QTest::addColumn<QString>("withoutNumber");
        QTest::newRow("named") << "Bob Baker"
                               << "Bob Baker (0049301234567)"
                               << "Bob Baker";
        QTest::newRow("unnamed") << ""
                                 << "Unknown (0049301234567)"
                                 << "Unknown";
    }

    void displayNames()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, withNumber);
        QFETCH(QString, withoutNumber);
        Phonecall call;
        call.setParticipant(contact(fullName));
        call.setParticipantNumber(QStringLiteral("0049301234567"));
        // The number is written as the formatter writes it.
        const QString number = call.formattedNumberAndLocation();
        // The table holds the raw digits. They are swapped for the formatted number before
        // comparing, so "Bob Baker (0049301234567)" becomes the same text with the formatter's
        // spelling in the brackets and the rows need not know that spelling.
        QCOMPARE(
            call.callDisplayName(), QString(withNumber).replace(QStringLiteral("0049301234567"), number));
        QCOMPARE(call.callDisplayNameWithoutNumber(), withoutNumber);
        // An ordinary contact with a number must fall into none of the special kinds.
        QVERIFY(!call.isSystemCall());
        QVERIFY(!call.isGroupCall());
        QVERIFY(!call.isDoorbellCall());
    }

    void participantNameChangesReachTheDisplayName()
    {
        Phonecall call;
        // The full name alone makes this a system call, so the flag has to follow when the contact
        // is renamed.
        const auto party = contact(QStringLiteral("System call"));
        call.setParticipant(party);
        QVERIFY(call.isSystemCall());
        QSignalSpy changed(&call, &Phonecall::callDisplayNameChanged);
        // The rename happens on the contact, not on the call. The call must be listening to its
        // participant to pass the change on, and exactly once.
        party->setFullName(QStringLiteral("Carol"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!call.isSystemCall());
    }

    void fromResourceKinds_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("team");
        QTest::addColumn<bool>("forwarded");
        // The kind of resource, the part before the slash, decides: a queue makes a team call, a
        // user a forwarded one. An empty resource is neither.
        QTest::newRow("queue") << "queues/queue-3" << true << false;
        QTest::newRow("user") << "users/user-2" << false << true;
        QTest::newRow("none") << "" << false << false;
    }

    void fromResourceKinds()
    {
        QFETCH(QString, resource);
        QFETCH(bool, team);
        QFETCH(bool, forwarded);
        Phonecall call;
        call.setFromResource(resource);
        QCOMPARE(call.isTeamCall(), team);
        QCOMPARE(call.isForwarded(), forwarded);
    }

    void recordEventWords_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<int>("expectedPermission");
        // Only the exact lower-case "start" counts as started. "Start", "started" and an empty
        // word all give Stopped, as the next rows show.
        QTest::newRow("start allow") << "start"
                                     << "allow" << int(RecordEvent::Started) << int(RecordEvent::Allow);
        QTest::newRow("Start auto") << "Start"
                                    << "auto" << int(RecordEvent::Stopped) << int(RecordEvent::Auto);
        QTest::newRow("started deny") << "started"
                                      << "deny" << int(RecordEvent::Stopped) << int(RecordEvent::Deny);
        // An unknown permission falls back to Deny, so a word nobody knows never permits
        // recording.
        QTest::newRow("empty, unknown permission")
            << ""
            << "maybe" << int(RecordEvent::Stopped) << int(RecordEvent::Deny);
    }

    void recordEventWords()
    {
        QFETCH(QString, state);
        QFETCH(QString, permission);
        QFETCH(int, expectedState);
        QFETCH(int, expectedPermission);
        RecordEvent event(nullptr);
        QSignalSpy stateChanged(&event, &RecordEvent::eventStateChanged);
        QSignalSpy permissionChanged(&event, &RecordEvent::eventPermissionChanged);
        event.setEventState(state);
        event.setEventState(state);
        event.setEventPermission(permission);
        QCOMPARE(event.eventState(), expectedState);
        QCOMPARE(event.eventPermission(), expectedPermission);
        // Every setter signals, changed or not.
        QCOMPARE(stateChanged.count(), 2);
        QCOMPARE(permissionChanged.count(), 1);
    }

    void recordingFlagsAndRequests()
    {
        Phonecall call;
        // The event with "allow" gets the higher rule id and is added first. Together with the
        // "auto" one it makes both canRecord() and recorded() true, while recording() stays false
        // because neither event has been started.
        auto* allowed = new RecordEvent(&call);
        allowed->setRuleId(2);
        allowed->setEventPermission(QStringLiteral("allow"));
        auto* automatic = new RecordEvent(&call);
        automatic->setRuleId(1);
        automatic->setEventPermission(QStringLiteral("auto"));
        call.addOrUpdateRecordEvent(allowed);
        call.addOrUpdateRecordEvent(automatic);
        QVERIFY(call.canRecord());
        QVERIFY(call.recorded());
        QVERIFY(!call.recording());
        // The lookup goes by rule id and returns the very object that was added, or null for an id
        // that no event has.
        QCOMPARE(call.findRecordEventById(2), allowed);
        QCOMPARE(call.findRecordEventById(3), nullptr);

        QSignalSpy started(allowed, &RecordEvent::doStart);
        QSignalSpy automaticStarted(automatic, &RecordEvent::doStart);
        // The request goes to the event that allows recording. The automatic one gets none,
        // although its rule id is lower.
        call.doStartRecord();
        QCOMPARE(started.count(), 1);
        QCOMPARE(automaticStarted.count(), 0);
        // The state changes on the event itself, after it was added. The call has to reflect that
        // without another addOrUpdateRecordEvent().
        allowed->setEventState(QStringLiteral("start"));
        QVERIFY(call.recording());
    }

    // The call owns its labels: a new model replaces the old one, which goes once the views have
    // heard of the new one; the model held, or none, changes nothing.
    void labelsAreOwnedByTheCall()
    {
        Phonecall call;
        // A QPointer turns null when its object is destroyed, which lets the test see the moment
        // the old model goes.
        QPointer<data::LabelListModel> initial = call.labelsPtr();
        QVERIFY(initial);
        QCOMPARE(initial->count(), 0);
        QCOMPARE(initial->parent(), &call);

        QSignalSpy changed(&call, &Phonecall::labelsChanged);
        bool oldAliveWhenAnnounced = false;
        // The lambda runs directly inside setLabels(), so it records whether the old model still
        // existed while the signal was being sent. A view that still holds the old model at that
        // point would otherwise read a destroyed object.
        connect(&call, &Phonecall::labelsChanged, this, [&] { oldAliveWhenAnnounced = !initial.isNull(); });
        // Created without a parent: setLabels() takes it over, as the parent check below shows.
        auto* next = new data::LabelListModel;
        call.setLabels(next);
        QCOMPARE(changed.count(), 1);
        QVERIFY(oldAliveWhenAnnounced);
        // No event loop has run since setLabels(), so the old model must be gone on return and not
        // merely scheduled for deletion.
        QVERIFY(initial.isNull());
        QCOMPARE(call.labelsPtr(), next);
        QCOMPARE(next->parent(), &call);

        // Handing in the held model again must not go through the replacement path, which would
        // delete the very model the call is to keep. Null is ignored, so the views keep a model.
        call.setLabels(next);
        call.setLabels(nullptr);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(call.labelsPtr(), next);
    }

    // What the call row binds to, read from QML: the other party and the device shown (the
    // preferred one while it is set, else the current one) come as handles, empty ones too.
    void handlesForTheViews()
    {
        Phonecall call;
        QQmlEngine engine;
        // The call lives on the stack and has no parent. Without this line newQObject() would give
        // it to the engine, whose garbage collector could then delete it.
        QQmlEngine::setObjectOwnership(&call, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("call"), engine.newQObject(&call));
        // Results are compared as text, so a JavaScript null reads "null". A failed expression
        // gets the prefix "error: ", which makes the cause visible in the failed comparison.
        const auto read = [&engine](const char* expression) {
            const QJSValue value = engine.evaluate(QLatin1String(expression));
            return value.isError() ? QStringLiteral("error: ") + value.toString() : value.toString();
        };
        // The handle itself exists even with nothing in it. Reading item from it gives null, where
        // a missing handle would raise an error in the binding.
        QCOMPARE(read("call.participant.item"), QStringLiteral("null"));
        QCOMPARE(read("call.currentDevice.item"), QStringLiteral("null"));
        call.setParticipant(contact(QStringLiteral("Bob Baker")));
        call.setCurrentDevice(device(QStringLiteral("desk")));
        QCOMPARE(read("call.participant.item.fullName"), QStringLiteral("Bob Baker"));
        QCOMPARE(read("call.currentDevice.item.name"), QStringLiteral("desk"));
        QCOMPARE(read("call.preferredDevice.item"), QStringLiteral("null"));
        call.setPreferredDevice(device(QStringLiteral("soft")));
        // The current device is still "desk" inside the call, but the property now shows the
        // preferred one.
        QCOMPARE(read("call.currentDevice.item.name"), QStringLiteral("soft"));
        QCOMPARE(read("call.labels.count"), QStringLiteral("0"));
    }

    // The streams are added in order ("m0", "m1", ...), then one name is removed (none when empty).
    void mediaStreams_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("screen");
        // Both counts cover the removal alone, because the spies are attached after the streams
        // have been added.
        QTest::addColumn<int>("audioOnlyChanges");
        QTest::addColumn<int>("allVideoGone");
        QTest::addColumn<QString>("participantStream");

        QTest::newRow("received camera")
            << QList<int> { MediaStream::SubscribeCamera } << "" << false << true << false << 0 << 0 << "m0";
        // An own camera makes a video call, but only a received camera can be the participant's
        // stream, so that name stays empty.
        QTest::newRow("own camera") << QList<int> { MediaStream::PublishCamera } << "" << false << true
                                    << false << 0 << 0 << "";
        // Sharing one's own screen counts as an available screen but does not end the voice call.
        QTest::newRow("own screen alone stays a voice call")
            << QList<int> { MediaStream::PublishScreen } << "" << true << false << true << 0 << 0 << "";
        // After m1 goes, the call holds the same as in the row above, one own screen. Here the
        // removal turns audioOnly to false and signals it once, so the flag depends on the path
        // taken and not just on the streams left.
        QTest::newRow("another stream goes while the own screen stays")
            << QList<int> { MediaStream::PublishScreen, MediaStream::PublishAudio } << "m1" << false << false
            << true << 1 << 0 << "";
        // Without any video left, the call is a voice call again and both signals come once.
        QTest::newRow("last video goes")
            << QList<int> { MediaStream::SubscribeCamera } << "m0" << true << false << false << 1 << 1 << "";
        // The received screen still counts as video, so neither signal comes. A screen is no
        // camera, however, so the participant's stream is empty.
        QTest::newRow("camera goes, received screen stays")
            << QList<int> { MediaStream::SubscribeCamera, MediaStream::SubscribeScreen } << "m0" << false
            << false << true << 0 << 0 << "";
        // m0 is the own camera, m1 and m2 are received. While m1 is there it comes first; once it
        // is removed, m2 takes its place and m0 is passed over.
        QTest::newRow("first received camera is the participant's") << QList<int> {
            MediaStream::PublishCamera, MediaStream::SubscribeCamera, MediaStream::SubscribeCamera
        } << "m1" << false << true << false << 0 << 0 << "m2";
        QTest::newRow("name that no stream carries") << QList<int> { MediaStream::SubscribeCamera } << "m7"
                                                     << false << true << false << 0 << 0 << "m0";
    }

    void mediaStreams()
    {
        QFETCH(QList<int>, types);
        QFETCH(QString, removed);
        QFETCH(bool, audioOnly);
        QFETCH(bool, camera);
        QFETCH(bool, screen);
        QFETCH(int, audioOnlyChanges);
        QFETCH(int, allVideoGone);
        QFETCH(QString, participantStream);
        Phonecall call;
        QVERIFY(call.audioOnly());
        for (int i = 0; i < types.size(); ++i)
            call.addMediaStream(stream(types.at(i), i));
        QSignalSpy audioOnlyChanged(&call, &Phonecall::audioOnlyChanged);
        QSignalSpy videoGone(&call, &Phonecall::allVideoStreamsRemoved);
        QSignalSpy available(&call, &Phonecall::mediaAvailableChanged);
        if (!removed.isEmpty()) {
            call.removeMediaStream(removed);
            // This holds for "m7" as well, which matches no stream: a removal announces the
            // availability even when nothing was taken out. The count has only a lower bound, so
            // further announcements are accepted.
            QVERIFY(available.count() >= 1);
        }
        QCOMPARE(call.audioOnly(), audioOnly);
        QCOMPARE(call.mediaCameraAvailable(), camera);
        QCOMPARE(call.mediaScreenAvailable(), screen);
        QCOMPARE(audioOnlyChanged.count(), audioOnlyChanges);
        QCOMPARE(videoGone.count(), allVideoGone);
        // With no participant stream the pointer is null, which is mapped to the empty name used
        // in the table.
        QCOMPARE(
            call.mediaParticipant() ? call.mediaParticipant()->anyMediaName() : QString(), participantStream);
    }

    // A stream reports its changes to the call while it belongs to it, and no longer once it left:
    // a camera that the conference view still holds must not turn the call back into a video call.
    void streamChangesReachTheCallWhileAttached()
    {
        Phonecall call;
        const MediaStreamPtr camera = stream(MediaStream::SubscribeCamera, 0);
        call.addMediaStream(camera);
        // Adding the same stream twice must keep one entry and one connection. With two
        // connections, the single streamChanged below would count as 2.
        call.addMediaStream(camera);
        QCOMPARE(call.mediaStreams().size(), 1);
        QSignalSpy available(&call, &Phonecall::mediaAvailableChanged);
        Q_EMIT camera->streamChanged();
        QCOMPARE(available.count(), 1);

        // The local pointer keeps the camera alive after the removal, so it can still send signals
        // that the call must no longer hear.
        call.removeMediaStream(QStringLiteral("m0"));
        QVERIFY(call.audioOnly());
        // The removal itself announces the availability, so the spy is emptied before the check
        // for silence. The audioOnly spy is created after the removal for the same reason.
        available.clear();
        QSignalSpy audioOnlyChanged(&call, &Phonecall::audioOnlyChanged);
        Q_EMIT camera->streamChanged();
        QVERIFY(call.audioOnly());
        QCOMPARE(available.count(), 0);
        QCOMPARE(audioOnlyChanged.count(), 0);

        // Clearing drops the streams quietly, and with them their changes.
        const MediaStreamPtr screen = stream(MediaStream::SubscribeScreen, 1);
        call.addMediaStream(screen);
        // Attached after the stream was added and before the clearing, this spy covers both the
        // clearing and the later change of the dropped stream.
        QSignalSpy quiet(&call, &Phonecall::mediaAvailableChanged);
        call.clearStreams();
        Q_EMIT screen->streamChanged();
        QVERIFY(call.mediaStreams().isEmpty());
        QCOMPARE(quiet.count(), 0);
    }

    // A call in a group room is a video call while the room shows video, whatever streams the call
    // holds itself.
    void groupRoomCallFollowsTheRoomsVideo()
    {
        // Kept in a local for the whole test, because the group receives only the bare pointer.
        const auto account = data::Account::create();
        const QString groupName = QStringLiteral("groups/group-1");
        const auto group = data::Group::newShared(groupName, account.data());
        const auto bob
            = data::GroupParticipantPtr::create(data::Contact::newShared(QStringLiteral("users/bob")),
                groupName + QStringLiteral("/participants/bob"), groupName);
        group->participants()->addParticipant(bob);
        const MediaStreamPtr camera = stream(MediaStream::SubscribeCamera, 0);
        // The camera belongs to the room's participant and not to the call, so the call can only
        // learn of the video through the group.
        bob->addMediaStream(camera);
        QVERIFY(group->containsVideo());

        Phonecall call;
        // This spy has to exist before the participant is set: the switch from voice to video is
        // the first change it counts.
        QSignalSpy audioOnlyChanged(&call, &Phonecall::audioOnlyChanged);
        call.setParticipant(group);
        QVERIFY(call.isGroupCall());
        QVERIFY(!call.audioOnly());
        QCOMPARE(audioOnlyChanged.count(), 1);

        // The room announces its video with its next state.
        bob->removeMediaStream(camera);
        group->setGroupState(data::Group::STATE_ACTIVE);
        QCOMPARE(audioOnlyChanged.count(), 2);
        QVERIFY(call.audioOnly());

        // Another party: the room's changes no longer reach the call.
        call.setParticipant(contact(QStringLiteral("Bob Baker")));
        // Emptied after the change of party, so that only what the old room still sends would be
        // counted. Going from active to idle is a real change of the room's state.
        audioOnlyChanged.clear();
        group->setGroupState(data::Group::STATE_IDLE);
        QCOMPARE(audioOnlyChanged.count(), 0);
    }

    void destructionFinishesAnUnfinishedCall()
    {
        auto* call = new Phonecall;
        // The spy outlives the call. finished must be sent during destruction, and the recorded
        // entry can still be read afterwards.
        QSignalSpy finished(call, &Phonecall::finished);
        delete call;
        QCOMPARE(finished.count(), 1);

        auto* ended = new Phonecall;
        QSignalSpy endedFinished(ended, &Phonecall::finished);
        // A call that has already finished must not report it again from its destructor, so the
        // count stays at 1.
        ended->markFinished(false);
        delete ended;
        QCOMPARE(endedFinished.count(), 1);
    }
};

// Runs with a core application only: no display is needed, yet there is an event loop for the
// waiting tests. The moc include after it is required because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestPhonecall)
#include "tst_phonecall.moc"
