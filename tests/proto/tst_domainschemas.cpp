// Field numbers, types and enum values of the domain schema files, checked through the generated
// descriptors, and the wire form of the messages whose encoding peers depend on.

#include "SchemaSupport.h"
#include "adapter.pb.h"
#include "asset.pb.h"
#include "call.pb.h"
#include "chat.pb.h"
#include "contact.pb.h"
#include "datev.pb.h"
#include "device.pb.h"
#include "guest.pb.h"
#include "http.pb.h"
#include "logging.pb.h"
#include "profile.pb.h"
#include "rtc.pb.h"
#include "team.pb.h"
#include "telephony.pb.h"
#include "vidora.pb.h"
#include "whatsapp.pb.h"
#include "yealink.pb.h"

#include <QByteArray>
#include <QTest>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <memory>
#include <string>

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

namespace {

// Touches one message of every file, so that the linker keeps each file's generated code and the
// generated pool knows all of them.
void registerSchemaFiles()
{
    // A name lookup in the generated pool finds only files whose generated code was linked in. A
    // schema file that is added to the tables below therefore needs an anchor here or in
    // linkEnvelopeSchemas(), or its rows fail with a null descriptor.
    const Descriptor* const anchors[] = {
        qv::proto::adapter::LogMessage::descriptor(),
        qv::proto::asset::FileAsset::descriptor(),
        qv::proto::call::JournalEntry::descriptor(),
        qv::proto::chat::Group::descriptor(),
        qv::proto::contact::Contact::descriptor(),
        qv::proto::datev::UploadSddPhonebookRequest::descriptor(),
        qv::proto::device::SetPreferredDeviceRequest::descriptor(),
        qv::proto::guest::GuestMessage::descriptor(),
        qv::proto::http::Request::descriptor(),
        qv::proto::logging::LogMessage::descriptor(),
        qv::proto::profile::Profile::descriptor(),
        qv::proto::rtc::Media::descriptor(),
        qv::proto::team::Queue::descriptor(),
        qv::proto::telephony::BlfSet::descriptor(),
        qv::proto::webrtcview::ClientToVidora::descriptor(),
        qv::proto::whatsapp::WhatsappEntry::descriptor(),
        qv::proto::yealink::ClientToYealink::descriptor(),
    };
    // QVERIFY leaves only this function when it fails, but the failure is still counted against
    // initTestCase(), and Qt Test then skips the test functions. The macro returns without a
    // value, which is why this helper returns void.
    for (const Descriptor* anchor : anchors)
        QVERIFY(anchor);
    QVERIFY(linkEnvelopeSchemas());
}

// Takes the full name with package and enclosing messages, joined by dots, as in
// qv.proto.call.AiConversationRecord.Result. An unknown name gives null, so each caller checks the
// result before using it. The descriptor belongs to the pool and must not be deleted.
const Descriptor* findMessage(const QString& fullName)
{
    return DescriptorPool::generated_pool()->FindMessageTypeByName(fullName.toStdString());
}

// Adds one row for fields(). The values must follow the order and the exact types of the columns
// set up in fields_data(), since Qt Test matches them by position and stops on a wrong type. The
// row is named "message.field", so a failure points at the schema entry. An empty oneof means that
// the field stands outside any oneof.
void addField(const char* message, const char* name, int number, const char* type, const char* oneof = "",
    bool repeated = false)
{
    QTest::addRow("%s.%s", message, name)
        << QString::fromLatin1(message) << QString::fromLatin1(name) << number << QString::fromLatin1(type)
        << QString::fromLatin1(oneof) << repeated;
}

// Passes an empty oneof because protobuf does not allow a repeated field inside one.
void addRepeated(const char* message, const char* name, int number, const char* type)
{
    addField(message, name, number, type, "", true);
}

} // namespace

