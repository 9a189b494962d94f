#pragma once

// What the schema tests share: the files they load and the type text of a field.

#include "api.pb.h"
#include "base.pb.h"
#include "legacy.pb.h"
#include "pair.pb.h"
#include "push.pb.h"
#include "restapi.pb.h"
#include "sip.pb.h"

#include <QString>

#include <google/protobuf/descriptor.h>

// Touches one message of the legacy schema and of each small schema around the envelope, so that
// the linker keeps their generated code and the generated pool knows the files.
inline bool linkEnvelopeSchemas()
{
    const google::protobuf::Descriptor* const anchors[] = {
        qv::proto::legacy::UserInfo::descriptor(),
        qv::proto::base::Failure::descriptor(),
        qv::proto::api::ApiError::descriptor(),
        qv::proto::sip::SipMessage::descriptor(),
        qv::proto::pair::PairResponse::descriptor(),
        qv::proto::push::PushMessage::descriptor(),
        qv::proto::restapi::POSTResponse::descriptor(),
    };
    for (const auto* anchor : anchors) {
        if (!anchor)
            return false;
    }
    return true;
}

// "string", "uint64", ... for scalars; the full type name for messages and enums.
inline QString typeName(const google::protobuf::FieldDescriptor* field)
{
    if (field->message_type())
        return QString::fromStdString(field->message_type()->full_name());
    if (field->enum_type())
        return QString::fromStdString(field->enum_type()->full_name());
    return QString::fromLatin1(google::protobuf::FieldDescriptor::TypeName(field->type()));
}
