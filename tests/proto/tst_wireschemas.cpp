// Every field of the legacy command messages and of the small schemas around the envelope (number,
// name, type, repeated or not, oneof), every value of their enums, and the field options that peers
// see, written out by hand from the protocol's description and compared with the generated
// descriptors. A message is pinned whole: a field that the table does not list fails too. Packages
// and syntax of the files are checked with the other schema files (tst_domainschemas).

#include "SchemaSupport.h"

#include <QTest>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;

namespace {

// One row of the message table. It is an aggregate, so a row that gives only two strings keeps the
// default for the third, which means that the message has no oneof.
struct MessagePin
{
    // Looked up as it stands in the descriptor pool, and also used as the name of the test row.
    const char* message; // full name
    // For example "20 labels qv.proto.call.Label[]" pins number 20, name labels, type
    // qv.proto.call.Label, repeated. An empty string pins a message without fields. Long lists are
    // adjacent literals that the compiler joins without adding anything, so the space or the ", "
    // at a break has to be inside one of the pieces.
    const char* fields; // "number name type" joined by ", "; a type ending in "[]" is repeated
    // The test compares this name with the oneof of each field in turn, so one row cannot describe
    // a message that has fields both inside and outside a oneof.
    const char* oneof = ""; // the oneof that holds every field, if any
};

// Types without a package name a message or enum of the message's own package.
const MessagePin kMessages[] = {
    // legacy.proto, module "base"
    { "qv.proto.legacy.ChannelEvent",
        "1 busySince google.protobuf.Timestamp, 2 eventType string, 3 eventId string, 4 eventDetails string, "
        "5 phonecallId uint64, 6 chain string, 7 outbound bool, 8 internal bool, 9 userName string, "
        "10 sourceName string, 11 sourceNumber string, 12 sourcePhonebookEntryId int64, 13 device string, "
        "14 targetName string, 15 targetNumber string, 16 targetPhonebookEntryId int64, 17 fromName string, "
        "18 fromNumber string, 19 resume bool, 20 labels qv.proto.call.Label[], 21 fromResource string" },
    { "qv.proto.legacy.GetChannelEventsRequest", "" },
    { "qv.proto.legacy.GetChannelEventsResponse", "1 channel_events ChannelEvent[]" },
    { "qv.proto.legacy.Dial",
        "1 target string, 2 viasetting string, 3 prefix string, 4 device string, 5 userName string" },
    { "qv.proto.legacy.Success", "1 message string" },
    { "qv.proto.legacy.CallerIdUpdate", "1 channel string, 2 name string" },
    { "qv.proto.legacy.Hangup", "1 channel string, 2 phonecall string, 3 userName string" },
    { "qv.proto.legacy.Pickup", "1 target string, 2 device string, 3 userName string" },
    { "qv.proto.legacy.PickupEvent",
        "1 eventType string, 2 eventId string, 3 sourceName string, 4 sourceNumber string, "
        "5 sourcePhonebookEntryId int32, 6 target string, 7 targetName string, 8 targetPhonebookEntryId "
        "int32, "
        "9 queue string, 10 queueName string, 11 labelList LabelList" },
    { "qv.proto.legacy.Transfer",
        "1 channel string, 2 phonecall int64, 3 target string, 4 prefix string, 5 both bool" },
    { "qv.proto.legacy.Identity",
        "1 userId int32, 2 extension string, 3 phonebookId int32, 4 callWaiting bool, "
        "5 authMethod Identity.AuthMethod, 6 authRole string, 7 display_name string, 8 userName string, "
        "9 debug string" },
    { "qv.proto.legacy.Role", "1 id int32, 2 name string, 3 roletypeList RoletypeList" },
    { "qv.proto.legacy.RoleList", "1 roles Role[]" },
    { "qv.proto.legacy.Roletype", "1 name string" },
    { "qv.proto.legacy.RoletypeList", "1 roletypes Roletype[]" },
    { "qv.proto.legacy.OutboundRule",
        "1 id int32, 2 trunkId int32, 3 name string, 4 value string, 5 preferred bool, 6 showInClient bool" },
    { "qv.proto.legacy.OutboundRuleList", "1 outboundRules OutboundRule[]" },
    { "qv.proto.legacy.SystemConfiguration", "1 externalFqdn string, 2 groupExternalNumber string" },
    // datev, faxserver
    { "qv.proto.legacy.SetDatevData", "1 channel string, 2 callData string" },
    { "qv.proto.legacy.NewJobInfo",
        "1 id string, 2 fax string, 3 notify string, 4 tag string, 5 prefix string" },
    { "qv.proto.legacy.CancelJob", "1 id string" },
    { "qv.proto.legacy.Faxdevice", "1 email string, 2 extension string" },
    // location
    { "qv.proto.legacy.GetDynamicLocationsRequest", "" },
    { "qv.proto.legacy.LogoutUser", "" },
    { "qv.proto.legacy.RelocateUser", "1 location string" },
    { "qv.proto.legacy.SetLocation", "1 eventType string, 2 userName string, 3 locationList LocationList" },
    { "qv.proto.legacy.LocationList", "1 locations Location[]" },
    { "qv.proto.legacy.Location",
        "1 id int32, 2 name string, 3 isstatic bool, 4 username string, 5 deviceEntries DeviceEntry[]" },
    { "qv.proto.legacy.DeviceEntry",
        "1 delayinternal int32, 2 timeoutinternal int32, 3 delayexternal int32, 4 timeoutexternal int32, "
        "5 delayqueue int32, 6 timeoutqueue int32, 7 configurable bool, 8 phonedevice Phonedevice" },
    // mobile
    { "qv.proto.legacy.PrepareDial",
        "1 target string, 2 viasetting string, 3 prefix string, 4 device string" },
    { "qv.proto.legacy.PushInfo", "1 token string, 2 secret string, 3 vendor string" },
    { "qv.proto.legacy.StartPairing", "1 device string" },
    { "qv.proto.legacy.Unpair", "1 device string" },
    { "qv.proto.legacy.ReadyToDial", "1 gateway string" },
    { "qv.proto.legacy.StartPairingResponse",
        "1 jid string, 2 password string, 3 host string, 4 phoneNumber string, 5 qrcode string, "
        "6 lifetime int32" },
    // monitor
    { "qv.proto.legacy.FindRecord", "1 recordId string, 2 calldata bool" },
    { "qv.proto.legacy.Start", "1 channel string" },
    { "qv.proto.legacy.Stop", "1 channel string" },
    { "qv.proto.legacy.RecordEntry", "1 id string, 2 phonecallRecord PhonecallRecord, 3 records Record[]" },
    { "qv.proto.legacy.Record",
        "1 duration uint64, 2 ruleId string, 3 file string, 4 state string, 5 type string, "
        "6 audioFiles AudioFile[]" },
    { "qv.proto.legacy.AudioFile", "1 format string, 2 size uint64" },
    { "qv.proto.legacy.RecordEvent",
        "1 phonecallId int64, 2 eventType string, 3 eventId string, 4 ruleId int32, 5 file string, "
        "6 permission string, 7 identity string, 8 headchannel string, 9 tailchannel string" },
    // phone
    { "qv.proto.legacy.Conference", "1 device string, 2 userName string" },
    { "qv.proto.legacy.Dtmf", "1 device string, 2 userName string, 3 channel string, 4 digits string" },
    { "qv.proto.legacy.Hold", "1 device string, 2 userName string, 3 channel string" },
    { "qv.proto.legacy.Offhook", "1 device string, 2 userName string, 3 channel string" },
    { "qv.proto.legacy.PhoneTransfer", "1 device string, 2 userName string, 3 target string" },
    { "qv.proto.legacy.Register", "1 user string, 2 userAgent string, 3 peerName string" },
    { "qv.proto.legacy.Phonedevice",
        "1 id int32, 2 name string, 3 caption string, 4 type string, 5 peeruser string, 6 peerpass string, "
        "7 capabilities string[], 8 srtp bool, 9 paired bool, 10 gsmOnly bool, 11 gsmNumber string" },
    // phonebook
    { "qv.proto.legacy.CopyPhonebookEntry",
        "1 phonebookEntryId int32, 2 sourceType string, 3 sourceName string, 4 targetType string, "
        "5 targetName string" },
    { "qv.proto.legacy.FindPhonebookEntry", "1 phonebookEntryId int32" },
    { "qv.proto.legacy.GetPhonebookRequest",
        "1 query string, 2 letter string, 3 type string, 4 name string, 5 offset int32, 6 limit int32" },
    { "qv.proto.legacy.MovePhonebookEntry",
        "1 phonebookEntryId int32, 2 sourceType string, 3 sourceName string, 4 targetType string, "
        "5 targetName string" },
    { "qv.proto.legacy.PhonebookEntryForPhonecall", "1 chain string, 2 phonebookEntry PhonebookEntry" },
    { "qv.proto.legacy.PhonebookEntry",
        "1 eventType string, 2 type string, 3 id int32, 4 timestamp uint64, 5 phonebookType string, "
        "6 phonebookName string, 7 firstname string, 8 surname string, 9 phone string, 10 fax string, "
        "11 mobile string, 12 homephone string, 13 email string, 14 displayname string, 15 organisation "
        "string, "
        "16 notes string, 17 labelList LabelList, 18 eventId string" },
    { "qv.proto.legacy.PhonebookList",
        "1 offset int32, 2 limit int32, 3 total int32, 4 scroll int32, 5 phonebookEntries PhonebookEntry[]" },
    // phonecall
    { "qv.proto.legacy.FindChain", "1 chain string" },
    { "qv.proto.legacy.PhonecallRecordList", "1 phonecallRecords PhonecallRecord[]" },
    { "qv.proto.legacy.PhonecallRecord",
        "1 id int32, 2 timestamp google.protobuf.Timestamp, 3 parentId int32, 4 chain string, 5 result "
        "string, "
        "6 resultDetails string, 7 via string, 8 viaDetails string, 9 recordId string, 10 duration uint64, "
        "11 connected uint64, 12 holdDuration uint64, 13 holdCount int32, 14 srcInternal bool, "
        "15 srcUserId uint64, 16 srcUserName string, 17 srcName string, 18 srcPhonebookEntryId int32, "
        "19 srcDeviceId uint64, 20 srcDeviceName string, 21 srcLocationId uint64, 22 srcLocationName string, "
        "23 srcPrefix string, 24 srcNumber string, 25 srcExtension string, 26 dstInternal bool, "
        "27 dstUserId uint64, 28 dstUserName string, 29 dstName string, 30 dstPhonebookEntryId int32, "
        "31 dstDeviceId uint64, 32 dstDeviceName string, 33 dstLocationId uint64, 34 dstLocationName string, "
        "35 dstPrefix string, 36 dstNumber string, 37 dstExtension string, 38 data string" },
    // queue
    { "qv.proto.legacy.AgentLogin", "1 agent string, 2 queue string, 3 penalty string" },
    { "qv.proto.legacy.AgentLogout", "1 agent string, 2 queue string, 3 penalty string" },
    { "qv.proto.legacy.AgentPause", "1 agent string, 2 queue string, 3 reason string" },
    { "qv.proto.legacy.AgentUnpause", "1 agent string, 2 queue string, 3 reason string" },
    { "qv.proto.legacy.QueueMemberState",
        "1 agent string, 2 display_name string, 3 extension string, 4 queue string, 5 dynamic bool, "
        "6 loggedin bool, 7 paused bool, 8 eventType string, 9 eventId string, 10 pauseReason string, "
        "11 phonebookEntry PhonebookEntry" },
    { "qv.proto.legacy.QueueMemberStates", "1 queueMemberStates QueueMemberState[]" },
    // redirect, router
    { "qv.proto.legacy.ModifyOwn", "1 target string" },
    { "qv.proto.legacy.FindAllLabels", "" },
    { "qv.proto.legacy.LabelList", "1 labels Label[]" },
    { "qv.proto.legacy.Label",
        "1 id int32, 2 displayName string, 3 type string, 4 visible bool, 5 value string" },
    { "qv.proto.legacy.SkillList", "1 skills Skill[]" },
    { "qv.proto.legacy.Skill",
        "1 id int32, 2 displayName string, 3 type string, 4 visible bool, 5 level string" },
    // voicemailbox
    { "qv.proto.legacy.FindVoicemailbox", "1 id string, 2 mailbox string" },
    { "qv.proto.legacy.Move", "1 id string, 2 targetfolder string, 3 mailbox string" },
    { "qv.proto.legacy.VoicemailEntry", "1 id string, 2 duration string, 3 folder string" },
    { "qv.proto.legacy.Voicemailbox",
        "1 mailbox string, 2 name string, 3 tmstmp string, 4 format string, 5 email string" },
    // xmppuser
    { "qv.proto.legacy.UserInfo",
        "1 name string, 2 appliance string, 3 roleList RoleList, 4 identity Identity, 5 locationList "
        "LocationList, "
        "6 skillList SkillList, 7 faxdevice Faxdevice, 8 voicemailbox Voicemailbox, "
        "9 queueMemberStates QueueMemberStates, 10 outboundRuleList OutboundRuleList, 11 csProxy CsProxy, "
        "12 systemConfiguration SystemConfiguration, 13 features string" },
    { "qv.proto.legacy.CsProxy", "1 voipMedia string, 2 voipSip string, 3 publicAddress string" },
    { "qv.proto.legacy.ClientInfo",
        "1 os string, 2 osUser string, 3 clientVersion string, 4 application string, 5 user string, "
        "6 jid string, 7 clientIp string, 8 deviceId int32" },
    { "qv.proto.legacy.FindUsers", "" },
    { "qv.proto.legacy.UserEntryList", "1 userEntries UserEntry[]" },
    { "qv.proto.legacy.UserEntry",
        "1 userName string, 2 display_name string, 3 extension string, 4 pin string, 5 type UserEntry.Type" },
    { "qv.proto.legacy.Command",
        "1 type Command.Type, 2 from string, 3 to string, 4 module string, 5 xmlCommand string" },

    // base.proto, the two members of api.proto that the transport handles, sip.proto, pair.proto
    { "qv.proto.base.Failure", "5 message string, 6 reason Failure.Reason" },
    { "qv.proto.base.Ping", "" },
    { "qv.proto.api.ApiError", "1 outcome ApiError.Outcome, 2 retry_later int32" },
    { "qv.proto.api.ApiTokenRefreshEvent", "1 api_token string" },
    { "qv.proto.sip.SipMessage", "1 sip string" },
    { "qv.proto.pair.PairRequest", "1 device string, 2 phone_number string" },
    { "qv.proto.pair.PairResponse", "3 outcome PairResponse.Outcome" },

    // push.proto
    { "qv.proto.push.CallPush",
        "1 ringing_since google.protobuf.Timestamp, 2 gsm_fallback_time google.protobuf.Timestamp, "
        "3 ring_until google.protobuf.Timestamp, 4 phonecall_id uint64, 5 chain string, 6 internal bool, "
        "7 source_name string, 8 source_number string, 9 source_phonebook_entry_id int64, 10 from_name "
        "string, "
        "11 from_number string, 12 labels qv.proto.call.Label[]" },
    { "qv.proto.push.EventEnvelope", "1 name string, 3 source string, 4 target string" },
    { "qv.proto.push.FileAssetPush",
        "1 event_envelope EventEnvelope, 2 file_asset qv.proto.asset.FileAsset, 3 sender_display_name "
        "string, "
        "4 group_display_name string" },
    { "qv.proto.push.PushMessage",
        "1 call_push CallPush, 2 group_call_started qv.proto.rtc.GroupCallStartedEvent, "
        "3 group_call_ended qv.proto.rtc.GroupCallEndedEvent, 4 file_asset_push FileAssetPush, "
        "6 notification_event qv.proto.event.Event, 50 eventsEvent qv.proto.event.EventsEvent",
        "payload" },

    // restapi.proto
    { "qv.proto.restapi.EventSucceededResponse", "" },
    { "qv.proto.restapi.POSTRequest",
        "1 sendMessageRequest qv.proto.chat.SendMessageRequest, 2 messageSeenEvent "
        "qv.proto.chat.MessagesSeenEvent, "
        "3 getPhonebookRequest qv.proto.legacy.GetPhonebookRequest",
        "msg" },
    { "qv.proto.restapi.POSTResponse",
        "1 apiError qv.proto.api.ApiError, 2 failure qv.proto.base.Failure, "
        "3 sendMessageResponse qv.proto.chat.SendMessageResponse, 4 phonebookList "
        "qv.proto.legacy.PhonebookList, "
        "127 eventSucceededResponse EventSucceededResponse",
        "msg" },
};

// One row of the enum table, in the same style as MessagePin but with two words to an item, as an
// enum value has no type.
struct EnumPin
{
    const char* name; // full name
    // The names are the short ones, without the enum or message in front. The order of the items
    // does not matter, because each value is looked up by its name.
    const char* values; // "NAME number" joined by ", "
};

// The enums here are nested in messages, so the message name is part of the full name. Gaps in the
// numbers are pinned too: Failure.Reason goes from 1 to 3 and ApiError.Outcome from 2 to 4, and a
// value added in such a gap changes the count and fails the row.
const EnumPin kEnums[] = {
    { "qv.proto.legacy.Identity.AuthMethod",
        "AUTH_METHOD_UNKNOWN 0, AUTH_METHOD_LOCAL 1, AUTH_METHOD_PAM 2, AUTH_METHOD_EXTERN 3" },
    { "qv.proto.legacy.UserEntry.Type", "TYPE_UNKNOWN 0, TYPE_CREATE 1, TYPE_UPDATE 2, TYPE_DELETE 3" },
    { "qv.proto.legacy.Command.Type",
        "TYPE_UNSET 0, TYPE_GET 1, TYPE_SET 2, TYPE_ERROR 3, TYPE_RESULT 4, TYPE_MESSAGE 5" },
    { "qv.proto.base.Failure.Reason",
        "FAILURE_UNKNOWN 0, FAILURE_INVALID_GROUP_ID 1, FAILURE_AUTH_FAILED 3, "
        "FAILURE_PROFILE_CRUD_SERVER_ERROR 4, "
        "FAILURE_PROFILE_CRUD_PERMISSIONS 5, FAILURE_PROFILE_CRUD_USER_NOT_OWNER 6, "
        "FAILURE_PROFILE_CRUD_ACTIVE 7, "
        "FAILURE_PROFILE_TIMEZONE_INVALID 8, FAILURE_FORBIDDEN 9, FAILURE_BAD_REQUEST 10, FAILURE_NOT_FOUND "
        "11, "
        "FAILURE_UNSUPPORTED_CLIENT_VERSION 16, FAILURE_VOICEMAILBOX_ACCESS 20, "
        "FAILURE_VOICEMAILENTRY_ACCESS 21, "
        "FAILURE_PREPARE_DIAL_UNKNOWN_USER 30, FAILURE_PREPARE_DIAL_UNKNOWN_DEVICE 31, "
        "FAILURE_PREPARE_DIAL_DEVICE_NOT_PAIRED 32, FAILURE_PREPARE_DIAL_NO_GSM_NUMBER 33, "
        "FAILURE_PREPARE_DIAL_UNEXPECTED_RESPONSE 34, FAILURE_PREPARE_DIAL_MOBILE_HUB_NUMBER 35, "
        "FAILURE_PREPARE_DIAL_CALL_NOT_ESTABLISHED 36, FAILURE_START_PAIRING_UNKNOWN_DEVICE 40, "
        "FAILURE_START_PAIRING_DEVICE_NOT_ASSIGNED 41, FAILURE_START_PAIRING_CREDENTIALS 42, "
        "FAILURE_START_PAIRING_NO_EXTERNAL_IP 43, FAILURE_START_PAIRING_PERMISSION_DENIED 44, "
        "FAILURE_START_PAIRING_UNKNOWN_PROBLEM 45" },
    { "qv.proto.api.ApiError.Outcome",
        "OUTCOME_UNKNOWN 0, OUTCOME_RETRY_LATER 1, OUTCOME_REAUTHENTICATE 2, OUTCOME_CLIENT_TOO_OLD 4" },
    { "qv.proto.pair.PairResponse.Outcome",
        "OUTCOME_UNKNOWN 0, OUTCOME_SUCCESS 1, OUTCOME_DEVICE_NOT_FOUND 2, OUTCOME_FORBIDDEN 4, "
        "OUTCOME_NUMBER_IN_USE 5, OUTCOME_ERROR 6" },
};

// Cuts a pin string into its items, for the fields of a message as well as the values of an enum.
// The items keep their inner spaces, which the tests split later.
QStringList listItems(const char* list)
{
    // Without SkipEmptyParts an empty string would give a list with one empty item, and a message
    // without fields would be compared as 0 against 1. The separator is the comma with its space,
    // so a comma alone does not split.
    return QString::fromLatin1(list).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

} // namespace

// Two table-driven tests compare the pins with the descriptors, each fed by the function of the
// same name ending in _data. The other two check what the tables cannot express: reserved numbers
// and the deprecated option.
class TestWireSchemas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The generated pool knows only the message types whose generated code is linked into the
    // program, and the tests look most of them up by name. If this check fails, Qt Test runs none
    // of the test functions, so a linking problem shows once and not as a failure in each row.
    void initTestCase() { QVERIFY(linkEnvelopeSchemas()); }

