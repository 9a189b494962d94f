#pragma once

#include <QString>

#include <google/protobuf/descriptor.h>

// "string", "uint64", ... for scalars; the full type name for messages and enums.
inline QString typeName(const google::protobuf::FieldDescriptor* field)
{
    if (field->message_type())
        return QString::fromStdString(field->message_type()->full_name());
    if (field->enum_type())
        return QString::fromStdString(field->enum_type()->full_name());
    return QString::fromLatin1(google::protobuf::FieldDescriptor::TypeName(field->type()));
}
