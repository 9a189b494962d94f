#include "util/log/Redaction.h"

#include <QHash>
#include <QUrl>

#include <functional>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wrappers.pb.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace service {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

using Replace = std::function<std::string(const std::string&)>;

std::string fixed(const char* text)
{
    return text;
}

std::string textLength(const std::string& text)
{
    return "<<TEXT Length: " + std::to_string(text.size()) + ">>";
}

std::string tokenForm(const std::string& text)
{
    return redactTokenForLog(QString::fromStdString(text)).toStdString();
}

std::string urlForm(const std::string& text)
{
    return redactUrlUserInfo(QString::fromStdString(text)).toStdString();
}

struct FieldRule
{
    const char* field;
    Replace replace;
};

// Rules by the full name of the message type. A rule applies to a set, non-empty string field.
const QHash<QString, std::vector<FieldRule>>& typeRules()
{
    static const QHash<QString, std::vector<FieldRule>> rules {
        { QStringLiteral("qv.proto.user.ChangePasswordRequest"),
            { { "password", [](const std::string&) { return fixed("<<PASSWORD>>"); } } } },
        { QStringLiteral("qv.proto.user.GetPinResponse"),
            { { "pin", [](const std::string&) { return fixed("<<PIN>>"); } } } },
        { QStringLiteral("qv.proto.user.ChangePinRequest"),
            { { "pin", [](const std::string&) { return fixed("<<PIN>>"); } } } },
        { QStringLiteral("qv.proto.legacy.UserEntry"),
            { { "pin", [](const std::string&) { return fixed("<<PIN>>"); } } } },
        { QStringLiteral("qv.proto.legacy.Phonedevice"),
            { { "peeruser", [](const std::string&) { return fixed("<<PEERUSER>>"); } },
                { "peerpass", [](const std::string&) { return fixed("<<PEERPASS>>"); } } } },
        { QStringLiteral("qv.proto.legacy.StartPairingResponse"),
            { { "password", [](const std::string&) { return fixed("<<PASSWORD>>"); } } } },
        { QStringLiteral("qv.proto.legacy.PushInfo"),
            { { "token", [](const std::string&) { return fixed("<<TOKEN>>"); } },
                { "secret", [](const std::string&) { return fixed("<<SECRET>>"); } } } },
        { QStringLiteral("qv.proto.api.ApiTokenRefreshEvent"), { { "api_token", tokenForm } } },
        { QStringLiteral("qv.proto.session.BecomeSessionEvent"), { { "api_token", tokenForm } } },
        { QStringLiteral("qv.proto.auth.AuthResponseV3"), { { "api_token", tokenForm } } },
        { QStringLiteral("qv.proto.chat.TextMessage"), { { "message", textLength } } },
        { QStringLiteral("qv.proto.asset.FileAsset"), { { "description", textLength } } },
        { QStringLiteral("qv.proto.call.TranscriptionRecord"), { { "transcription", textLength } } },
        { QStringLiteral("qv.proto.telephony.Doorbell"),
            { { "image_url", urlForm }, { "video_url", urlForm } } },
        // Session descriptions carry the ICE user fragment and password.
        { QStringLiteral("qv.proto.rtc.OfferEvent"), { { "sdp", textLength } } },
        { QStringLiteral("qv.proto.rtc.AnswerEvent"), { { "sdp", textLength } } },
        { QStringLiteral("qv.proto.legacy.NewJobInfo"),
            { { "fax",
                [](const std::string& number) {
                    return maskNumberForLog(QString::fromStdString(number)).toStdString();
                } } } },
    };
    return rules;
}

void replaceString(Message& message, const FieldDescriptor* field, const Replace& replace)
{
    const Reflection* reflection = message.GetReflection();
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_STRING)
        return;
    const std::string value = reflection->GetString(message, field);
    if (value.empty())
        return;
    reflection->SetString(&message, field, replace(value));
}