    void messages_data()
    {
        // The column names and types must match the QFETCH lines of messages(), which read them
        // back by name at run time.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("oneof");
        // The strings are converted and split here, so that the test gets ready lists. One row per
        // message means that a wrong field stops only the check of its own message and the
        // remaining rows still run.
        for (const MessagePin& pin : kMessages) {
            QTest::newRow(pin.message) << QString::fromLatin1(pin.message) << listItems(pin.fields)
                                       << QString::fromLatin1(pin.oneof);
        }
    }

    // Checks one message in both directions: the count rules out fields that the pin does not
    // list, and the loop proves that each listed field exists with the right number, name, type
    // and presence.
    void messages()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, fields);
        QFETCH(QString, oneof);
        const Descriptor* descriptor
            = DescriptorPool::generated_pool()->FindMessageTypeByName(message.toStdString());
        // The lookup gives a null pointer for an unknown name, so this must come before the first
        // use of the descriptor.
        QVERIFY2(descriptor, qPrintable(message));
        // Needed to complete the short type names. In qv.proto.legacy.RoleList the type Role
        // stands for qv.proto.legacy.Role.
        const QString package = QString::fromStdString(descriptor->file()->package());
        // Together with the lookups by number below, this makes the pin complete: if all pinned
        // numbers are found and the counts agree, no field is left over. That holds as long as a
        // pin lists each number once.
        QCOMPARE(descriptor->field_count(), fields.size());
        for (const QString& pin : std::as_const(fields)) {
            const QStringList words = pin.split(u' ');
            // Guards the accesses by index that follow. It also catches a space lost where a
            // literal is broken over two lines, since the type would then stick to the name and
            // leave two words.
            QCOMPARE(words.size(), 3);
            // A word that is no number becomes 0, which is never a valid field number, so the
            // lookup below finds nothing and the row fails with the pin as its message.
            const int number = words.at(0).toInt();
            const QString& name = words.at(1);
            QString type = words.at(2);
            const bool repeated = type.endsWith(QStringLiteral("[]"));
            // Takes off the "[]" of a repeated field, so string[] is compared as string. For other
            // types chop(0) changes nothing.
            type.chop(repeated ? 2 : 0);

            // The field is looked up by number because the number is what identifies it on the
            // wire. A renamed field is then reported as a difference of names and not as missing.
            const FieldDescriptor* field = descriptor->FindFieldByNumber(number);
            QVERIFY2(field, qPrintable(pin));
            QCOMPARE(QString::fromStdString(field->name()), name);
            const QString actual = typeName(field);
            // The first comparison fits scalar types such as uint64 and names written in full such
            // as google.protobuf.Timestamp. The second fits names of the message's own package,
            // also nested ones: Identity.AuthMethod is compared as
            // qv.proto.legacy.Identity.AuthMethod.
            QVERIFY2(actual == type || actual == package + u'.' + type,
                qPrintable(pin + QStringLiteral(" is ") + actual));
            QCOMPARE(field->is_repeated(), repeated);
            // proto3 without "optional": presence only for sub-messages and oneof members.
            QCOMPARE(field->has_presence(), !repeated && (field->message_type() || !oneof.isEmpty()));
            // The "real" variant leaves out the synthetic oneof that protobuf creates for a proto3
            // field marked "optional". Such a field is caught by the presence check above instead.
            // A field outside a oneof gives a null string, which compares equal to the empty name
            // of the pin.
            const auto* containing = field->real_containing_oneof();
            QCOMPARE(containing ? QString::fromStdString(containing->name()) : QString(), oneof);
        }
    }

    void enums_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        // The full name serves as row name and as lookup key, as with the messages.
        for (const EnumPin& pin : kEnums)
            QTest::newRow(pin.name) << QString::fromLatin1(pin.name) << listItems(pin.values);
    }

    // Works like messages(): equal counts together with a successful lookup of each pinned name
    // leave no room for a value that is not listed.
    void enums()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        const EnumDescriptor* descriptor
            = DescriptorPool::generated_pool()->FindEnumTypeByName(name.toStdString());
        // An unknown enum name gives a null pointer, and the row has to stop here before the
        // descriptor is used.
        QVERIFY2(descriptor, qPrintable(name));
        QCOMPARE(descriptor->value_count(), values.size());
        for (const QString& pin : std::as_const(values)) {
            // Takes the part before the first space. The number is the rest after it, so
            // "OUTCOME_FORBIDDEN 4" gives OUTCOME_FORBIDDEN here and 4 in the last comparison.
            const QString valueName = pin.section(u' ', 0, 0);
            // Searches within this enum by the short name, so TYPE_UNKNOWN of one enum cannot be
            // mixed up with a value of another.
            const auto* value = descriptor->FindValueByName(valueName.toStdString());
            QVERIFY2(value, qPrintable(pin));
            QCOMPARE(value->number(), pin.section(u' ', 1).toInt());
        }
    }

    // The numbers that a message leaves unused are reserved, so no later field takes them.
    void reservedNumbers_data()
    {
        // A plain literal streamed into a row is stored as a QString, so it fits this column
        // without a conversion.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("numbers");
        // The fields of Dial take 1 to 5, so the reserved number is the one directly after them.
        QTest::newRow("Dial") << "qv.proto.legacy.Dial" << QList<int> { 6 };
        // Failure starts at field 5 and PairResponse at field 3. The reserved numbers are the ones
        // below, which would look free to someone who adds a field.
        QTest::newRow("Failure") << "qv.proto.base.Failure" << QList<int> { 1, 2, 3, 4 };
        QTest::newRow("PairResponse") << "qv.proto.pair.PairResponse" << QList<int> { 1, 2 };
    }

    void reservedNumbers()
    {
        QFETCH(QString, message);
        QFETCH(QList<int>, numbers);
        const Descriptor* descriptor
            = DescriptorPool::generated_pool()->FindMessageTypeByName(message.toStdString());
        // As above, an unknown message gives a null pointer that must not reach the loop.
        QVERIFY(descriptor);
        // The protobuf compiler rejects a field that uses a reserved number. Reusing a number
        // would make a peer with another schema read the new field as the old one, so dropping a
        // reservation has to fail here.
        for (const int number : std::as_const(numbers))
            QVERIFY2(descriptor->IsReservedNumber(number), qPrintable(QString::number(number)));
    }

    // The option marks a field in the schema and leaves its encoding alone, so the comparison of
    // numbers and types cannot notice when it is lost. Each deprecated field is paired with a
    // current one of the same message, which shows that the option belongs to the field and not to
    // the whole message.
    void deprecatedFields()
    {
        // These descriptors come from the generated classes and not from a lookup by name, so a
        // renamed message already fails to compile.
        const Descriptor* faxdevice = qv::proto::legacy::Faxdevice::descriptor();
        const Descriptor* newJobInfo = qv::proto::legacy::NewJobInfo::descriptor();
        QVERIFY(faxdevice->FindFieldByName("email")->options().deprecated());
        QVERIFY(!faxdevice->FindFieldByName("extension")->options().deprecated());
        QVERIFY(newJobInfo->FindFieldByName("notify")->options().deprecated());
        QVERIFY(!newJobInfo->FindFieldByName("fax")->options().deprecated());
    }
};

// Runs without an application object, as reading descriptors needs no event loop.
QTEST_APPLESS_MAIN(TestWireSchemas)
#include "tst_wireschemas.moc"
