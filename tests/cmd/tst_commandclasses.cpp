/*
 * Checks, for one default-constructed object per command class, that the class reports the right
 * module and tag and that it either writes itself into a ClientMessage or refuses to. The data
 * method fills a table whose row name is also the expected "module::tag" text, next to a factory
 * function and a flag for sendable classes. The test method runs once per row, builds the command
 * through the factory and compares what it reports with the row name. It then calls
 * writeEnvelope() and holds the return value, the selected member and the error text against the
 * same flag.
 */
#include "cmd/base/CallerIdUpdate.h"
#include "cmd/base/ChannelEvent.h"
#include "cmd/base/Dial.h"
#include "cmd/base/Failure.h"
#include "cmd/base/Hangup.h"
#include "cmd/base/Identity.h"
#include "cmd/base/OutboundRule.h"
#include "cmd/base/OutboundRuleList.h"
#include "cmd/base/Pickup.h"
#include "cmd/base/PickupEvent.h"
#include "cmd/base/Role.h"
#include "cmd/base/RoleList.h"
#include "cmd/base/Roletype.h"
#include "cmd/base/RoletypeList.h"
#include "cmd/base/Success.h"
#include "cmd/base/SystemConfiguration.h"
#include "cmd/base/Transfer.h"
#include "cmd/datev/SetDatevData.h"
#include "cmd/event/AddSubscription.h"
#include "cmd/event/AttributeFilter.h"
#include "cmd/event/Subscription.h"
#include "cmd/event/SubscriptionList.h"
#include "cmd/faxserver/CancelJob.h"
#include "cmd/faxserver/Faxdevice.h"
#include "cmd/faxserver/NewJobInfo.h"
#include "cmd/faxserver/RequestJobInfo.h"
#include "cmd/journal/FindByIdentity.h"
#include "cmd/journal/FindOwn.h"
#include "cmd/journal/JournalEntry.h"
#include "cmd/journal/JournalList.h"
#include "cmd/location/DeviceEntry.h"
#include "cmd/location/Find.h"
#include "cmd/location/Location.h"
#include "cmd/location/LocationList.h"
#include "cmd/location/LogoutUser.h"
#include "cmd/location/SetLocation.h"
#include "cmd/mobile/PrepareDial.h"
#include "cmd/mobile/PushInfo.h"
#include "cmd/mobile/ReadyToDial.h"
#include "cmd/mobile/StartPairing.h"
#include "cmd/mobile/StartPairingResponse.h"
#include "cmd/mobile/Unpair.h"
#include "cmd/monitor/AudioFile.h"
#include "cmd/monitor/FindRecord.h"
#include "cmd/monitor/InitTransfer.h"
#include "cmd/monitor/Record.h"
#include "cmd/monitor/RecordEntry.h"
#include "cmd/monitor/RecordEvent.h"
#include "cmd/monitor/Start.h"
#include "cmd/monitor/Stop.h"
#include "cmd/phone/Conference.h"
#include "cmd/phone/Dtmf.h"
#include "cmd/phone/Hold.h"
#include "cmd/phone/Offhook.h"
#include "cmd/phone/Phonedevice.h"
#include "cmd/phone/Register.h"
#include "cmd/phone/Transfer.h"
#include "cmd/phonebook/CopyPhonebookEntry.h"
#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/FindPhonebookEntry.h"
#include "cmd/phonebook/MovePhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntryForPhonecall.h"
#include "cmd/phonebook/PhonebookList.h"
#include "cmd/phonecall/FindChain.h"
#include "cmd/phonecall/PhonecallRecord.h"
#include "cmd/phonecall/PhonecallRecordList.h"
#include "cmd/queue/AgentLogin.h"
#include "cmd/queue/AgentLogout.h"
#include "cmd/queue/AgentPause.h"
#include "cmd/queue/AgentUnpause.h"
#include "cmd/queue/FindQueueState.h"
#include "cmd/queue/QueueCallEntry.h"
#include "cmd/queue/QueueCallEntryList.h"
#include "cmd/queue/QueueMemberState.h"
#include "cmd/queue/QueueMemberStates.h"
#include "cmd/queue/QueuePauseReason.h"
#include "cmd/queue/QueuePauseReasonList.h"
#include "cmd/queue/QueueState.h"
#include "cmd/redirect/ModifyOwn.h"
#include "cmd/redirect/RedirectEntry.h"
#include "cmd/router/FindAllLabels.h"
#include "cmd/router/Label.h"
#include "cmd/router/LabelList.h"
#include "cmd/router/Skill.h"
#include "cmd/router/SkillList.h"
#include "cmd/voicemailbox/Find.h"
#include "cmd/voicemailbox/InitTransfer.h"
#include "cmd/voicemailbox/Move.h"
#include "cmd/voicemailbox/VoicemailEntry.h"
#include "cmd/voicemailbox/Voicemailbox.h"
#include "cmd/xmppuser/CsProxy.h"
#include "cmd/xmppuser/UserEntry.h"
#include "cmd/xmppuser/UserInfo.h"
#include "message.pb.h"