// Each test function is paired with one of the same name ending in _data, which fills its table;
// Qt Test then runs the test once per row. The descriptor tests pin the schema as declared, while
// wireForm() pins the bytes that follow from it.
class TestDomainSchemas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerSchemaFiles(); }

    void filePackages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("package");
        // Each pair is file name and package. The two usually share a word, but vidora.proto
        // declares qv.proto.webrtcview, so a package cannot be derived from its file name. Each
        // file listed has an anchor in registerSchemaFiles() or linkEnvelopeSchemas().
        const char* const files[][2] = {
            { "call.proto", "qv.proto.call" },
            { "telephony.proto", "qv.proto.telephony" },
            { "team.proto", "qv.proto.team" },
            { "profile.proto", "qv.proto.profile" },
            { "device.proto", "qv.proto.device" },
            { "chat.proto", "qv.proto.chat" },
            { "asset.proto", "qv.proto.asset" },
            { "contact.proto", "qv.proto.contact" },
            { "rtc.proto", "qv.proto.rtc" },
            { "whatsapp.proto", "qv.proto.whatsapp" },
            { "vidora.proto", "qv.proto.webrtcview" },
            { "yealink.proto", "qv.proto.yealink" },
            { "adapter.proto", "qv.proto.adapter" },
            { "datev.proto", "qv.proto.datev" },
            { "http.proto", "qv.proto.http" },
            { "logging.proto", "qv.proto.logging" },
            { "guest.proto", "qv.proto.guest" },
            { "legacy.proto", "qv.proto.legacy" },
            { "base.proto", "qv.proto.base" },
            { "api.proto", "qv.proto.api" },
            { "sip.proto", "qv.proto.sip" },
            { "pair.proto", "qv.proto.pair" },
            { "push.proto", "qv.proto.push" },
            { "restapi.proto", "qv.proto.restapi" },
        };
        for (const auto& file : files)
            QTest::newRow(file[0]) << QString::fromLatin1(file[0]) << QString::fromLatin1(file[1]);
    }

    // Every file is proto3: a scalar at its default stays off the wire.
    void filePackages()
    {
        QFETCH(QString, file);
        QFETCH(QString, package);
        // The file is looked up by the path it was compiled under. These are bare names, so the
        // schemas have to be compiled relative to their own folder.
        const FileDescriptor* descriptor
            = DescriptorPool::generated_pool()->FindFileByName(file.toStdString());
        QVERIFY2(descriptor, qPrintable(file));
        QCOMPARE(QString::fromStdString(descriptor->package()), package);
        // The bytes expected in wireForm() rest on this: under proto2 rules a field set explicitly
        // to false or 0 would be written.
        QCOMPARE(descriptor->syntax(), FileDescriptor::SYNTAX_PROTO3);
    }

    void fields_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("oneof");
        QTest::addColumn<bool>("repeated");

        // call.proto
        addField("qv.proto.call.JournalEntry", "inbound", 1, "bool");
        // Field names are looked up letter for letter, and the schemas mix styles, such as
        // resultDetails here and segment_index further down. A renamed field fails its row even
        // though the wire carries only the number.
        addField("qv.proto.call.JournalEntry", "duration", 2, "uint64");
        // For enums and messages alike the type column holds the full type name, so the row does
        // not say which of the two it is. The values of this enum and of ViaDetails are pinned in
        // enumValues_data().
        addField("qv.proto.call.JournalEntry", "resultDetails", 8, "qv.proto.call.ResultDetails");
        addField("qv.proto.call.JournalEntry", "viaDetails", 10, "qv.proto.call.ViaDetails");
        addField("qv.proto.call.JournalEntry", "record", 13, "string");
        addRepeated("qv.proto.call.JournalEntry", "labels", 15, "qv.proto.call.Label");
        addField("qv.proto.call.JournalEntry", "transcriptionMode", 17, "qv.proto.call.TranscriptionMode");
        addField("qv.proto.call.Label", "type", 3, "qv.proto.call.Label.Type");
        addField("qv.proto.call.Label", "value", 5, "string");
        addField("qv.proto.call.TranscriptionRecord", "segment_index", 4, "int64");
        addField("qv.proto.call.JournalAnnotation", "handled_type", 3,
            "qv.proto.call.JournalAnnotation.HandledType");
        addField("qv.proto.call.UpdateJournalAnnotationRequest", "annotation", 2,
            "qv.proto.call.JournalAnnotation");
        // The type comes from another schema file, chat.proto. Its package is part of the expected
        // text, so a message of the same name in another package would not pass.
        addField("qv.proto.call.JournalNote", "message", 2, "qv.proto.chat.TextMessage");
        addRepeated("qv.proto.call.JournalNote", "label_operations", 4, "qv.proto.call.LabelOp");
        addField("qv.proto.call.GetOutboundRoutesResponse", "active_route", 3, "string");
        addField(
            "qv.proto.call.OutboundRouteChangedEvent", "outbound_route", 1, "qv.proto.call.OutboundRoute");
        // This RedirectType belongs to the call package. The profile action further down has its
        // own nested RedirectType, and its type field has number 2 instead of 3, so the two cannot
        // be swapped.
        addField("qv.proto.call.SetRedirectNumberRequest", "type", 3, "qv.proto.call.RedirectType");
        addField("qv.proto.call.SetRedirectNumberResponse", "outcome", 2,
            "qv.proto.call.SetRedirectNumberResponse.Outcome");
        addField("qv.proto.call.GetRedirectNumberResponse", "outcome", 4,
            "qv.proto.call.GetRedirectNumberResponse.Outcome");
        addField("qv.proto.call.AiConversationRecord", "phonecall_record", 3, "string");
        // The row looks up a nested message, and its last argument names the oneof that must hold
        // the field. Moving label_op out of payload would leave the bytes the same but fail here,
        // because setting it would no longer clear the other members.
        addField(
            "qv.proto.call.AiConversationRecord.Result", "label_op", 1, "qv.proto.call.LabelOp", "payload");
        addField("qv.proto.call.SendCallQualityStatsRequest", "rtcp_duration", 3, "uint64");
        // A float takes four fixed bytes on the wire and a double eight, under a different wire
        // type. Widening one of these fields would make older peers treat it as unknown.
        addField("qv.proto.call.SendCallQualityStatsRequest", "rtcp_rtt_mean", 4, "float");
        addField("qv.proto.call.SendCallQualityStatsRequest", "tx", 10,
            "qv.proto.call.SendCallQualityStatsRequest.RtcpStats");
        addField("qv.proto.call.SendCallQualityStatsRequest", "emodel_tx_burst_ratio", 13, "float");
        addField("qv.proto.call.SendCallQualityStatsRequest.RtcpStats", "r_factor", 4, "float");

        // telephony.proto
        addField("qv.proto.telephony.ExtensionSwitch", "update_time", 3, "google.protobuf.Timestamp");
        // Here the avatar is plain bytes, while the one in Contact is a BytesValue. The encodings
        // differ: a single byte AA is 3a 01 aa in this field but 22 03 0a 01 aa in the contact,
        // because the wrapper is a message of its own.
        addField("qv.proto.telephony.ExtensionSwitch", "avatar", 7, "bytes");
        // A FieldMask is a list of field paths. With it a request can name a field whose new value
        // is the default, which proto3 itself leaves off the wire.
        addField(
            "qv.proto.telephony.UpdateExtensionSwitchRequest", "update_mask", 2, "google.protobuf.FieldMask");
        addField("qv.proto.telephony.Doorbell", "extension", 6, "string");
        addField(
            "qv.proto.telephony.BlfSet", "blfSetPermission", 2, "qv.proto.telephony.BlfSet.BlfSetPermission");
        addRepeated(
            "qv.proto.telephony.BlfSet", "keyDefinitions", 3, "qv.proto.telephony.BlfSet.KeyDefinition");
        addField("qv.proto.telephony.BlfSet.KeyDefinition", "permission", 2,
            "qv.proto.telephony.BlfSet.KeyDefinition.KeyPermission");
        // The key kinds share the oneof "definition", so setting one clears the others. The
        // permission above stands outside it and applies to whichever kind is set.
        addField("qv.proto.telephony.BlfSet.KeyDefinition", "blfKey", 4,
            "qv.proto.telephony.BlfSet.KeyDefinition.BlfKey", "definition");
        addField("qv.proto.telephony.BlfSet.KeyDefinition", "queueToggleKey", 8,
            "qv.proto.telephony.BlfSet.KeyDefinition.QueueToggleKey", "definition");
        addField("qv.proto.telephony.GetBlfSetResponse", "adminBlfSet", 1, "qv.proto.telephony.BlfSet");
        addRepeated("qv.proto.telephony.ExtensionSwitchSchedule", "scheduled_actions", 1,
            "qv.proto.telephony.ScheduledAction");
        // From number 16 on a tag needs two bytes: 16 * 8 + 0 = 128 is written as 80 01. Numbers 1
        // to 15 fit into one.
        addField("qv.proto.telephony.Schedule", "sunday", 16, "bool");

        // team.proto
        addField("qv.proto.team.QueuePauseReason", "id", 2, "int64");
        // int32 and int64 are both varints and look alike on the wire for small values. Only the
        // declared type shows the difference, and a reader using int32 would cut off a value that
        // needs more than 32 bits.
        addField("qv.proto.team.QueuePauseReason", "code", 3, "int32");
        addRepeated("qv.proto.team.GetQueuePauseReasonsResponse", "pause_reasons", 2,
            "qv.proto.team.QueuePauseReason");
        addField("qv.proto.team.QueueMemberState", "loggedin", 3, "bool");
        addField("qv.proto.team.QueueMemberState", "pause_reason", 5, "string");
        addField("qv.proto.team.QueueCallEntry", "phonecall", 1, "int64");
        addRepeated("qv.proto.team.QueueCallEntry", "labels", 6, "qv.proto.call.Label");
        addField("qv.proto.team.SubscribeQueueRequest", "subscribe_calls", 3, "bool");
        addField("qv.proto.team.UpdateQueueRequest", "update_mask", 2, "google.protobuf.FieldMask");

        // profile.proto
        addField("qv.proto.profile.ProfileInfo", "color", 3, "qv.proto.profile.ProfileInfo.StatusColor");
        // Plain scalars like this one have no presence in proto3: false and "not sent" look the
        // same to the receiver. Where the two must differ, the schemas use a wrapper type.
        addField("qv.proto.profile.ProfileInfo", "publish_icon", 4, "bool");
        addRepeated("qv.proto.profile.Profile", "triggers", 6, "qv.proto.profile.Trigger");
        addField("qv.proto.profile.Profile", "resist_triggers", 7, "bool");
        addField("qv.proto.profile.Profile", "timezone", 8, "string");
        addField("qv.proto.profile.Trigger", "microsoftInCall", 11, "qv.proto.profile.MicrosoftInCallTrigger",
            "trigger");
        addField("qv.proto.profile.WeeklyTrigger", "monday", 10, "bool");
        // The switch stands outside the oneof "action", so an action that is turned off can still
        // carry its full definition.
        addField("qv.proto.profile.Action", "enabled", 1, "bool");
        addField(
            "qv.proto.profile.Action", "queue_pause", 15, "qv.proto.profile.Action.QueuePause", "action");
        addField("qv.proto.profile.Action", "mute_group", 21, "qv.proto.profile.MuteGroup", "action");
        addField("qv.proto.profile.Action", "set_outbound_route", 23, "qv.proto.profile.SetOutboundRoute",
            "action");
        // StringValue is a message, so a receiver can tell an absent name from an empty one. A
        // plain string would merge the two. The same holds for the UInt32Value in the next row.
        addField("qv.proto.profile.Action.ChangeFollowMe", "name", 9, "google.protobuf.StringValue");
        addField("qv.proto.profile.Action.ChangeFollowMe", "delay_queue", 7, "google.protobuf.UInt32Value");
        addField("qv.proto.profile.Action.QueuePause", "reason", 2, "string");
        addField("qv.proto.profile.Action.SetRedirectNumber", "type", 2,
            "qv.proto.profile.Action.SetRedirectNumber.RedirectType");
        addRepeated("qv.proto.profile.FullProfileListEvent", "entries", 1,
            "qv.proto.profile.FullProfileListEvent.ProfileListEntry");

        // device.proto
        addField("qv.proto.device.SetPreferredDeviceRequest", "name", 1, "string");

        // chat.proto
        addField("qv.proto.chat.TextMessage", "message", 3, "string");
        addField("qv.proto.chat.SendMessageRequest", "textMessage", 2, "qv.proto.chat.TextMessage");
        addField("qv.proto.chat.Group", "description", 5, "string");
        // A plain uint32 in the group, but a UInt32Value in GroupContact further down: 0 and "not
        // given" are the same here and distinct there.
        addField("qv.proto.chat.Group", "limit", 9, "uint32");
        addField("qv.proto.chat.Group", "type", 10, "qv.proto.chat.Group.Type");
        addField("qv.proto.chat.Group", "lifetime", 12, "qv.proto.chat.Group.GroupLifetime");
        addField("qv.proto.chat.Participant", "contact", 4, "string");
        // The field is an enum and not a bool. NOT_MUTED has the value 1, so it goes onto the wire
        // and stays distinct from the unset value 0; wireForm_data() has a row for exactly that.
        addField("qv.proto.chat.Participant", "muted", 6, "qv.proto.chat.Participant.Muted");
        addField("qv.proto.chat.Participant", "muted_until", 7, "google.protobuf.Timestamp");
        addField("qv.proto.chat.Participant", "pin", 9, "string");
        addRepeated("qv.proto.chat.GetGroupResponse", "participants", 2, "qv.proto.chat.Participant");
        addField("qv.proto.chat.GetGroupResponse", "num_media_streams", 7, "uint32");
        addField("qv.proto.chat.UpdateParticipantRequest", "update_mask", 2, "google.protobuf.FieldMask");
        addField("qv.proto.chat.CreateReactionRequest", "remove", 3, "bool");
        addField("qv.proto.chat.CreateReactionResponse", "text", 2, "string");

        // asset.proto
        addField("qv.proto.asset.FileAsset", "size", 3, "int64");
        // preview and thumbnail are both bytes. If their numbers 6 and 8 were exchanged, messages
        // would still parse and only the pictures would be mixed up, so nothing but a check of the
        // numbers would notice.
        addField("qv.proto.asset.FileAsset", "preview", 6, "bytes");
        addField("qv.proto.asset.FileAsset", "thumbnail", 8, "bytes");
        addField("qv.proto.asset.FileAssetDeleted", "deleted_asset", 1, "string");
        addField("qv.proto.asset.CreateAssetRequest", "fileAsset", 2, "qv.proto.asset.FileAsset");
        addField("qv.proto.asset.GetAssetResponse", "url", 1, "string");
        addField("qv.proto.asset.ForwardAssetRequest", "destination", 2, "string");

        // contact.proto
        addField("qv.proto.contact.Contact", "display_name", 2, "google.protobuf.StringValue");
        addField("qv.proto.contact.Contact", "avatar", 4, "google.protobuf.BytesValue");
        // The kinds of contact are members of the oneof "item", so a contact is one kind at a
        // time. Each kind has a nested message of its own for the fields that only it needs.
        addField(
            "qv.proto.contact.Contact", "userContact", 11, "qv.proto.contact.Contact.UserContact", "item");
        addField("qv.proto.contact.Contact", "aiAgentContact", 19, "qv.proto.contact.Contact.AiAgentContact",
            "item");
        addField("qv.proto.contact.Contact.UserContact", "username", 10, "google.protobuf.StringValue");
        addField("qv.proto.contact.Contact.UserContact", "profile_info", 12, "qv.proto.profile.ProfileInfo");
        // A BoolValue gives three states: absent, false and true. With a plain bool, "may not open
        // the door" and "not stated" would be the same.
        addField("qv.proto.contact.Contact.DoorbellContact", "can_open_door", 4, "google.protobuf.BoolValue");
        // The enum is borrowed from chat.proto instead of being declared again, so a new group
        // type in the chat schema applies to contacts as well.
        addField("qv.proto.contact.Contact.GroupContact", "type", 1, "qv.proto.chat.Group.Type");
        addField("qv.proto.contact.Contact.GroupContact", "limit", 5, "google.protobuf.UInt32Value");
        addField("qv.proto.contact.Contact.GroupContact", "state", 8, "qv.proto.contact.GroupState");
        addField("qv.proto.contact.DeletedContact", "deletedDoorbellContact", 7,
            "qv.proto.contact.DeletedContact.DeletedDoorbellContact", "item");
        addField("qv.proto.contact.ContactItem", "contact", 2, "string");
        addRepeated("qv.proto.contact.ContactList", "contactFolders", 3, "qv.proto.contact.ContactFolder");
        // The rows need not follow the order of the numbers; each one is checked by itself.
        addRepeated("qv.proto.contact.ContactsChangedEvent", "newly_online_contacts", 3, "string");
        addField("qv.proto.contact.ContactsChangedEvent", "event_time", 2, "google.protobuf.Timestamp");
        addField(
            "qv.proto.contact.ContactListEvent", "listChanged", 4, "qv.proto.contact.ContactList", "event");
        addField(
            "qv.proto.contact.UpdateUserContactRequest", "status_text", 3, "google.protobuf.StringValue");
        addField("qv.proto.contact.UpdateUserContactRequest", "profile", 5, "google.protobuf.StringValue");
        addField("qv.proto.contact.SubscribeContactChangedRequest", "send_changes_since", 2,
            "google.protobuf.Timestamp");

        // rtc.proto
        addField("qv.proto.rtc.Media", "connected", 5, "bool");
        // All media kinds sit in the oneof "type", while connected above is common to them. An
        // AsteriskAudio therefore excludes a PublishAudio in the same Media.
        addField("qv.proto.rtc.Media", "asteriskAudio", 11, "qv.proto.rtc.Media.AsteriskAudio", "type");
        addField("qv.proto.rtc.Media", "publishAudio", 12, "qv.proto.rtc.Media.PublishAudio", "type");
        addField("qv.proto.rtc.Media.AsteriskAudio", "phonecall_id", 3, "uint32");
        // The index is text and not a number. As a string, index "0" is written like any other
        // value, whereas an integer 0 would be left out; see the matching row in wireForm_data().
        addField("qv.proto.rtc.IceCandidate", "sdp_mline_index", 3, "string");
        addField("qv.proto.rtc.IceServer", "credential", 3, "google.protobuf.StringValue");
        addRepeated("qv.proto.rtc.CreateMediaResponse", "iceServers", 2, "qv.proto.rtc.IceServer");
        addRepeated("qv.proto.rtc.MediaDisconnectedEvent", "names", 1, "string");
        addField("qv.proto.rtc.SelectSubstreamEvent", "substream_id", 2, "qv.proto.rtc.SimulcastSubstreamId");
        // int32 and sint32 share a wire type but encode differently: a sint32 writer sends 1 as
        // 02, which an int32 reader takes for 2. Such a change would raise no parse error, only
        // wrong values.
        addField("qv.proto.rtc.SlowlinkEvent", "lost", 3, "int32");

        // whatsapp.proto
        addField("qv.proto.whatsapp.WhatsappEntry", "text_message", 8, "qv.proto.chat.TextMessage", "msg");
        addField("qv.proto.whatsapp.WhatsappEntry", "file_asset", 10, "qv.proto.asset.FileAsset", "msg");
        addField("qv.proto.whatsapp.WhatsappEntry", "error_status_message", 13,
            "qv.proto.whatsapp.ErrorStatusMessage", "msg");
        addField("qv.proto.whatsapp.ErrorStatusMessage", "whatsapp_code", 2, "int32");
        addRepeated(
            "qv.proto.whatsapp.Template", "placeholders", 5, "qv.proto.whatsapp.Template.Placeholder");
        addField("qv.proto.whatsapp.Template", "category", 6, "qv.proto.whatsapp.Template.TemplateCategory");
        addRepeated("qv.proto.whatsapp.SendTemplatedMessageRequest", "placeholder_values", 3,
            "qv.proto.whatsapp.TemplatePlaceholderValue");

        // vidora.proto
        addField("qv.proto.webrtcview.ClientToVidora", "id", 1, "uint64");
        // The same AnswerEvent travels both ways, under number 10 here and under 4 in
        // VidoraToClient. Each direction is a message with its own numbering, so a number must not
        // be carried over from one to the other.
        addField("qv.proto.webrtcview.ClientToVidora", "answerEvent", 10, "qv.proto.rtc.AnswerEvent", "msg");
        addField("qv.proto.webrtcview.ClientToVidora", "phoneCallInfo", 25,
            "qv.proto.webrtcview.PhoneCallInfo", "msg");
        // Number 80 gives the tag 80 * 8 + 2 = 642, written as 82 05.
        addField("qv.proto.webrtcview.ClientToVidora", "qWebChannelMessage", 80,
            "qv.proto.webrtcview.QWebChannelMessage", "msg");
        addField("qv.proto.webrtcview.VidoraToClient", "answerEvent", 4, "qv.proto.rtc.AnswerEvent", "msg");
        // This is the LogMessage of adapter.proto. The one in logging.proto shares the name but
        // has different numbers: level is 1 in the first and 2 in the second.
        addField(
            "qv.proto.webrtcview.VidoraToClient", "logmessage", 10, "qv.proto.adapter.LogMessage", "msg");
        addField("qv.proto.webrtcview.AddMedia", "publisherMedia", 2, "qv.proto.rtc.Media");
        addField("qv.proto.webrtcview.AddMedia", "avatar", 4, "google.protobuf.BytesValue");
        addField("qv.proto.webrtcview.PhoneCallInfo", "start", 3, "google.protobuf.Timestamp");
        addField("qv.proto.webrtcview.PhoneCallInfo", "videoBackground", 5, "string");

        // yealink.proto
        addField("qv.proto.yealink.YealinkToClient", "deviceID", 1, "uint32");
        // The oneof is called "message" in both yealink envelopes and "msg" in the vidora and
        // guest ones. The name is compared exactly, so a row copied between them has to be
        // adapted.
        addField("qv.proto.yealink.YealinkToClient", "device_attached", 14, "qv.proto.yealink.DeviceAttached",
            "message");
        addField("qv.proto.yealink.YealinkToClient", "flash_button_pressed", 17,
            "qv.proto.yealink.OnFlashButtonPressed", "message");
        addField("qv.proto.yealink.ClientToYealink", "set_state", 10, "qv.proto.yealink.SetState", "message");
        // Bye goes from the client to the device side and has number 16. In the other direction 16
        // is the dial message, as the "dial digits" row of wireForm_data() shows, so bytes read
        // with the wrong envelope can still parse.
        addField("qv.proto.yealink.ClientToYealink", "bye", 16, "qv.proto.yealink.Bye", "message");
        addField("qv.proto.yealink.OnMuteButtonPressed", "buttonInData", 2, "bool");
        addField("qv.proto.yealink.SetState", "bHold", 4, "bool");
        addField("qv.proto.yealink.SetCurrentTalkContact", "number", 3, "string");

        // adapter.proto
        addField("qv.proto.adapter.LogMessage", "level", 1, "qv.proto.adapter.LogMessage.LogLevel");
        addField("qv.proto.adapter.LogMessage", "threadId", 2, "string");
        addField("qv.proto.adapter.LogMessage", "time", 5, "google.protobuf.Timestamp");

        // datev.proto, http.proto, logging.proto
        addField("qv.proto.datev.UploadSddPhonebookRequest", "target_url", 1, "string");
        addField("qv.proto.datev.UploadSddPhonebookResponse", "outcome", 1,
            "qv.proto.datev.UploadSddPhonebookResponse.Outcome");
        addField("qv.proto.http.Request", "method", 2, "qv.proto.http.Request.Method");
        addRepeated("qv.proto.http.Request", "headers", 3, "qv.proto.http.Header");
        // The body is bytes and not string, because protobuf strings must be valid UTF-8 and an
        // HTTP body may hold anything.
        addField("qv.proto.http.Request", "body", 4, "bytes");
        addField("qv.proto.http.Response", "status", 1, "int32");
        addField("qv.proto.http.Response", "statusText", 2, "string");
        addField("qv.proto.logging.LogMessage", "timestamp", 1, "google.protobuf.Timestamp");
        addField("qv.proto.logging.LogMessage", "level", 2, "qv.proto.logging.LogMessage.LogLevel");
        addField("qv.proto.logging.LogMessage", "category", 4, "string");
        addField("qv.proto.logging.LogMessage", "message", 5, "string");
        addRepeated("qv.proto.logging.LogMessagesEvent", "messages", 1, "qv.proto.logging.LogMessage");

        // guest.proto
        addField("qv.proto.guest.GuestMessage", "id", 1, "int64");
        addField("qv.proto.guest.GuestMessage", "selectSubStreamEvent", 9,
            "qv.proto.rtc.SelectSubstreamEvent", "msg");
        // The request type comes from the event package, which has no row in filePackages_data().
        // Its name is still checked here, through the type of this field.
        addField(
            "qv.proto.guest.GuestMessage", "getEventsRequest", 40, "qv.proto.event.GetEventsRequest", "msg");
        addField("qv.proto.guest.GuestMessage", "ping", 70, "qv.proto.base.Ping", "msg");
        addField("qv.proto.guest.ServerMessage", "typingEvent", 32, "qv.proto.chat.TypingEvent", "msg");
        addField("qv.proto.guest.ServerMessage", "contactsChangedEvent", 50,
            "qv.proto.contact.ContactsChangedEvent", "msg");
        // Number 70 is the ping in GuestMessage and the API error in ServerMessage. They do not
        // clash, since the two envelopes are separate messages.
        addField("qv.proto.guest.ServerMessage", "apiError", 70, "qv.proto.api.ApiError", "msg");
        addField("qv.proto.guest.GuestJoinResponse", "participant", 3, "qv.proto.chat.Participant");
        addField("qv.proto.guest.GroupInfoEvent", "groupExternalNumber", 5, "string");
    }

    void fields()
    {
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(int, number);
        QFETCH(QString, type);
        QFETCH(QString, oneof);
        QFETCH(bool, repeated);

        const Descriptor* descriptor = findMessage(message);
        QVERIFY2(descriptor, qPrintable(message));
        const FieldDescriptor* fieldDescriptor = descriptor->FindFieldByName(field.toStdString());
        // Both lookups return null for an unknown name. QVERIFY2 leaves the function at that point
        // and prints the name, so the checks below never work on a null descriptor.
        QVERIFY2(fieldDescriptor, qPrintable(field));
        QCOMPARE(fieldDescriptor->number(), number);
        // typeName() gives the protobuf spelling for scalars, such as "uint64", and the full name
        // for messages and enums. That is the form the type column uses.
        QCOMPARE(typeName(fieldDescriptor), type);
        QCOMPARE(fieldDescriptor->is_repeated(), repeated);
        // proto3 places a field marked "optional" in a hidden oneof of its own. The "real" variant
        // skips those, so such a field counts as standing outside any oneof.
        const auto* containingOneof = fieldDescriptor->real_containing_oneof();
        // A null QString equals an empty one in Qt, so a field without a oneof matches the "" of
        // its row.
        QCOMPARE(containingOneof ? QString::fromStdString(containingOneof->name()) : QString(), oneof);
    }

    void unusedNumbers_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("number");
        // Most gaps can be read off the rows above: 14 lies between record (13) and labels (15),
        // and 5 and 6 lie between update_time (3) and avatar (7). Giving such a number to a new
        // field would make peers that still use it for something else misread each other.
        QTest::newRow("journal entry 14") << "qv.proto.call.JournalEntry" << 14;
        QTest::newRow("annotation request 1") << "qv.proto.call.UpdateJournalAnnotationRequest" << 1;
        QTest::newRow("extension switch 5") << "qv.proto.telephony.ExtensionSwitch" << 5;
        QTest::newRow("extension switch 6") << "qv.proto.telephony.ExtensionSwitch" << 6;
        QTest::newRow("pause reason 1") << "qv.proto.team.QueuePauseReason" << 1;
        QTest::newRow("profile 3") << "qv.proto.profile.Profile" << 3;
        QTest::newRow("follow-me 8") << "qv.proto.profile.Action.ChangeFollowMe" << 8;
        QTest::newRow("group 4") << "qv.proto.chat.Group" << 4;
        QTest::newRow("participant 2") << "qv.proto.chat.Participant" << 2;
        QTest::newRow("contact item 1") << "qv.proto.contact.ContactItem" << 1;
        QTest::newRow("ice candidate 1") << "qv.proto.rtc.IceCandidate" << 1;
        QTest::newRow("log message 3") << "qv.proto.logging.LogMessage" << 3;
        QTest::newRow("yealink to client 11") << "qv.proto.yealink.YealinkToClient" << 11;
        // The gaps belong to one direction each. Number 12 is free from the client to the device
        // side, but in the other direction it is the mute button, as the tag 62 in wireForm_data()
        // shows.
        QTest::newRow("client to yealink 12") << "qv.proto.yealink.ClientToYealink" << 12;
    }

    // Numbers the schema leaves out stay free; a value sent under one is an unknown field.
    void unusedNumbers()
    {
        QFETCH(QString, message);
        QFETCH(int, number);
        const Descriptor* descriptor = findMessage(message);
        QVERIFY2(descriptor, qPrintable(message));
        // Passes for a number that the schema reserves as well as for one it never mentions,
        // because neither has a field descriptor.
        QVERIFY(!descriptor->FindFieldByNumber(number));
    }

    void enumValues_data()
    {
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number");
        // Works like addField() for the three columns of this table. The number has to be an int
        // and the names QString, to match the column types.
        const auto add = [](const char* enumName, const char* value, int number) {
            QTest::addRow("%s.%s", enumName, value)
                << QString::fromLatin1(enumName) << QString::fromLatin1(value) << number;
        };
        add("qv.proto.call.Result", "RESULT_BLOCKED", 4);
        add("qv.proto.call.ResultDetails", "RESULT_DETAILS_HANGUP_AIAGENT", 11);
        add("qv.proto.call.ViaDetails", "VIA_DETAILS_TRANSFERED_ATTENDED", 7);
        add("qv.proto.call.ViaDetails", "VIA_DETAILS_QUEUE_CALLER", 4);
        add("qv.proto.call.ViaDetails", "VIA_DETAILS_PICKUP", 6);
        add("qv.proto.call.RedirectType", "REDIRECT_TYPE_NOT_REACHED", 1);
        // Each response has an Outcome enum of its own, and success is not the same number
        // everywhere: 100 for the journal note, 200 for the outbound routes. Code that handles one
        // response must not compare with the value of another.
        add("qv.proto.call.CreateJournalNoteResponse.Outcome", "OUTCOME_SUCCESS", 100);
        add("qv.proto.call.GetOutboundRoutesResponse.Outcome", "OUTCOME_SUCCESS", 200);
        // A value above 127 needs more than one byte on the wire; wireForm_data() shows 404 as 94
        // 03.
        add("qv.proto.call.SetOutboundRouteResponse.Outcome", "OUTCOME_NOTFOUND", 404);
        add("qv.proto.call.GetRedirectNumberResponse.Outcome", "OUTCOME_EMPTY", 3);
        add("qv.proto.call.JournalAnnotation.HandledType", "HANDLED_ALL_BEFORE", 3);
        add("qv.proto.call.JournalNote.Symbol", "CHECK_MARK", 5);
        add("qv.proto.call.LabelOp.Type", "REMOVE", 1);
        add("qv.proto.call.SendCallQualityStatsResponse.Outcome", "OUTCOME_NOT_FOUND", 2);
        // Value names are matched letter for letter, while the wire carries only the number.
        // Respelling a name leaves peers unaffected but fails its row here, and breaks messages
        // written in text form.
        add("qv.proto.telephony.BlfSet.BlfSetPermission", "UKNOWN", 0);
        add("qv.proto.telephony.BlfSet.BlfSetPermission", "INHERIT", 2);
        add("qv.proto.telephony.BlfSet.KeyDefinition.KeyPermission", "RW", 2);
        add("qv.proto.chat.Group.GroupLifetime", "CALL_TEMPORARY", 1);
        // Because this is 1 and not 0, a participant who is expressly not muted is written to the
        // wire and differs from one whose state was never set.
        add("qv.proto.chat.Participant.Muted", "NOT_MUTED", 1);
        add("qv.proto.chat.DeleteMessageResponse.Outcome", "OUTCOME_TOO_OLD", 1);
        add("qv.proto.chat.CreateReactionResponse.Outcome", "OUTCOME_SUCCESS", 100);
        add("qv.proto.contact.ClientState", "CLIENT_WEB", 6);
        add("qv.proto.contact.PhoneState", "PHONE_CONNECTED", 4);
        add("qv.proto.contact.GroupState", "STATE_WAITING", 3);
        add("qv.proto.contact.SubscribeContactChangedResponse.Outcome", "OUTCOME_TOO_MANY_ELEMENTS", 1);
        add("qv.proto.profile.ProfileInfo.StatusIcon", "STATUS_ICON_DND_MEETING", 6);
        add("qv.proto.profile.ProfileInfo.StatusIcon", "STATUS_ICON_ANCHOR", 34);
        add("qv.proto.profile.ProfileInfo.StatusColor", "STATUS_COLOR_PURPLE", 5);
        add("qv.proto.profile.Action.ChangeFollowMe.FamilyGroup", "FAMILY_GROUP_ALL", 5);
        add("qv.proto.rtc.SimulcastSubstreamId", "HIGH", 3);
        add("qv.proto.whatsapp.ErrorStatusMessage.Outcome", "OUTCOME_MESSAGE_UNDELIEVERED", 1);
        add("qv.proto.whatsapp.Template.TemplateState", "STATE_REJECTED", 3);
        add("qv.proto.whatsapp.Template.TemplateCategory", "UTILITY", 2);
        add("qv.proto.datev.UploadSddPhonebookResponse.Outcome", "OUTCOME_NO_DATEV", 2);
        add("qv.proto.http.Request.Method", "VERB_DELETE", 4);
        // The two LogLevel enums are separate types. A level read from an adapter message has to
        // be translated by meaning and not copied by number into a logging message.
        add("qv.proto.logging.LogMessage.LogLevel", "FATAL", 4);
        add("qv.proto.adapter.LogMessage.LogLevel", "CRITICAL", 3);
    }

    void enumValues()
    {
        QFETCH(QString, enumName);
        QFETCH(QString, value);
        QFETCH(int, number);
        const EnumDescriptor* descriptor
            = DescriptorPool::generated_pool()->FindEnumTypeByName(enumName.toStdString());
        QVERIFY2(descriptor, qPrintable(enumName));
        // The search covers only the values of this enum, so the OUTCOME_SUCCESS of another
        // message cannot satisfy the row by accident.
        const auto* valueDescriptor = descriptor->FindValueByName(value.toStdString());
        QVERIFY2(valueDescriptor, qPrintable(value));
        QCOMPARE(valueDescriptor->number(), number);
    }

    void wireForm_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // The expected bytes are lower-case hex, as QByteArray::toHex() produces them. To read
        // one, take a tag as number * 8 + wire type, where 0 is a varint and 2 a value preceded by
        // its length.
        QTest::addColumn<QByteArray>("hex");
        // 08 05 is field 1 with the value 5. 52 is 10 * 8 + 2, field 10 with a length, and 00 says
        // that it is empty. The four false flags vanish, but the message around them stays, and
        // that tells the receiver to turn everything off.
        QTest::newRow("set_state all off")
            << "qv.proto.yealink.ClientToYealink"
            << "deviceID: 5 set_state { bOffHook: false bMute: false bRing: false bHold: false }"
            << QByteArray("08055200");
        // Device 0 leaves no trace, so a receiver has to read a missing id as 0. The rest is field
        // 10 with two bytes inside: 18 is field 3, bRing, and 01 is true.
        QTest::newRow("device id 0 is not written") << "qv.proto.yealink.ClientToYealink"
                                                    << "set_state { bRing: true }" << QByteArray("52021801");
        // 82 01 is the two-byte tag 16 * 8 + 2 = 130. Five bytes follow: 0a for field 1, the
        // length 3, and the digits as text.
        QTest::newRow("dial digits") << "qv.proto.yealink.YealinkToClient"
                                     << "deviceID: 1 dial { number: \"123\" }"
                                     << QByteArray("08018201050a03313233");
        QTest::newRow("button without data")
            << "qv.proto.yealink.YealinkToClient"
            << "mute_button_pressed { buttonInData: false }" << QByteArray("6200");
        // DEBUG is the zero value of its enum, so only the text is written, as field 3. A receiver
        // must take a missing level for DEBUG.
        QTest::newRow("debug level is not written") << "qv.proto.adapter.LogMessage"
                                                    << "level: DEBUG message: \"x\"" << QByteArray("1a0178");
        QTest::newRow("reaction kept")
            << "qv.proto.chat.CreateReactionRequest"
            << "name: \"e\" reaction: \"r\" remove: false" << QByteArray("0a0165120172");
        // 12 02 opens the participant with two bytes inside: 30 is field 6 (6 * 8 + 0) and 01 is
        // NOT_MUTED.
        QTest::newRow("participant not muted")
            << "qv.proto.chat.CreateParticipantRequest"
            << "participant { muted: NOT_MUTED }" << QByteArray("12023001");
        // The wrapper is present but its text is empty, giving tag 1a and length 0. Leaving the
        // field out would write no bytes at all.
        QTest::newRow("empty status text stays present") << "qv.proto.contact.UpdateUserContactRequest"
                                                         << "status_text { }" << QByteArray("1a00");
        // 08 02 is the type PRIVATE. 32 00 is field 6 as an empty wrapper: the false inside is
        // dropped, yet the field still counts as set.
        QTest::newRow("group contact wrapper false")
            << "qv.proto.contact.Contact.GroupContact"
            << "type: PRIVATE deleted { value: false }" << QByteArray("08023200");
        QTest::newRow("media line index as text") << "qv.proto.rtc.IceCandidate"
                                                  << "sdp_mline_index: \"0\"" << QByteArray("1a0130");
        // 404 is 3 * 128 + 20. The low seven bits come first with the continuation bit set, 20 +
        // 128 = 148 = 94, followed by 03.
        QTest::newRow("route not found") << "qv.proto.call.SetOutboundRouteResponse"
                                         << "outcome: OUTCOME_NOTFOUND" << QByteArray("089403");
        QTest::newRow("via details by number")
            << "qv.proto.call.JournalEntry"
            << "viaDetails: VIA_DETAILS_QUEUE_AGENT_OUTBOUND" << QByteArray("5008");
        QTest::newRow("menu key without fields") << "qv.proto.telephony.BlfSet.KeyDefinition"
                                                 << "quveraMenuKey { }" << QByteArray("2a00");
        QTest::newRow("gsm mode action") << "qv.proto.profile.Action"
                                         << "set_gsm_mode { enabled: false }" << QByteArray("6200");
        // 6a is field 13 with a length of 4, and 10 is field 2. The code 131047 is 7 * 16384 + 127
        // * 128 + 103, which gives e7 ff 07 with the lowest group first.
        QTest::newRow("whatsapp error code")
            << "qv.proto.whatsapp.WhatsappEntry"
            << "error_status_message { whatsapp_code: 131047 }" << QByteArray("6a0410e7ff07");
        QTest::newRow("http delete") << "qv.proto.http.Request"
                                     << "method: VERB_DELETE" << QByteArray("1004");
    }

    // Defaults stay off the wire, message members and oneof members stay on it even when empty.
    void wireForm()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QByteArray, hex);

        const Descriptor* descriptor = findMessage(message);
        QVERIFY2(descriptor, qPrintable(message));
        // GetPrototype() returns an instance owned by the factory; New() makes a separate one that
        // belongs to the caller, hence the unique_ptr. The message type is known only by name at
        // this point, so everything below works through the common Message interface.
        std::unique_ptr<google::protobuf::Message> built(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
        // The parse fails on a field or enum name that the schema lacks, so a wrong name in the
        // row is reported with its text and does not surface later as a puzzling difference in
        // bytes.
        QVERIFY2(
            google::protobuf::TextFormat::ParseFromString(text.toStdString(), built.get()), qPrintable(text));

        std::string bytes;
        QVERIFY(built->SerializeToString(&bytes));
        QCOMPARE(QByteArray::fromStdString(bytes).toHex(), hex);

        // The bytes are read back into a second message of the same type, made by New() on the
        // first. Comparing the texts shows that nothing was lost: flags given as false in the row
        // are printed on neither side, while empty submessages appear on both.
        std::unique_ptr<google::protobuf::Message> parsed(built->New());
        QVERIFY(parsed->ParseFromString(bytes));
        QCOMPARE(QString::fromStdString(parsed->ShortDebugString()),
            QString::fromStdString(built->ShortDebugString()));
    }
};

QTEST_GUILESS_MAIN(TestDomainSchemas)
#include "tst_domainschemas.moc"
