/*
 * Fills the simulator's WhatsApp area with sample templates and conversations, and schedules two
 * more messages for later. The backlog is added at once with times counted back from the given
 * moment, while the live messages wait for the first client connection and take the time at which
 * they are sent. The photo passes through two areas: its entry goes into the conversation and its
 * bytes are served under that entry's name. Without a WhatsApp area nothing happens.
 */
#include "WhatsappDemo.h"

#include "PbxSimulator.h"
#include "areas/AssetArea.h"
#include "areas/WhatsappArea.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <memory>

namespace pbxsim {

namespace {

// Encodes in memory: the buffer writes straight into the byte array that is returned. Quality is
// Qt's scale of 0 to 100, where lower means smaller.
QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// A photo of a parcel on a doorstep, the kind a customer sends with a complaint.
QImage parcelPhoto(int width)
{
    QImage image(width, width * 3 / 4, QImage::Format_RGB32);
    image.fill(QColor(0x9e, 0x9e, 0x9e));
    QPainter painter(&image);
    // The drawing is laid out on a 320 x 240 grid and scaled to the requested width: 640 gives a
    // factor of 2 and 160 gives 0.5. The same picture therefore serves as full photo and as
    // preview.
    const qreal s = width / 320.0;
    painter.fillRect(QRectF(0, 170 * s, 320 * s, 70 * s), QColor(0x6d, 0x4c, 0x41));
    painter.fillRect(QRectF(90 * s, 90 * s, 140 * s, 100 * s), QColor(0xc8, 0x9f, 0x65));
    painter.fillRect(QRectF(150 * s, 90 * s, 20 * s, 100 * s), QColor(0xe0, 0xc0, 0x90));
    painter.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4 * s));
    painter.drawLine(QPointF(100 * s, 120 * s), QPointF(140 * s, 160 * s));
    painter.end();
    return image;
}

} // namespace

void applyWhatsappDemo(PbxSimulator& simulator, const QString& agent, const QDateTime& now)
{
    auto* area = simulator.area<WhatsappArea>();
    if (!area)
        return;
    area->setAgentName(agent);
    qv::proto::whatsapp::Template greeting;
    greeting.set_id("tpl-1");
    greeting.set_caption("Follow-up");
    // The numbers in {{1}} and {{2}} correspond to the keys of the placeholders added below, so
    // body and keys have to be changed together.
    greeting.set_body("Hello {{1}},\nthank you for your message about order {{2}}.\nWe will get back to you "
                      "within one business day.");
    greeting.set_state(qv::proto::whatsapp::Template::STATE_APPROVED);
    greeting.set_category(qv::proto::whatsapp::Template::UTILITY);
    greeting.set_language("en");
    auto* name = greeting.add_placeholders();
    name->set_key("1");
    name->set_example("Ms Berger");
    auto* order = greeting.add_placeholders();
    order->set_key("2");
    order->set_example("4711");
    qv::proto::whatsapp::Template hours;
    hours.set_id("tpl-2");
    hours.set_caption("Opening hours");
    hours.set_body("Our hotline is open Monday to Friday,\n8:00 to 18:00.");
    hours.set_state(qv::proto::whatsapp::Template::STATE_APPROVED);
    hours.set_category(qv::proto::whatsapp::Template::UTILITY);
    hours.set_language("en");
    area->setTemplates({ greeting, hours });

    // Each conversation is identified by a team and a customer's number, so these values are
    // reused unchanged in every message of it, including the live ones.
    const QString sales = QStringLiteral("queues/queue-1");
    const QString support = QStringLiteral("queues/queue-2");
    const QString anna = QStringLiteral("+4915112345678");
    const QString jonas = QStringLiteral("+4917098765432");
    const QString mia = QStringLiteral("+436641234567");
    // Entries are added conversation by conversation, not in order of time: Anna's photo from 40
    // minutes ago is added before Jonas's question from three hours ago. The final false marks a
    // message of the backlog; the live messages pass true.
    area->add(WhatsappArea::customerText(sales, anna, QStringLiteral("Anna Berger"),
                  QStringLiteral("Hi, I ordered two chairs last week (order 4711). When will they arrive?"),
                  now.addSecs(-26 * 3600)),
        false);
    area->add(WhatsappArea::agentText(sales, agent, anna,
                  QStringLiteral("Hello Anna, they leave our warehouse tomorrow."), now.addSecs(-25 * 3600)),
        false);
    // The full photo is encoded once, because both its size in the entry and the file served for
    // download must come from the same bytes.
    const QByteArray photo = jpeg(parcelPhoto(640), 85);
    const QString photoName = QStringLiteral("damaged-parcel.jpg");
    qv::proto::event::Event file
        = WhatsappArea::customerFile(sales, anna, QStringLiteral("Anna Berger"), photoName, photo.size(),
            jpeg(parcelPhoto(160), 70), QStringLiteral("The box arrived like this."), now.addSecs(-40 * 60));
    // The lines below file the photo under simulator.lastEventName(), so nothing else may be added
    // between this call and that lookup, or the photo would be tied to the wrong entry.
    area->add(file, false);
    // A download asks for the file by the name of its entry.
    if (auto* assets = simulator.area<AssetArea>())
        assets->setAsset(simulator.lastEventName(), simulator.serveFile(photo, photoName, "image/jpeg"));
    area->add(WhatsappArea::customerText(sales, jonas, QStringLiteral("Jonas Keller"),
                  QStringLiteral("Do you also deliver to Switzerland?"), now.addSecs(-3 * 3600)),
        false);
    // A reply that came too late for free text: the error links to the templates.
    qv::proto::event::Event late
        = WhatsappArea::agentText(sales, agent, jonas, QStringLiteral("Yes, we do."), now.addSecs(-2 * 3600));
    // The error sits on the agent's own entry, not on a separate message, so text and failure
    // arrive together.
    late.mutable_payload()
        ->mutable_whatsapp_whatsappentry()
        ->mutable_error_status_message()
        ->set_whatsapp_code(131047);
    area->add(late, false);
    area->add(WhatsappArea::customerText(support, mia, QStringLiteral("Mia Huber"),
                  QStringLiteral("My invoice shows the wrong address."), now.addSecs(-90 * 60)),
        false);
    // Live: a few seconds after the first client connected, once it has caught up.
    auto pushed = std::make_shared<bool>(false);
    // The simulator is also the context object, so connection and timer end with it.
    QObject::connect(&simulator, &PbxSimulator::connected, &simulator,
        [&simulator, pushed, area, sales, anna, support, mia] {
            // The flag is set and its former value tested in one step: the first connection gets
            // false and goes on, while later ones or a reconnect return here, so the live messages
            // are not sent twice.
            if (std::exchange(*pushed, true))
                return;
            // The delay is 30000 ms, that is 30 seconds after the first connection. The strings
            // are captured by value, as the locals are gone by then.
            QTimer::singleShot(30000, &simulator, [area, sales, anna, support, mia] {
                // The time is read when the timer fires; the start moment passed to
                // applyWhatsappDemo() would place these messages too early in the conversation.
                area->add(
                    WhatsappArea::customerText(sales, anna, QStringLiteral("Anna Berger"),
                        QStringLiteral("Could you send me a replacement?"), QDateTime::currentDateTimeUtc()),
                    true);
                // Without her profile name this time: the conversation keeps the name she sent before.
                area->add(WhatsappArea::customerText(support, mia, QString(),
                              QStringLiteral("It should read Hauptstrasse 5, 1010 Wien."),
                              QDateTime::currentDateTimeUtc()),
                    true);
            });
        });
}

} // namespace pbxsim