// Wrapped texts (StringValue members): only a present, non-empty wrapper is touched.
void redactWrapped(Message& message, std::initializer_list<const char*> names, const Replace& replace)
{
    const Reflection* reflection = message.GetReflection();
    for (const char* name : names) {
        const FieldDescriptor* field = message.GetDescriptor()->FindFieldByName(name);
        if (!field || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || field->is_repeated()
            || !reflection->HasField(message, field))
            continue;
        Message* wrapper = reflection->MutableMessage(&message, field);
        replaceString(*wrapper, wrapper->GetDescriptor()->FindFieldByName("value"), replace);
    }
}

void applyTypeRules(Message& message)
{
    const QString typeName = QString::fromStdString(message.GetDescriptor()->full_name());
    if (typeName == QLatin1String("qv.proto.contact.Contact.DoorbellContact")) {
        redactWrapped(message, { "image_url", "video_url" }, urlForm);
        return;
    }
    // TURN credentials of a media answer.
    if (typeName == QLatin1String("qv.proto.rtc.IceServer")) {
        redactWrapped(message, { "username", "credential" },
            [](const std::string&) { return fixed("<<CREDENTIAL>>"); });
        return;
    }
    // A relayed request's credentials.
    if (typeName == QLatin1String("qv.proto.http.Header")) {
        const FieldDescriptor* key = message.GetDescriptor()->FindFieldByName("key");
        if (key
            && QString::fromStdString(message.GetReflection()->GetString(message, key))
                    .compare(QLatin1String("authorization"), Qt::CaseInsensitive)
                == 0)
            replaceString(message, message.GetDescriptor()->FindFieldByName("value"),
                [](const std::string&) { return fixed("<<AUTHORIZATION>>"); });
        return;
    }
    const auto rules = typeRules().constFind(typeName);
    if (rules == typeRules().constEnd())
        return;
    for (const FieldRule& rule : *rules)
        replaceString(message, message.GetDescriptor()->FindFieldByName(rule.field), rule.replace);
}

void redact(Message& message, int depth)
{
    // Deeper nesting than protobuf's own parser accepts cannot come from the wire.
    if (depth > 100)
        return;
    applyTypeRules(message);
    const Reflection* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                const int count = reflection->FieldSize(message, field);
                for (int i = 0; i < count; ++i)
                    redact(*reflection->MutableRepeatedMessage(&message, field, i), depth + 1);
            } else {
                redact(*reflection->MutableMessage(&message, field), depth + 1);
            }
        } else if (field->type() == FieldDescriptor::TYPE_BYTES && !field->is_repeated()) {
            const std::string value = reflection->GetString(message, field);
            if (value.size() > 10)
                reflection->SetString(
                    &message, field, "<<BYTES Length: " + std::to_string(value.size()) + ">>");
        }
    }
}

} // namespace

void redactMessageForLog(Message& message)
{
    redact(message, 0);
}

QString redactTokenForLog(const QString& token)
{
    const qsizetype dot = token.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return token;
    return QStringLiteral("REDACTED:%1.NOSIG").arg(token.left(dot));
}

QString redactUrlUserInfo(const QString& text)
{
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.userInfo().isEmpty())
        return text;
    if (!url.userName(QUrl::FullyDecoded).isEmpty())
        url.setUserName(QStringLiteral("REDACTED_USER"), QUrl::DecodedMode);
    if (!url.password(QUrl::FullyDecoded).isEmpty())
        url.setPassword(QStringLiteral("REDACTED_PW"), QUrl::DecodedMode);
    return url.toString();
}

QString maskNumberForLog(const QString& number)
{
    QString masked = number;
    int digitsLeft = 0;
    for (const QChar c : number) {
        if (c.isDigit())
            ++digitsLeft;
    }
    for (QChar& c : masked) {
        if (!c.isDigit())
            continue;
        if (digitsLeft-- > 2)
            c = QLatin1Char('*');
    }
    return masked;
}

QString maskNameForLog(const QString& name)
{
    QString masked = name;
    bool wordStart = true;
    for (QChar& c : masked) {
        if (!c.isLetterOrNumber()) {
            wordStart = true;
            continue;
        }
        if (!wordStart)
            c = QLatin1Char('*');
        wordStart = false;
    }
    return masked;
}

} // namespace service
