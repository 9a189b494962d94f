#include "ChatEvents.h"

#include <QDateTime>

namespace testsupport {

namespace {

qv::proto::event::Event eventNow(const QString& source, const QString& target)
{
    qv::proto::event::Event event;
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    return event;
}

} // namespace

qv::proto::event::Event textEvent(const QString& source, const QString& target, const QString& text)
{
    qv::proto::event::Event event = eventNow(source, target);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
    return event;
}

qv::proto::event::Event fileEvent(const QString& source, const QString& target, const QString& fileName)
{
    qv::proto::event::Event event = eventNow(source, target);
    event.mutable_payload()->mutable_asset_fileasset()->set_display_name(fileName.toStdString());
    return event;
}

} // namespace testsupport