#include <QTest>

#include <functional>

using qv::proto::message::ClientMessage;

namespace {

using Maker = std::function<CommandPtr()>;

// Turns a class into a parameterless factory, so that rows for unrelated types fit into one column
// of type Maker. T must be default-constructible, and CommandPtr must accept a T*; a class that
// fails either condition stops the build at its row instead of failing at run time.
template<typename T>
Maker make()
{
    // The object is created when the returned function is called, not when the table is filled. A
    // constructor that crashes or logs therefore does so inside the run of its own row, where the
    // row name tells which class it was.
    return [] { return CommandPtr(new T); };
}

} // namespace

// Lets a test data column hold a std::function. The macro specialises a Qt template, so it has to
// stand at global scope, after the unnamed namespace that declares Maker and before the first use
// in addColumn().
Q_DECLARE_METATYPE(Maker)

// Every command class of the legacy protocol: its module and tag, and whether the client can send it.
class TestCommandClasses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row name is test input as well as a label: everyClass() reads it back and compares it
    // with the module and tag of the command. A typing error in a name thus fails the row. A new
    // command class needs its include above and one row here, with the flag set to true only if
    // the class writes a member of ClientMessage.
    void everyClass_data()
    {
        // The column names must equal the variable names in the QFETCH lines of everyClass(), and
        // each row must stream its values in this order, first the factory and then the flag.
        // QTest finds a mismatch only when the test runs.
        QTest::addColumn<Maker>("make");
        QTest::addColumn<bool>("sendable");
        // The name reads as module "base", the separator "::" and tag "CallerIdUpdate". The
        // namespace qv::cmd::base matches the module here, but the test compares with the text,
        // not with the namespace.
        QTest::newRow("base::CallerIdUpdate") << make<qv::cmd::base::CallerIdUpdate>() << true;
        QTest::newRow("base::ChannelEvent") << make<qv::cmd::base::ChannelEvent>() << false;
        QTest::newRow("base::Dial") << make<qv::cmd::base::Dial>() << true;
        // Failure and Success can both be written by the client, so they carry true although a
        // server answer can also arrive as Success.
        QTest::newRow("base::Failure") << make<qv::cmd::base::Failure>() << true;
        QTest::newRow("base::Hangup") << make<qv::cmd::base::Hangup>() << true;
        QTest::newRow("base::Identity") << make<qv::cmd::base::Identity>() << false;
        QTest::newRow("base::OutboundRule") << make<qv::cmd::base::OutboundRule>() << false;
        QTest::newRow("base::OutboundRuleList") << make<qv::cmd::base::OutboundRuleList>() << false;
        QTest::newRow("base::Pickup") << make<qv::cmd::base::Pickup>() << true;
        QTest::newRow("base::PickupEvent") << make<qv::cmd::base::PickupEvent>() << false;
        QTest::newRow("base::Role") << make<qv::cmd::base::Role>() << false;
        QTest::newRow("base::RoleList") << make<qv::cmd::base::RoleList>() << false;
        QTest::newRow("base::Roletype") << make<qv::cmd::base::Roletype>() << false;
        QTest::newRow("base::RoletypeList") << make<qv::cmd::base::RoletypeList>() << false;
        QTest::newRow("base::Success") << make<qv::cmd::base::Success>() << true;
        QTest::newRow("base::SystemConfiguration") << make<qv::cmd::base::SystemConfiguration>() << false;
        // Two classes have the tag Transfer, this one and phone::Transfer. Only the module keeps
        // them apart, which is why the row name has to contain both parts.
        QTest::newRow("base::Transfer") << make<qv::cmd::base::Transfer>() << true;
        QTest::newRow("datev::SetDatevData") << make<qv::cmd::datev::SetDatevData>() << true;
        // The four classes of the event module are all refused by writeEnvelope(), even
        // AddSubscription, whose name sounds like a request. Take the flag from what the class
        // writes, not from its name.
        QTest::newRow("event::AddSubscription") << make<qv::cmd::event::AddSubscription>() << false;
        QTest::newRow("event::AttributeFilter") << make<qv::cmd::event::AttributeFilter>() << false;
        QTest::newRow("event::Subscription") << make<qv::cmd::event::Subscription>() << false;
        QTest::newRow("event::SubscriptionList") << make<qv::cmd::event::SubscriptionList>() << false;
        QTest::newRow("faxserver::CancelJob") << make<qv::cmd::faxserver::CancelJob>() << true;
        QTest::newRow("faxserver::Faxdevice") << make<qv::cmd::faxserver::Faxdevice>() << false;
        QTest::newRow("faxserver::NewJobInfo") << make<qv::cmd::faxserver::NewJobInfo>() << true;
        // Unlike CancelJob and NewJobInfo, the two sendable classes of this module, this one has
        // no member to write, so its row expects the critical message.
        QTest::newRow("faxserver::RequestJobInfo") << make<qv::cmd::faxserver::RequestJobInfo>() << false;
        QTest::newRow("journal::FindByIdentity") << make<qv::cmd::journal::FindByIdentity>() << false;
        QTest::newRow("journal::FindOwn") << make<qv::cmd::journal::FindOwn>() << false;
        QTest::newRow("journal::JournalEntry") << make<qv::cmd::journal::JournalEntry>() << false;
        QTest::newRow("journal::JournalList") << make<qv::cmd::journal::JournalList>() << false;
        QTest::newRow("location::DeviceEntry") << make<qv::cmd::location::DeviceEntry>() << false;
        // Find is the tag of three classes, in the modules location, phonebook and voicemailbox.
        // All three are sendable, and a command that reported the wrong module would be caught by
        // the name comparison.
        QTest::newRow("location::Find") << make<qv::cmd::location::Find>() << true;
        QTest::newRow("location::Location") << make<qv::cmd::location::Location>() << false;
        QTest::newRow("location::LocationList") << make<qv::cmd::location::LocationList>() << false;
        QTest::newRow("location::LogoutUser") << make<qv::cmd::location::LogoutUser>() << true;
        QTest::newRow("location::SetLocation") << make<qv::cmd::location::SetLocation>() << true;
        QTest::newRow("mobile::PrepareDial") << make<qv::cmd::mobile::PrepareDial>() << true;
        QTest::newRow("mobile::PushInfo") << make<qv::cmd::mobile::PushInfo>() << true;
        // This class travels from server to client: the factory test expects it from the
        // readyToDial member of ServerMessage. Sending it is refused, as with StartPairingResponse
        // below.
        QTest::newRow("mobile::ReadyToDial") << make<qv::cmd::mobile::ReadyToDial>() << false;
        QTest::newRow("mobile::StartPairing") << make<qv::cmd::mobile::StartPairing>() << true;
        QTest::newRow("mobile::StartPairingResponse")
            << make<qv::cmd::mobile::StartPairingResponse>() << false;
        QTest::newRow("mobile::Unpair") << make<qv::cmd::mobile::Unpair>() << true;
        QTest::newRow("monitor::AudioFile") << make<qv::cmd::monitor::AudioFile>() << false;
        QTest::newRow("monitor::FindRecord") << make<qv::cmd::monitor::FindRecord>() << true;
        QTest::newRow("monitor::InitTransfer") << make<qv::cmd::monitor::InitTransfer>() << false;
        QTest::newRow("monitor::Record") << make<qv::cmd::monitor::Record>() << false;
        QTest::newRow("monitor::RecordEntry") << make<qv::cmd::monitor::RecordEntry>() << false;
        QTest::newRow("monitor::RecordEvent") << make<qv::cmd::monitor::RecordEvent>() << false;
        QTest::newRow("monitor::Start") << make<qv::cmd::monitor::Start>() << true;
        QTest::newRow("monitor::Stop") << make<qv::cmd::monitor::Stop>() << true;
        QTest::newRow("phone::Conference") << make<qv::cmd::phone::Conference>() << true;
        QTest::newRow("phone::Dtmf") << make<qv::cmd::phone::Dtmf>() << true;
        QTest::newRow("phone::Hold") << make<qv::cmd::phone::Hold>() << true;
        QTest::newRow("phone::Offhook") << make<qv::cmd::phone::Offhook>() << true;
        QTest::newRow("phone::Phonedevice") << make<qv::cmd::phone::Phonedevice>() << false;
        // Register is refused here although most of its neighbours in the phone module are
        // sendable; the factory test expects it as a command made from a server message.
        QTest::newRow("phone::Register") << make<qv::cmd::phone::Register>() << false;
        QTest::newRow("phone::Transfer") << make<qv::cmd::phone::Transfer>() << true;
        QTest::newRow("phonebook::CopyPhonebookEntry")
            << make<qv::cmd::phonebook::CopyPhonebookEntry>() << true;
        QTest::newRow("phonebook::Find") << make<qv::cmd::phonebook::Find>() << true;
        QTest::newRow("phonebook::FindPhonebookEntry")
            << make<qv::cmd::phonebook::FindPhonebookEntry>() << true;
        QTest::newRow("phonebook::MovePhonebookEntry")
            << make<qv::cmd::phonebook::MovePhonebookEntry>() << true;
        // A single entry can be sent, while PhonebookList is the one class of this module that
        // cannot.
        QTest::newRow("phonebook::PhonebookEntry") << make<qv::cmd::phonebook::PhonebookEntry>() << true;
        QTest::newRow("phonebook::PhonebookEntryForPhonecall")
            << make<qv::cmd::phonebook::PhonebookEntryForPhonecall>() << true;
        QTest::newRow("phonebook::PhonebookList") << make<qv::cmd::phonebook::PhonebookList>() << false;
        QTest::newRow("phonecall::FindChain") << make<qv::cmd::phonecall::FindChain>() << true;
        QTest::newRow("phonecall::PhonecallRecord") << make<qv::cmd::phonecall::PhonecallRecord>() << false;
        QTest::newRow("phonecall::PhonecallRecordList")
            << make<qv::cmd::phonecall::PhonecallRecordList>() << false;
        QTest::newRow("queue::AgentLogin") << make<qv::cmd::queue::AgentLogin>() << true;
        QTest::newRow("queue::AgentLogout") << make<qv::cmd::queue::AgentLogout>() << true;
        QTest::newRow("queue::AgentPause") << make<qv::cmd::queue::AgentPause>() << true;
        QTest::newRow("queue::AgentUnpause") << make<qv::cmd::queue::AgentUnpause>() << true;
        // In the queue module only the four Agent classes are sendable. FindQueueState is refused
        // like the state and list classes that follow it.
        QTest::newRow("queue::FindQueueState") << make<qv::cmd::queue::FindQueueState>() << false;
        QTest::newRow("queue::QueueCallEntry") << make<qv::cmd::queue::QueueCallEntry>() << false;
        QTest::newRow("queue::QueueCallEntryList") << make<qv::cmd::queue::QueueCallEntryList>() << false;
        QTest::newRow("queue::QueueMemberState") << make<qv::cmd::queue::QueueMemberState>() << false;
        QTest::newRow("queue::QueueMemberStates") << make<qv::cmd::queue::QueueMemberStates>() << false;
        QTest::newRow("queue::QueuePauseReason") << make<qv::cmd::queue::QueuePauseReason>() << false;
        QTest::newRow("queue::QueuePauseReasonList") << make<qv::cmd::queue::QueuePauseReasonList>() << false;
        QTest::newRow("queue::QueueState") << make<qv::cmd::queue::QueueState>() << false;
        QTest::newRow("redirect::ModifyOwn") << make<qv::cmd::redirect::ModifyOwn>() << true;
        QTest::newRow("redirect::RedirectEntry") << make<qv::cmd::redirect::RedirectEntry>() << false;
        QTest::newRow("router::FindAllLabels") << make<qv::cmd::router::FindAllLabels>() << true;
        QTest::newRow("router::Label") << make<qv::cmd::router::Label>() << false;
        QTest::newRow("router::LabelList") << make<qv::cmd::router::LabelList>() << false;
        QTest::newRow("router::Skill") << make<qv::cmd::router::Skill>() << false;
        QTest::newRow("router::SkillList") << make<qv::cmd::router::SkillList>() << false;
        QTest::newRow("voicemailbox::Find") << make<qv::cmd::voicemailbox::Find>() << true;
        QTest::newRow("voicemailbox::InitTransfer") << make<qv::cmd::voicemailbox::InitTransfer>() << false;
        QTest::newRow("voicemailbox::Move") << make<qv::cmd::voicemailbox::Move>() << true;
        QTest::newRow("voicemailbox::VoicemailEntry")
            << make<qv::cmd::voicemailbox::VoicemailEntry>() << false;
        QTest::newRow("voicemailbox::Voicemailbox") << make<qv::cmd::voicemailbox::Voicemailbox>() << false;
        QTest::newRow("xmppuser::CsProxy") << make<qv::cmd::xmppuser::CsProxy>() << false;
        QTest::newRow("xmppuser::UserEntry") << make<qv::cmd::xmppuser::UserEntry>() << false;
        QTest::newRow("xmppuser::UserInfo") << make<qv::cmd::xmppuser::UserInfo>() << false;
    }

    // A fresh command carries the module and tag of its class and no iq id. A class with a request
    // form writes its member; any other is refused with one critical line and leaves no member.
    void everyClass()
    {
        // From here on the local variable hides the function template of the same name, so make()
        // below calls the factory stored in the row.
        QFETCH(Maker, make);
        QFETCH(bool, sendable);
        const CommandPtr cmd = make();
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // For the row "phone::Dtmf" the command has to report "phone" and "Dtmf", which are joined
        // to the same text. Since the whole string is compared, a wrong module and a wrong tag
        // both show up, and the failure output prints the two names.
        QCOMPARE(cmd->cmdModule() + QLatin1String("::") + cmd->cmdTagName(), name);
        // The iq id must be empty before anything assigns one, so that a command made locally does
        // not look like an answer to some earlier request.
        QVERIFY(cmd->iqId().isEmpty());

        ClientMessage message;
        // A value other than the default 0 makes it visible if writeEnvelope() clears or replaces
        // the id; it is checked again below for accepted and refused commands alike.
        message.set_id(3);
        QString error;
        if (!sendable) {
            // For base::Role the text ends in "base::Role", quotation marks included. QTest
            // compares the message literally, so a change to its wording in the command code has
            // to be repeated here.
            const QString expected
                = QStringLiteral("legacy proto conversion not implemented for \"%1\"").arg(name);
            // The expectation must be registered before writeEnvelope() logs the message. It also
            // works as a check: QTest fails the row if an announced message does not arrive, so a
            // refusal without the log line is noticed.
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(expected));
        }
        QCOMPARE(cmd->writeEnvelope(message, &error), sendable);
        // MSG_NOT_SET means that no member of the oneof is selected. A refused command must leave
        // the envelope like that, so that a caller cannot send a half-filled request by mistake.
        QCOMPARE(message.msg_case() != ClientMessage::MSG_NOT_SET, sendable);
        QCOMPARE(message.id(), quint64(3));
        // The error text and the return value have to agree: a sendable class leaves the string
        // empty, and a refused one puts some text into it. The wording is not compared here, only
        // whether there is any.
        QCOMPARE(error.isEmpty(), sendable);
    }
};

// Runs the test with a QCoreApplication, so no display is needed. The moc include after it is
// required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCommandClasses)
#include "tst_commandclasses.moc"
