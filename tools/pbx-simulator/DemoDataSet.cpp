#include "DemoDataSet.h"

#include "AnnouncementFeed.h"
#include "DoorIntercom.h"
#include "GroupRoomDemo.h"
#include "PbxSimulator.h"
#include "UpdateServer.h"
#include "WhatsappDemo.h"
#include "areas/AssetArea.h"
#include "areas/BlfSetArea.h"
#include "areas/CallArea.h"
#include "areas/ChatArea.h"
#include "areas/ContactArea.h"
#include "areas/ExtensionSwitchArea.h"
#include "areas/GroupArea.h"
#include "areas/JournalArea.h"
#include "areas/LabelArea.h"
#include "areas/LocationArea.h"
#include "areas/MobileArea.h"
#include "areas/PhonebookArea.h"
#include "areas/ProfileArea.h"
#include "areas/QueueArea.h"
#include "areas/RecordingArea.h"
#include "areas/RouteArea.h"
#include "areas/VoicemailArea.h"
#include "util/ClientVersion.h"
#include "util/file/OnePagePdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pbxsim {

namespace {

// The image in the given file format.
QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// The company: a few hundred people in departments (role folders of the contact list), teams,
// chat groups, a doorbell, an extension switch and an AI agent. Everything is derived from the
// index, so every run serves the same company.
const char* const firstNames[] = { "Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hannes", "Ida",
    "Jonas", "Katrin", "Lukas", "Mia", "Noah", "Olga", "Paul", "Rosa", "Simon", "Tara", "Uwe", "Vera", "Wim",
    "Yara", "Zoe" };
const char* const lastNames[] = { "Albrecht", "Becker", "Claassen", "Dietz", "Engel", "Fischer", "Graf",
    "Hoffmann", "Imhof", "Jansen", "Keller", "Lorenz", "Maier", "Neumann", "Otto", "Peters", "Quast",
    "Richter", "Schulz", "Thiele", "Ulrich", "Vogel", "Wagner", "Zimmer" };
const char* const departments[] = { "Sales", "Support", "Engineering", "Finance", "Marketing", "Operations" };
// One status text holds markup and names an image on a host that serves nothing: the client shows it
// as typed and loads nothing.
const char* const statusTexts[] = { "", "", "", "In a meeting until 3", "On the road", "Working from home",
    "Back on Monday", "<b>Focus time</b> <img src=\"http://127.0.0.254:8/pixel.png\">" };
constexpr int kColleagues = 300;
constexpr int kFavorites[] = { 2, 3, 5, 8, 13 };

struct Colleague
{
    int id;
    QString name;
    QString extension;
    qv::proto::contact::PhoneState phone;
    qv::proto::contact::ClientState client;
    QString status;
    int department;
};

Colleague colleague(int id)
{
    const int i = id - 2;
    Colleague c;
    c.id = id;
    c.name = QStringLiteral("%1 %2").arg(
        QLatin1String(firstNames[i % 24]), QLatin1String(lastNames[(i / 24 + i * 7) % 24]));
    // Beyond the demo's own colleagues a middle initial keeps the names apart (24 by 24 by 26).
    if (i >= kColleagues)
        c.name = QStringLiteral("%1 %2. %3")
                     .arg(QLatin1String(firstNames[i % 24]), QChar(u'A' + (i / 576) % 26),
                         QLatin1String(lastNames[(i / 24 + i * 7) % 24]));
    c.extension = QString::number(100 + id);
    static const qv::proto::contact::ClientState clients[] = { qv::proto::contact::CLIENT_DESKTOP,
        qv::proto::contact::CLIENT_OFFLINE, qv::proto::contact::CLIENT_MOBILE,
        qv::proto::contact::CLIENT_ABANDONED, qv::proto::contact::CLIENT_DESKTOP,
        qv::proto::contact::CLIENT_WEB, qv::proto::contact::CLIENT_OFFLINE };
    c.client = clients[i % 7];
    static const qv::proto::contact::PhoneState phones[] = { qv::proto::contact::PHONE_AVAILABLE,
        qv::proto::contact::PHONE_CONNECTED, qv::proto::contact::PHONE_AVAILABLE,
        qv::proto::contact::PHONE_RINGING, qv::proto::contact::PHONE_AVAILABLE };
    c.phone
        = c.client == qv::proto::contact::CLIENT_OFFLINE ? qv::proto::contact::PHONE_ABSENT : phones[i % 5];
    c.status = QLatin1String(statusTexts[i % 8]);
    c.department = i % 6;
    return c;
}

// A small PNG avatar: a coloured disc with a lighter band, different per person.
QByteArray avatar(int id)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((id * 47) % 360, 140, 200));
    painter.drawEllipse(0, 0, 64, 64);
    painter.setBrush(QColor::fromHsv((id * 47) % 360, 60, 250));
    painter.drawEllipse(20, 10, 24, 24);
    painter.drawEllipse(10, 38, 44, 30);
    painter.end();
    return encoded(image, "PNG");
}

QString userName(int id)
{
    return QStringLiteral("users/user-%1").arg(id);
}

// One of the user's telephony devices at the location, with the capabilities of a controllable phone
// and, for a desk phone, key sets.
qv::proto::legacy::Phonedevice* addDevice(qv::proto::legacy::Location* location, int id, const char* name,
    const char* caption, const char* type, bool keySets = false)
{
    qv::proto::legacy::DeviceEntry* entry = location->add_deviceentries();
    // The user sets up its follow-me: it rings at once for internal and queue calls, after five
    // seconds for external ones.
    entry->set_configurable(true);
    entry->set_timeoutinternal(20);
    entry->set_delayexternal(5);
    entry->set_timeoutexternal(20);
    entry->set_timeoutqueue(20);
    qv::proto::legacy::Phonedevice* device = entry->mutable_phonedevice();
    device->set_id(id);
    device->set_name(name);
    device->set_caption(caption);
    device->set_type(type);
    for (const char* capability : { "dial", "offhook", "hold", "transfer", "conference", "dtmf" })
        device->add_capabilities(capability);
    if (keySets)
        device->add_capabilities("blfset");
    return device;
}

qv::proto::api::CreateSessionResponse sessionResponse(const QString& login, const QString& sipPassword)
{
    qv::proto::api::CreateSessionResponse response;
    qv::proto::legacy::UserInfo* user = response.mutable_user_info();
    // The PBX names the user by the login name: the client's agent commands carry it.
    user->set_name(login.toStdString());
    user->set_appliance("4711");
    qv::proto::legacy::Identity* identity = user->mutable_identity();
    identity->set_userid(1);
    identity->set_extension("101");
    identity->set_callwaiting(true);
    identity->set_authmethod(qv::proto::legacy::Identity::AUTH_METHOD_LOCAL);
    identity->set_display_name("Alice Example");
    identity->set_username(login.toStdString());
    // The user's virtual fax device: faxes go out through the PBX's fax server.
    user->mutable_faxdevice()->set_extension("190");
    // The user's own memberships of the call-centre queues (see addQueues): logged into the sales
    // team, logged out of the support hotline.
    for (const auto& [queue, loggedIn] :
        { std::pair { "Sales Team", true }, std::pair { "Support Hotline", false } }) {
        qv::proto::legacy::QueueMemberState* membership
            = user->mutable_queuememberstates()->add_queuememberstates();
        membership->set_agent(login.toStdString());
        membership->set_queue(queue);
        membership->set_dynamic(true);
        membership->set_loggedin(loggedIn);
    }
    qv::proto::legacy::Role* role = user->mutable_rolelist()->add_roles();
    role->set_id(1);
    role->set_name("Default");
    role->mutable_roletypelist()->add_roletypes()->set_name("chat.allowed");
    role->mutable_roletypelist()->add_roletypes()->set_name("profile.personal");
    qv::proto::legacy::Location* location = user->mutable_locationlist()->add_locations();
    location->set_id(1);
    location->set_name("Office");
    location->set_isstatic(true);
    location->set_username(login.toStdString());
    addDevice(location, DemoDataSet::deskPhoneId, "desk", "Desk phone", "Yealink T54W", true);
    qv::proto::legacy::Phonedevice* softphone
        = addDevice(location, DemoDataSet::softphoneId, "softphone", "Softphone", "Integrated Softphone");
    if (!sipPassword.isEmpty()) {
        softphone->set_peeruser(DemoDataSet::softphonePeerUser(login).toStdString());
        softphone->set_peerpass(sipPassword.toStdString());
    }
    // The mobile telephone reaches the user through the PBX once it is paired with the mobile application.
    // The client places no calls on it (no capabilities): the demo's own device stays the softphone.
    qv::proto::legacy::Phonedevice* mobile = location->add_deviceentries()->mutable_phonedevice();
    mobile->set_id(DemoDataSet::mobileId);
    mobile->set_name("mobile");
    mobile->set_caption("Mobile phone");
    mobile->set_type("Integrated External Phone");
    mobile->set_gsmnumber("+49 170 5550101");
    return response;
}

// The locations the user can log into besides the office, each with its own phones.
QList<qv::proto::legacy::Location> dynamicLocations()
{
    QList<qv::proto::legacy::Location> locations;
    const auto location = [&locations](int id, const char* name) {
        qv::proto::legacy::Location entry;
        entry.set_id(id);
        entry.set_name(name);
        entry.set_isstatic(false);
        locations.append(entry);
        return &locations.last();
    };
    addDevice(location(2, "Meeting room"), 21, "meeting-conf", "Conference phone", "Yealink CP965");
    qv::proto::legacy::Location* reception = location(3, "Reception desk");
    addDevice(reception, 31, "reception-desk", "Reception phone", "Yealink T46U", true);
    addDevice(location(4, "Home office"), 41, "home-desk", "Home desk phone", "Yealink T33G");
    return locations;
}

QString contactName(const QString& kind, int id)
{
    return QStringLiteral("contacts/%1-%2").arg(kind).arg(id);
}

qv::proto::contact::GetContactListResponse contactList(int colleagues)
{
    qv::proto::contact::GetContactListResponse response;
    qv::proto::contact::ContactList* list = response.mutable_contactlist();
    list->set_name("users/user-1/contactlist");
    list->mutable_me()->set_contact(contactName(QStringLiteral("user"), 1).toStdString());
    qv::proto::contact::ContactFolder* favorites = list->add_contactfolders();
    favorites->set_name("users/user-1/contactlist/favorites");
    favorites->set_displayname("Favorites");
    for (const int id : kFavorites)
        favorites->add_contactitems()->set_contact(contactName(QStringLiteral("user"), id).toStdString());
    for (int d = 0; d < int(std::size(departments)); ++d) {
        qv::proto::contact::ContactFolder* role = list->add_contactfolders();
        role->set_name(QStringLiteral("roles/role-%1").arg(d + 1).toStdString());
        role->set_displayname(departments[d]);
        for (int id = 2; id < 2 + colleagues; ++id) {
            if (colleague(id).department == d)
                role->add_contactitems()->set_contact(contactName(QStringLiteral("user"), id).toStdString());
        }
    }
    qv::proto::contact::ContactFolder* others = list->add_contactfolders();
    others->set_name("users/user-1/contactlist/folders/folder-1");
    others->set_displayname("Company");
    for (int id = 1; id <= 3; ++id)
        others->add_contactitems()->set_contact(contactName(QStringLiteral("queue"), id).toStdString());
    others->add_contactitems()->set_contact(contactName(QStringLiteral("doorbell"), 1).toStdString());
    others->add_contactitems()->set_contact(contactName(QStringLiteral("extensionswitch"), 1).toStdString());
    others->add_contactitems()->set_contact(contactName(QStringLiteral("aiagent"), 1).toStdString());
    for (int g = 1; g <= 4; ++g) {
        qv::proto::contact::ContactFolder* group = list->add_contactfolders();
        group->set_name(QStringLiteral("groups/group-%1").arg(g).toStdString());
        for (int id = 2 + g; id < 2 + kColleagues; id += 9 * g)
            group->add_contactitems()->set_contact(contactName(QStringLiteral("user"), id).toStdString());
    }
    return response;
}

QList<qv::proto::contact::Contact> contactDetails(int colleagues)
{
    // The colleagues beyond the demo's own share a few avatars: painting ten thousand takes seconds.
    QList<QByteArray> sharedAvatars;
    if (colleagues > kColleagues) {
        for (int k = 0; k < 32; ++k)
            sharedAvatars.append(avatar(1000 + k));
    }
    QList<qv::proto::contact::Contact> contacts;
    // The user: at the desk, the phone free (a team's waiting call can be taken).
    qv::proto::contact::Contact own;
    own.set_name(contactName(QStringLiteral("user"), 1).toStdString());
    own.mutable_display_name()->set_value("Alice Example");
    own.mutable_usercontact()->set_phone_state(qv::proto::contact::PHONE_AVAILABLE);
    own.mutable_usercontact()->set_client_state(qv::proto::contact::CLIENT_DESKTOP);
    own.mutable_usercontact()->mutable_extension()->set_value("101");
    // In the system's "Available" profile until the user picks another.
    own.mutable_usercontact()->mutable_profile_info()->set_display_name("Available");
    own.mutable_usercontact()->mutable_profile_info()->set_icon(
        qv::proto::profile::ProfileInfo::STATUS_ICON_AVAILABLE);
    own.mutable_usercontact()->mutable_profile_info()->set_color(
        qv::proto::profile::ProfileInfo::STATUS_COLOR_GREEN);
    own.mutable_usercontact()->mutable_profile_info()->set_publish_icon(true);
    contacts.append(own);
    for (int id = 2; id < 2 + colleagues; ++id) {
        const Colleague c = colleague(id);
        qv::proto::contact::Contact contact;
        contact.set_name(contactName(QStringLiteral("user"), id).toStdString());
        contact.mutable_display_name()->set_value(c.name.toStdString());
        if (id % 3 != 0) {
            const QByteArray picture
                = id < 2 + kColleagues ? avatar(id) : sharedAvatars.at(id % sharedAvatars.size());
            contact.mutable_avatar()->set_value(picture.toStdString());
        }
        qv::proto::contact::Contact::UserContact* user = contact.mutable_usercontact();
        user->set_phone_state(c.phone);
        user->set_client_state(c.client);
        user->mutable_extension()->set_value(c.extension.toStdString());
        if (!c.status.isEmpty())
            user->mutable_status_text()->set_value(c.status.toStdString());
        // Some of the demo's colleagues are in a presence profile that shows its icon: at lunch,
        // not to be disturbed, in the home office.
        if (id < 2 + kColleagues) {
            namespace pb = qv::proto::profile;
            pb::ProfileInfo* profile = user->mutable_profile_info();
            if (id % 6 == 3) {
                profile->set_display_name("Lunch");
                profile->set_icon(pb::ProfileInfo::STATUS_ICON_LUNCH);
                profile->set_color(pb::ProfileInfo::STATUS_COLOR_YELLOW);
            } else if (id % 10 == 4) {
                profile->set_display_name("DND");
                profile->set_icon(pb::ProfileInfo::STATUS_ICON_DND);
                profile->set_color(pb::ProfileInfo::STATUS_COLOR_RED);
            } else if (id % 8 == 5) {
                profile->set_display_name("Home office");
                profile->set_icon(pb::ProfileInfo::STATUS_ICON_HOMEOFFICE);
                profile->set_color(pb::ProfileInfo::STATUS_COLOR_BLUE);
            } else {
                profile->set_display_name("Available");
                profile->set_icon(pb::ProfileInfo::STATUS_ICON_AVAILABLE);
                profile->set_color(pb::ProfileInfo::STATUS_COLOR_GREEN);
            }
            profile->set_publish_icon(profile->icon() != pb::ProfileInfo::STATUS_ICON_AVAILABLE);
        }
        contacts.append(contact);
    }
    const char* const teams[] = { "Sales Team", "Support Hotline", "Billing" };
    for (int id = 1; id <= 3; ++id) {
        qv::proto::contact::Contact contact;
        contact.set_name(contactName(QStringLiteral("queue"), id).toStdString());
        contact.mutable_display_name()->set_value(teams[id - 1]);
        contact.mutable_queuecontact()->mutable_extension()->set_value(
            QString::number(800 + id).toStdString());
        // The sales and support teams answer customers on WhatsApp.
        if (id <= 2)
            contact.mutable_queuecontact()->mutable_has_waba()->set_value(true);
        contacts.append(contact);
    }
    const char* const groups[] = { "Lunch crew", "Release planning", "Office Berlin", "All hands" };
    for (int id = 1; id <= 4; ++id) {
        qv::proto::contact::Contact contact;
        contact.set_name(contactName(QStringLiteral("group"), id).toStdString());
        contact.mutable_display_name()->set_value(groups[id - 1]);
        contact.mutable_groupcontact()->set_type(qv::proto::chat::Group::PRIVATE);
        contacts.append(contact);
    }
    qv::proto::contact::Contact doorbell;
    doorbell.set_name(contactName(QStringLiteral("doorbell"), 1).toStdString());
    doorbell.mutable_display_name()->set_value("Front door");
    doorbell.mutable_doorbellcontact()->mutable_extension()->set_value("900");
    doorbell.mutable_doorbellcontact()->mutable_can_open_door()->set_value(true);
    doorbell.mutable_doorbellcontact()->mutable_image_url()->set_value("https://door.example/snapshot.jpg");
    contacts.append(doorbell);
    qv::proto::contact::Contact extensionSwitch;
    extensionSwitch.set_name(contactName(QStringLiteral("extensionswitch"), 1).toStdString());
    extensionSwitch.mutable_display_name()->set_value("Night mode");
    extensionSwitch.mutable_extensionswitchcontact()->mutable_extension()->set_value("*90");
    contacts.append(extensionSwitch);
    qv::proto::contact::Contact agent;
    agent.set_name(contactName(QStringLiteral("aiagent"), 1).toStdString());
    agent.mutable_display_name()->set_value("Reception Assistant");
    agent.mutable_aiagentcontact();
    contacts.append(agent);
    return contacts;
}

void setTime(google::protobuf::Timestamp* timestamp, const QDateTime& time)
{
    timestamp->set_seconds(time.toSecsSinceEpoch());
}

void addChat(PbxSimulator& simulator, int from, int to, const char* text, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(userName(from).toStdString());
    event.set_target(userName(to).toStdString());
    setTime(event.mutable_update_time(), time);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text);
    simulator.appendEvent(event);
}

// A text into a group, from one of its participants; returns the event's name.
QString addGroupChat(PbxSimulator& simulator, int group, int from, const char* text, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(
        QStringLiteral("groups/group-%1/participants/user-%2").arg(group).arg(from).toStdString());
    event.set_target(QStringLiteral("groups/group-%1").arg(group).toStdString());
    setTime(event.mutable_update_time(), time);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text);
    simulator.appendEvent(event);
    return simulator.lastEventName();
}

// The user's read mark: what reached the user in that chat (a user's or a group's resource name)
// up to here counts as read.
void addSeen(PbxSimulator& simulator, const QString& chat, const QDateTime& time)
{
    qv::proto::event::Event event;
    const bool group = chat.startsWith(QLatin1String("groups/"));
    event.set_source((group ? chat + QStringLiteral("/participants/user-1") : userName(1)).toStdString());
    event.set_target(chat.toStdString());
    setTime(event.mutable_update_time(), time);
    event.mutable_payload()->mutable_chat_messagesseen();
    simulator.appendEvent(event);
}

void addReaction(
    PbxSimulator& simulator, int from, const QString& message, const char* emoji, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(userName(from).toStdString());
    setTime(event.mutable_update_time(), time);
    event.mutable_payload()->mutable_chat_reaction()->set_name(message.toStdString());
    event.mutable_payload()->mutable_chat_reaction()->set_reaction(emoji);
    simulator.appendEvent(event);
}

// A file into a group, with a preview picture when given; it can be downloaded under its event's name.
void addGroupFile(PbxSimulator& simulator, int group, int from, const QString& fileName,
    const QByteArray& content, const QByteArray& preview, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(
        QStringLiteral("groups/group-%1/participants/user-%2").arg(group).arg(from).toStdString());
    event.set_target(QStringLiteral("groups/group-%1").arg(group).toStdString());
    setTime(event.mutable_update_time(), time);
    auto* asset = event.mutable_payload()->mutable_asset_fileasset();
    asset->set_display_name(fileName.toStdString());
    asset->set_size(content.size());
    if (!preview.isEmpty())
        asset->set_preview(preview.toStdString());
    simulator.appendEvent(event);
    simulator.area<AssetArea>()->setAsset(simulator.lastEventName(), simulator.serveFile(content, fileName));
}

// A small picture of the staging dashboard, as JPEG.
// The log of the night switch: switched by a colleague, by the user and on its own schedule
// over the last days; it is off now. Toggles of the user come back as user 1's.
void addExtensionSwitchLog(PbxSimulator& simulator, const QDateTime& now)
{
    if (auto* switches = simulator.area<ExtensionSwitchArea>())
        switches->setUserName(pbxsim::userName(1));
    const QString night = QStringLiteral("telephony/extensionswitch-1");
    const QString schedule = night + QStringLiteral("/schedule");
    const qint64 day = 24 * 3600;
    const struct
    {
        QString source;
        bool state;
        qint64 ago;
    } toggles[] = { { pbxsim::userName(2), true, 3 * day - 3600 }, { schedule, false, 2 * day + 8 * 3600 },
        { schedule, true, 2 * day - 4 * 3600 }, { pbxsim::userName(1), false, day + 10 * 3600 },
        { pbxsim::userName(1), true, day - 5 * 3600 }, { schedule, false, 6 * 3600 } };
    for (const auto& toggle : toggles)
        simulator.appendEvent(
            ExtensionSwitchArea::toggleEvent(night, toggle.source, toggle.state, now.addSecs(-toggle.ago)));
}

QByteArray dashboardPicture()
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(0x25, 0x3b, 0x56));
    QPainter painter(&image);
    const QList<QColor> colors { QColor(0x4c, 0xaf, 0x50), QColor(0xff, 0xc1, 0x07),
        QColor(0x21, 0x96, 0xf3) };
    for (int i = 0; i < 6; ++i)
        painter.fillRect(30 + i * 45, 150 - (i * 37 % 100) - 20, 30, (i * 37 % 100) + 20, colors.at(i % 3));
    painter.end();
    return encoded(image, "JPEG", 80);
}

// Audio for the demo's voicemail and recording, made when the data set is applied: PCM WAV, 8 kHz,
// mono, 16 bit; soft tones in short syllables with pauses, in the rhythm of speech.
QByteArray demoAudio(int seconds, double pitch)
{
    constexpr int rate = 8000;
    constexpr double pi = 3.14159265358979323846;
    const int samples = seconds * rate;
    QByteArray wav(44 + 2 * samples, '\0');
    char* out = wav.data();
    const auto put32 = [&out](quint32 value, int at) { qToLittleEndian(value, out + at); };
    const auto put16 = [&out](quint16 value, int at) { qToLittleEndian(value, out + at); };
    memcpy(out, "RIFF", 4);
    put32(quint32(36 + 2 * samples), 4);
    memcpy(out + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(1, 20); // PCM
    put16(1, 22); // mono
    put32(rate, 24);
    put32(2 * rate, 28);
    put16(2, 32);
    put16(16, 34);
    memcpy(out + 36, "data", 4);
    put32(quint32(2 * samples), 40);
    const int syllable = rate / 4;
    for (int i = 0; i < samples; ++i) {
        const int n = i / syllable;
        // Every fifth syllable and every seventh is a pause.
        if (n % 5 == 4 || n % 7 == 6)
            continue;
        const double t = double(i % syllable) / syllable;
        const double frequency = pitch * (1.0 + 0.15 * ((n * 7) % 5));
        const double envelope = std::sin(pi * t);
        const auto value = qint16(5000 * envelope * std::sin(2 * pi * frequency * i / rate));
        qToLittleEndian(value, out + 44 + 2 * i);
    }
    return wav;
}

// The document of the demo's received fax: a one-page PDF with a few lines of text.
QByteArray demoFaxDocument()
{
    return util::onePagePdf("BT /F1 18 Tf 72 760 Td (Fax) Tj ET\n"
                            "BT /F1 11 Tf 72 730 Td (From: Berger GmbH, +49 40 555 124) Tj ET\n"
                            "BT /F1 11 Tf 72 712 Td (Order 4711: please confirm the delivery date.) Tj ET\n");
}

// One history entry: an event of the user's journal. The event names follow the log's order, so an
// entry's name is the next event number.
struct DemoCall
{
    bool inbound;
    QString source;
    QString target;
    const char* name;
    const char* number;
    qv::proto::call::Result result;
    quint64 duration;
    qint64 agoSecs;
    QString record;
    QString voicemailId = QString();
    QList<QPair<QString, QString>> labels = {};
    // The call's recording set, when it was recorded.
    QString recordId = QString();
    qv::proto::call::Via via = qv::proto::call::VIA_UNKNOWN;
};

QString addCall(PbxSimulator& simulator, const DemoCall& call, const QDateTime& now)
{
    qv::proto::event::Event event;
    event.set_source(call.source.toStdString());
    event.set_target(call.target.toStdString());
    setTime(event.mutable_update_time(), now.addSecs(-call.agoSecs));
    qv::proto::call::JournalEntry* entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(call.inbound);
    entry->set_display_name(call.name);
    entry->set_number(call.number);
    entry->set_result(call.result);
    entry->set_duration(call.duration);
    entry->set_connected(call.duration);
    entry->set_record(call.record.toStdString());
    entry->set_recordid(call.recordId.toStdString());
    entry->set_annotatable(true);
    entry->set_via(call.via);
    if (!call.voicemailId.isEmpty()) {
        entry->set_voicemailid(call.voicemailId.toStdString());
        entry->set_resultdetails(qv::proto::call::RESULT_DETAILS_HANGUP_VOICEMAIL);
        entry->set_transcriptionmode(qv::proto::call::MODE_AUTO);
    }
    int id = 1;
    for (const auto& [display, value] : call.labels) {
        qv::proto::call::Label* label = entry->add_labels();
        label->set_name(QStringLiteral("labels/label-%1").arg(id++).toStdString());
        label->set_display_name(display.toStdString());
        label->set_value(value.toStdString());
        label->set_type(qv::proto::call::Label::GENERIC);
        label->set_visible(true);
    }
    simulator.appendEvent(event);
    return simulator.lastEventName();
}

// A note on an entry, as the PBX reports one that a user wrote.
void addNote(PbxSimulator& simulator, const QString& author, const QString& entry, const char* text,
    qv::proto::call::JournalNote::Symbol symbol, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.set_source(author.toStdString());
    setTime(event.mutable_update_time(), time);
    qv::proto::call::JournalNote* note = event.mutable_payload()->mutable_call_journalnote();
    note->set_event_name(entry.toStdString());
    note->mutable_message()->set_message(text);
    note->set_symbol(symbol);
    simulator.appendEvent(event);
}

// Generated chats of the larger data sets: `count` messages between the user and colleagues, about a
// hundred per chat, spread evenly over the 60 days before the demo's oldest chat. Most chats are
// read up to their last message; every tenth is left unread.
void addGeneratedChats(PbxSimulator& simulator, int count, int colleagues, const QDateTime& now)
{
    if (count <= 0)
        return;
    const char* const phrases[] = { "Did you see the new schedule?", "I'll send you the figures later.",
        "Thanks, that helps a lot.", "Can we move our call to tomorrow?", "The customer confirmed the order.",
        "Lunch at noon?", "Please check the ticket when you have a minute.", "Done, see the shared folder.",
        "Who takes the hotline on Friday?", "Sounds good to me.", "I'm in a meeting, back at 3.",
        "Could you review my draft?" };
    const int chats = std::clamp(count / 100, 1, colleagues);
    constexpr qint64 day = 24 * 3600;
    const QDateTime start = now.addSecs(-70 * day);
    const qint64 step = std::max<qint64>(1, 60 * day / count);
    for (int k = 0; k < count; ++k) {
        const int chat = k % chats;
        const int partner = 2 + (20 + chat) % colleagues;
        const int position = k / chats;
        const QByteArray text = QByteArray(phrases[(k / 7 + position) % std::size(phrases)]) + " ("
            + QByteArray::number(k + 1) + ")";
        const QDateTime time = start.addSecs(k * step);
        if (position % 3 == 2)
            addChat(simulator, 1, partner, text.constData(), time);
        else
            addChat(simulator, partner, 1, text.constData(), time);
    }
    const QDateTime last = start.addSecs(qint64(count) * step);
    for (int chat = 0; chat < chats; ++chat) {
        if (chat % 10 != 9)
            addSeen(simulator, userName(2 + (20 + chat) % colleagues), last);
    }
}

// Generated call history of the larger data sets: `count` entries spread evenly over the 90 days
// before the demo's oldest call; calls with colleagues and with outside numbers, in and out,
// answered and missed.
void addGeneratedHistory(PbxSimulator& simulator, int count, int colleagues, const QDateTime& now)
{
    const QString own = userName(1);
    const QString trunk = QStringLiteral("trunks/trunk-1");
    constexpr qint64 day = 24 * 3600;
    const qint64 step = count > 0 ? std::max<qint64>(1, 90 * day / count) : 0;
    // Oldest first, so that the log's order is the order in time.
    for (int j = count - 1; j >= 0; --j) {
        const bool inbound = j % 3 != 1;
        const bool internal = j % 4 == 0;
        const Colleague other = colleague(2 + (j * 13) % colleagues);
        const QByteArray number = internal ? other.extension.toUtf8()
                                           : "+4930" + QByteArray::number(7000000 + (j * 7919) % 1000000);
        const QByteArray name
            = internal ? other.name.toUtf8() : (j % 5 == 0 ? QByteArray("Sample Customer") : "");
        const QString party = internal ? userName(other.id) : trunk;
        const bool missed = inbound && j % 5 == 2;
        DemoCall call { inbound, inbound ? party : own, inbound ? own : party, name.constData(),
            number.constData(), missed ? qv::proto::call::RESULT_NOANSWER : qv::proto::call::RESULT_HANGUP,
            missed ? 0u : quint64(20 + (j * 37) % 900), 6 * 3600 + qint64(j) * step,
            QStringLiteral("pcrs/generated-%1/1").arg(j + 1) };
        addCall(simulator, call, now);
    }
}

// The call-centre queues with members and waiting calls, and the outbound routes.
void addQueues(PbxSimulator& simulator)
{
    auto* queues = simulator.area<QueueArea>();
    if (!queues)
        return;
    queues->setPauseReasons(
        { QStringLiteral("Lunch"), QStringLiteral("Back office"), QStringLiteral("Training") });
    QueueArea::Queue sales;
    sales.displayName = QStringLiteral("Sales Team");
    sales.members = { QueueArea::member(QStringLiteral("users/user-1"), true),
        QueueArea::member(QStringLiteral("users/user-2"), true),
        QueueArea::member(QStringLiteral("users/user-3"), true, true, QStringLiteral("Lunch")),
        QueueArea::member(QStringLiteral("users/user-4"), true),
        QueueArea::member(QStringLiteral("users/user-5"), false),
        QueueArea::member(QStringLiteral("users/user-6"), true, true, QStringLiteral("Training")) };
    sales.calls
        = { QueueArea::call(7101, QStringLiteral("Northwind Traders"), QStringLiteral("+49301112233"), 272),
              QueueArea::call(7102, QString(), QStringLiteral("+4940555666"), 95),
              QueueArea::call(7103, colleague(9).name, QStringLiteral("109"), 31),
              QueueArea::call(7104, QStringLiteral("Contoso GmbH"), QStringLiteral("+49897654321"), 8) };
    queues->setQueue(QStringLiteral("queues/queue-1"), sales);
    QueueArea::Queue support;
    support.displayName = QStringLiteral("Support Hotline");
    support.members = { QueueArea::member(QStringLiteral("users/user-1"), false),
        QueueArea::member(QStringLiteral("users/user-7"), true) };
    support.calls
        = { QueueArea::call(7201, QStringLiteral("Fabrikam Ltd"), QStringLiteral("+4922112345"), 44) };
    queues->setQueue(QStringLiteral("queues/queue-2"), support);

    if (auto* routes = simulator.area<RouteArea>()) {
        routes->setRoutes({ RouteArea::route(QStringLiteral("trunks/trunk-1"),
                                QStringLiteral("Berlin office"), QStringLiteral("0")),
            RouteArea::route(
                QStringLiteral("trunks/trunk-2"), QStringLiteral("Hamburg office"), QStringLiteral("8")),
            RouteArea::route(QStringLiteral("queues/queue-1/outboundroute"), QStringLiteral("Sales Team"),
                QStringLiteral("55")) });
    }

    // The desk phone's keys: the administrator's reception key first, then the user's own.
    if (auto* sets = simulator.area<BlfSetArea>()) {
        qv::proto::telephony::BlfSet admin;
        admin.set_blfsetpermission(qv::proto::telephony::BlfSet::INHERIT);
        *admin.add_keydefinitions() = BlfSetArea::blfKey(
            QStringLiteral("Line Key 1"), QStringLiteral("Reception"), QStringLiteral("100"), true);
        qv::proto::telephony::BlfSet user = admin;
        *user.add_keydefinitions() = BlfSetArea::blfKey(
            QStringLiteral("Line Key 2"), QStringLiteral("Anna Albrecht"), QStringLiteral("102"));
        *user.add_keydefinitions() = BlfSetArea::blfKey(
            QStringLiteral("Line Key 3"), QStringLiteral("Ben Hoffmann"), QStringLiteral("103"));
        qv::proto::telephony::BlfSet_KeyDefinition wiki;
        wiki.set_keyname("Line Key 4");
        wiki.set_display_name("Wiki");
        wiki.set_permission(qv::proto::telephony::BlfSet_KeyDefinition::RW);
        wiki.mutable_urlkey()->set_url("https://wiki.quvera.test/");
        *user.add_keydefinitions() = wiki;
        sets->setSets(QStringLiteral("users/user-1/devices/device-11/blfset"), user, admin);
    }
}

} // namespace

namespace {

// A company book of 3,600 people (60 first names by 60 surnames) with desk and mobile numbers,
// and a few private entries for the signed-in user and a colleague.
void addPhonebooks(PbxSimulator& simulator, const QString& userName)
{
    auto* books = simulator.area<PhonebookArea>();
    if (!books)
        return;
    const QStringList firstNames = QStringLiteral("Anna Ben Clara David Emma Felix Greta Hannah Ida Jonas "
                                                  "Karl Lena Max Nina Oskar Paula Quentin Rosa Simon "
                                                  "Tara Ulrich Vera Willi Xenia Yara Zoe Adam Bianca Carl "
                                                  "Doris Erik Frieda Georg Helga Igor Jana Kurt Luise "
                                                  "Moritz Nora Otto Petra Ralf Sabine Tim Ute Viktor Wanda "
                                                  "Yusuf Zeynep Alma Bruno Cora Dieter Elif Fritz "
                                                  "Gina Hugo Ilse Jakob")
                                       .split(QLatin1Char(' '));
    const QStringList surnames = QStringLiteral(
        "Adler Bauer Conrad Dietrich Ebert Fischer Graf Hartmann Iversen Jung Keller Lang Meyer Neumann Otto "
        "Peters "
        "Quast Richter Schmidt Thiel Ulbrich Vogel Wagner Xander Yilmaz Zimmer Arnold Brandt Claussen Dreher "
        "Engel "
        "Fuchs Gerber Hofmann Imhof Jansen Krause Lorenz Maier Nagel Ostermann Pohl Roth Schulz Tiedemann "
        "Unger "
        "Vollmer Weber Wolff Ziegler Albers Busch Cordes Dahl Eckert Frank Geiger Haas Ilgen Jordan")
                                     .split(QLatin1Char(' '));
    const QStringList companies = { "Nordlicht GmbH", "Quellwerk AG", "Hafenblick KG", "Sonnenfeld eG" };
    int serial = 0;
    for (const QString& surname : surnames) {
        for (const QString& first : firstNames) {
            ++serial;
            PhonebookArea::Entry entry;
            entry.set_firstname(first.toStdString());
            entry.set_surname(surname.toStdString());
            entry.set_displayname(QStringLiteral("%1 %2").arg(surname, first).toStdString());
            entry.set_organisation(companies.at(serial % companies.size()).toStdString());
            entry.set_phone(QStringLiteral("+49 30 %1").arg(5000000 + serial).toStdString());
            if (serial % 3 == 0)
                entry.set_mobile(QStringLiteral("+49 171 %1").arg(2000000 + serial).toStdString());
            entry.set_email(QStringLiteral("%1.%2@example.com").arg(first, surname).toLower().toStdString());
            entry.set_type("028phonebook");
            books->addEntry(QString(), entry);
        }
    }
    const struct
    {
        const char* book;
        const char* name;
        const char* phone;
    } privates[] = { { nullptr, "Dr. Sommer (dentist)", "+49 30 7776655" },
        { nullptr, "Mum", "+49 40 1234567" }, { nullptr, "Plumber Krüger", "+49 30 9988776" },
        { "users/user-2", "Tennis club", "+49 30 4455667" },
        { "users/user-2", "Car repair", "+49 30 5566778" } };
    for (const auto& p : privates) {
        PhonebookArea::Entry entry;
        entry.set_displayname(p.name);
        entry.set_phone(p.phone);
        entry.set_type("028phonebook");
        books->addEntry(p.book ? QString::fromLatin1(p.book) : userName, entry);
    }
    // The other parties of the history's calls and of the ringing demo call, under fixed ids that
    // the calls' hops and channel events name.
    const struct
    {
        int id;
        bool isPrivate;
        const char* first;
        const char* surname;
        const char* organisation;
        const char* phone;
    } parties[] = { { DemoDataSet::callerPhonebookId, true, "Erin", "Evans", "", "+49 89 1234567" },
        { 9002, false, "", "", "Customer Service", "+49 30 1234567" },
        { 9003, false, "Lena", "Hoffmann", "Praxis Dr. Hoffmann", "+49 711 98765" },
        { 9004, false, "", "", "Stadtwerke Service", "+49 800 111222" } };
    for (const auto& p : parties) {
        PhonebookArea::Entry entry;
        entry.set_id(p.id);
        entry.set_firstname(p.first);
        entry.set_surname(p.surname);
        const QString person
            = QStringLiteral("%1 %2").arg(QString::fromUtf8(p.surname), QString::fromUtf8(p.first));
        entry.set_displayname(person.trimmed().isEmpty() ? p.organisation : person.toStdString());
        entry.set_organisation(p.organisation);
        entry.set_phone(p.phone);
        entry.set_type("028phonebook");
        books->addEntry(p.isPrivate ? userName : QString(), entry);
    }
}

// The hops of a history call: one hop, the user's own, with the other party's phonebook entry.
qv::proto::legacy::PhonecallRecord ownHop(
    const QString& record, bool inbound, int phonebookId, const char* name)
{
    qv::proto::legacy::PhonecallRecord hop;
    hop.set_id(record.section(QLatin1Char('/'), -1).toInt());
    hop.set_chain(record.section(QLatin1Char('/'), 1, -2).toStdString());
    hop.set_srcname(inbound ? name : "");
    hop.set_dstname(inbound ? "" : name);
    if (inbound)
        hop.set_srcphonebookentryid(phonebookId);
    else
        hop.set_dstphonebookentryid(phonebookId);
    return hop;
}

} // namespace

namespace {

// The user's presence profiles: the two of the system, and three of the user's own, two of them
// switched on by weekly triggers in Berlin time.
void addProfiles(PbxSimulator& simulator)
{
    auto* profiles = simulator.area<ProfileArea>();
    if (!profiles)
        return;
    namespace pb = qv::proto::profile;
    const auto profile = [](const char* name, const char* displayName, pb::ProfileInfo::StatusIcon icon,
                             pb::ProfileInfo::StatusColor color) {
        pb::Profile result;
        result.set_name(name);
        result.mutable_profile_info()->set_display_name(displayName);
        result.mutable_profile_info()->set_icon(icon);
        result.mutable_profile_info()->set_color(color);
        result.mutable_profile_info()->set_publish_icon(true);
        result.set_timezone("Europe/Berlin");
        return result;
    };
    const auto weekly = [](pb::Profile& into, int hour, int minute, bool weekdaysOnly) {
        pb::Trigger* trigger = into.add_triggers();
        trigger->set_enabled(true);
        pb::WeeklyTrigger* time = trigger->mutable_weekly();
        time->set_hour(hour);
        time->set_minute(minute);
        time->set_monday(true);
        time->set_friday(true);
        if (weekdaysOnly) {
            time->set_tuesday(true);
            time->set_wednesday(true);
            time->set_thursday(true);
        }
    };
    pb::Profile lunch = profile("users/user-1/profiles/profile-1", "Lunch",
        pb::ProfileInfo::STATUS_ICON_LUNCH, pb::ProfileInfo::STATUS_COLOR_YELLOW);
    weekly(lunch, 12, 0, true);
    pb::Action* pause = lunch.add_activate_actions();
    pause->set_enabled(true);
    pause->mutable_queue_pause()->mutable_name()->set_value("");
    pause->mutable_queue_pause()->set_reason("Lunch");
    lunch.add_deactivate_actions()->mutable_queue_unpause()->mutable_name()->set_value("");
    lunch.mutable_deactivate_actions(0)->set_enabled(true);
    pb::Profile home = profile("users/user-1/profiles/profile-2", "Home office",
        pb::ProfileInfo::STATUS_ICON_HOMEOFFICE, pb::ProfileInfo::STATUS_COLOR_BLUE);
    weekly(home, 8, 0, false);
    pb::Action* ring = home.add_activate_actions();
    ring->set_enabled(true);
    pb::Action::ChangeFollowMe* followMe = ring->mutable_change_follow_me();
    followMe->set_family_group(pb::Action::ChangeFollowMe::FAMILY_GROUP_MOBILE);
    followMe->mutable_enable_internal()->set_value(true);
    followMe->mutable_enable_external()->set_value(true);
    followMe->mutable_delay_external()->set_value(10);
    followMe->mutable_enable_queue()->set_value(false);
    pb::Profile meeting = profile("users/user-1/profiles/profile-3", "Meeting",
        pb::ProfileInfo::STATUS_ICON_DND_MEETING, pb::ProfileInfo::STATUS_COLOR_RED);
    meeting.add_activate_actions()->mutable_set_redirect_number()->set_target("102");
    meeting.mutable_activate_actions(0)->set_enabled(true);
    profiles->setDefaultUser(pbxsim::userName(1));
    profiles->setProfiles(pbxsim::userName(1),
        { profile("system/profiles/profile-available", "Available", pb::ProfileInfo::STATUS_ICON_AVAILABLE,
              pb::ProfileInfo::STATUS_COLOR_GREEN),
            profile("system/profiles/profile-dnd", "DND", pb::ProfileInfo::STATUS_ICON_DND,
                pb::ProfileInfo::STATUS_COLOR_RED),
            lunch, home, meeting });
    profiles->switchTo(pbxsim::userName(1), QStringLiteral("system/profiles/profile-available"));
}

} // namespace

QString DemoDataSet::softphonePeerUser(const QString& userName)
{
    return userName + QStringLiteral("-softphone");
}

void DemoDataSet::apply(PbxSimulator& simulator, const QString& userName, const QString& password,
    const QString& sipPassword, const Size& size)
{
    // The demo's favourites, groups and teams name its first 300 colleagues.
    const int colleagues = std::max(size.contacts, kColleagues);
    simulator.addUser(userName, password);
    const qv::proto::api::CreateSessionResponse session = sessionResponse(userName, sipPassword);
    simulator.setSessionResponse(session);
    if (auto* locations = simulator.area<LocationArea>())
        locations->setDynamicLocations(dynamicLocations());
    // The demo's mobile application scans the QR code a few seconds after it is shown.
    if (auto* mobile = simulator.area<MobileArea>())
        mobile->setCompleteAfterMs(pairingDelayMs);
    simulator.setContactList(contactList(colleagues));
    // The demo user is user 1: texts, files, notes and read marks the user sends come back as that user's.
    if (auto* chats = simulator.area<ChatArea>())
        chats->setUserName(pbxsim::userName(1));
    if (auto* journal = simulator.area<JournalArea>())
        journal->setUserName(pbxsim::userName(1));
    if (auto* assets = simulator.area<AssetArea>())
        assets->setUserName(pbxsim::userName(1));
    // The client names its private book by the user name of its session (the user info's name).
    addPhonebooks(simulator, QString::fromStdString(session.user_info().name()));
    if (auto* calls = simulator.area<CallArea>()) {
        calls->setDeviceIds({ { QString::number(deskPhoneId), QStringLiteral("desk") },
            { QString::number(softphoneId), QStringLiteral("softphone") } });
        // Whoever the user dials answers a few seconds later.
        calls->setAnswerDelay(answerDelayMs);
    }
    // The agent commands name the PBX user; the queues list the user as user 1.
    if (auto* queues = simulator.area<QueueArea>())
        queues->setAgentResource(userName, pbxsim::userName(1));

    // The details come with the subscription to a contact, or on request.
    for (const qv::proto::contact::Contact& contact : contactDetails(colleagues))
        simulator.area<ContactArea>()->setContact(contact);
    // New groups, new titles, joins and leaves show in the client as the contact list's changes.
    if (auto* groups = simulator.area<GroupArea>())
        groups->setConfirmThroughContacts(true);
    addProfiles(simulator);
    simulator.setServerFeatures({ QStringLiteral("ZK-18632_enable_whatsapp") });

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The generated history and chats of a larger data set come first: they are older than the demo's.
    addGeneratedHistory(simulator, size.historyEntries, colleagues, now);
    addGeneratedChats(simulator, size.chatMessages, colleagues, now);
    // The chats: older ones read, the newer ones with unread messages, so that the chat list shows
    // times of today, weekdays and dates, and the Chats entry counts what is unread.
    constexpr qint64 day = 24 * 3600;
    addChat(simulator, 14, 1, "Welcome to the team! Ping me if you need access to anything.",
        now.addSecs(-10 * day));
    addChat(simulator, 1, 14, "Thank you, will do.", now.addSecs(-10 * day + 600));
    addSeen(simulator, pbxsim::userName(14), now.addSecs(-10 * day + 600));
    addChat(simulator, 9, 1, "Thanks for covering my shift on Friday!", now.addSecs(-3 * day));
    addChat(
        simulator, 5, 1, "Can you send me the slides from the customer meeting?", now.addSecs(-day - 1800));
    // One word finds a colleague, this message, a phonebook entry and a call of the history.
    addChat(simulator, 5, 1,
        "Also: Dr. Hoffmann's practice called about the lab results, please call them back.",
        now.addSecs(-day - 1700));
    addChat(simulator, 1, 5, "Sent them by mail a minute ago.", now.addSecs(-day - 1500));
    addSeen(simulator, pbxsim::userName(5), now.addSecs(-day - 1500));
    addChat(simulator, 2, 1, "Morning! Are we still on for the review at 10?", now.addSecs(-3 * 3600));
    addChat(simulator, 1, 2, "Yes, see you in room 2.", now.addSecs(-3 * 3600 + 120));
    addSeen(simulator, pbxsim::userName(2), now.addSecs(-3 * 3600 + 120));
    addChat(simulator, 3, 1, "Could you call the customer back about the invoice?", now.addSecs(-2 * 3600));
    addChat(simulator, 1, 3, "Sure, I'll call them after lunch.", now.addSecs(-2 * 3600 + 300));
    addSeen(simulator, pbxsim::userName(3), now.addSecs(-2 * 3600 + 300));
    addChat(simulator, 3, 1, "Thanks! The invoice number is 2026-1187.", now.addSecs(-2 * 3600 + 360));
    // Release planning: a group chat with a few voices and reactions.
    addGroupChat(simulator, 2, 4, "Release candidate 3 is on the staging server.", now.addSecs(-90 * 60));
    const QString question
        = addGroupChat(simulator, 2, 2, "Great. Who runs the smoke tests today?", now.addSecs(-85 * 60));
    const QString answer
        = addGroupChat(simulator, 2, 1, "I'll take them after the stand-up.", now.addSecs(-80 * 60));
    addReaction(simulator, 2, answer, "\xf0\x9f\x91\x8d", now.addSecs(-79 * 60));
    addReaction(simulator, 4, answer, "\xf0\x9f\x8e\x89", now.addSecs(-78 * 60));
    addExtensionSwitchLog(simulator, now);
    addReaction(simulator, 1, question, "\xf0\x9f\x91\x80", now.addSecs(-84 * 60));
    addSeen(simulator, QStringLiteral("groups/group-2"), now.addSecs(-80 * 60));
    addGroupChat(simulator, 2, 3, "Release notes draft is ready for review.", now.addSecs(-20 * 60));
    addGroupFile(simulator, 2, 3, QStringLiteral("release-notes-rc3.pdf"),
        QByteArray("%PDF-1.4\n% release notes\n"), QByteArray(), now.addSecs(-19 * 60));
    const QByteArray dashboard = dashboardPicture();
    addGroupFile(simulator, 2, 4, QStringLiteral("staging-dashboard.jpg"), dashboard, dashboard,
        now.addSecs(-15 * 60));
    // Lunch crew: the newest chat, unread.
    addGroupChat(simulator, 1, 3, "Pizza at 12:30 today?", now.addSecs(-12 * 60));
    addGroupChat(simulator, 1, 12, "I'm in! The usual place?", now.addSecs(-8 * 60));
    applyWhatsappDemo(simulator, pbxsim::userName(1), now);
    // The history: answered, missed and outgoing calls, a team's calls, a received fax, a voicemail
    // with its transcription, labels and notes.
    const QString own = pbxsim::userName(1);
    const QString trunk = QStringLiteral("trunks/trunk-1");
    // The team of the demo: the first queue, under the resource name the roster knows it by.
    const QString team = QStringLiteral("queues/queue-1");
    const QList<DemoCall> calls {
        { true, pbxsim::userName(3), own, "", "103", qv::proto::call::RESULT_HANGUP, 184, 5 * 3600,
            "pcrs/demo-1/1" },
        { false, own, trunk, "Customer Service", "+49301234567", qv::proto::call::RESULT_HANGUP, 612,
            4 * 3600, "pcrs/demo-2/1", QString(),
            { { "Topic", "Billing" }, { "Priority", "high" },
                { "Ticket", "<i>#4711</i> <img src=\"http://127.0.0.254:8/t.png\">" } } },
        { true, trunk, team + "/agents/agent-1", "Berger GmbH", "+4940555123", qv::proto::call::RESULT_HANGUP,
            95, 3 * 3600, "pcrs/demo-3/1", QString(), { { "Campaign", "Spring offer" } },
            QStringLiteral("demo-rec-3") },
        { true, trunk, team, "", "+4922155501", qv::proto::call::RESULT_NOANSWER, 0, 2 * 3600 + 600,
            "pcrs/demo-4/1" },
        { true, trunk, own + "/voicemails/voicemail-1", "Dr. Lena Hoffmann", "+4971198765",
            qv::proto::call::RESULT_HANGUP, 41, 2 * 3600, "pcrs/demo-5/1", QStringLiteral("voicemail-1") },
        { true, trunk, own, "", "+4989765432", qv::proto::call::RESULT_NOANSWER, 0, 1800, "pcrs/demo-6/1" },
        { true, trunk, own + "/voicemails/voicemail-2", "", "+4961512345", qv::proto::call::RESULT_HANGUP, 18,
            1500, "pcrs/demo-9/1", QStringLiteral("voicemail-2") },
        { true, pbxsim::userName(2), own, "", "102", qv::proto::call::RESULT_NOANSWER, 0, 900,
            "pcrs/demo-7/1" },
        { false, own, trunk, "Stadtwerke Service", "+49800111222", qv::proto::call::RESULT_HANGUP, 233, 600,
            "pcrs/demo-8/1" },
        { true, trunk, own + "/faxdevices/faxdevice-1", "Berger GmbH", "+4940555124",
            qv::proto::call::RESULT_HANGUP, 52, 300, "pcrs/demo-10/1", QString(), {}, QString(),
            qv::proto::call::VIA_FAX },
    };
    if (auto* voicemails = simulator.area<VoicemailArea>()) {
        voicemails->setMessage(QString(), QStringLiteral("voicemail-1"), { QStringLiteral("INBOX"), 41 });
        voicemails->setMessage(QString(), QStringLiteral("voicemail-2"), { QStringLiteral("Old"), 18 });
    }
    // What playing them downloads: the messages of the user's own box (no box name), and the
    // recording of the team's call.
    if (auto* assets = simulator.area<AssetArea>()) {
        assets->setAsset(QStringLiteral("voicemail//voicemail-1"),
            simulator.serveFile(demoAudio(41, 196.0), QStringLiteral("voicemail-1.wav"), "audio/wav"));
        assets->setAsset(QStringLiteral("voicemail//voicemail-2"),
            simulator.serveFile(demoAudio(18, 247.0), QStringLiteral("voicemail-2.wav"), "audio/wav"));
        assets->setAsset(QStringLiteral("recording/demo-rec-3/1/demo-rec-31call.wav"),
            simulator.serveFile(demoAudio(95, 165.0), QStringLiteral("demo-rec-31call.wav"), "audio/wav"));
        // The received fax's document, under the id of its call chain.
        assets->setAsset(QStringLiteral("faxserver/received/demo-10.pdf"),
            simulator.serveFile(demoFaxDocument(), QStringLiteral("demo-10.pdf"), "application/pdf"));
    }
    if (auto* recordings = simulator.area<RecordingArea>()) {
        for (const auto& [record, inbound, id, name] :
            { std::tuple { QStringLiteral("pcrs/demo-2/1"), false, 9002, "Customer Service" },
                std::tuple { QStringLiteral("pcrs/demo-5/1"), true, 9003, "Dr. Lena Hoffmann" },
                std::tuple { QStringLiteral("pcrs/demo-8/1"), false, 9004, "Stadtwerke Service" } })
            recordings->setChain(
                record.section(QLatin1Char('/'), 1, -2), { ownHop(record, inbound, id, name) });
        qv::proto::legacy::Record record;
        record.set_ruleid("1");
        record.set_file("call");
        record.set_type("both");
        record.set_duration(95);
        qv::proto::legacy::AudioFile* audio = record.add_audiofiles();
        audio->set_format("wav");
        audio->set_size(44 + 2 * 8000 * 95);
        recordings->setRecords(QStringLiteral("demo-rec-3"), { record });
    }
    if (auto* labels = simulator.area<LabelArea>()) {
        QList<qv::proto::legacy::Label> catalogue;
        int id = 1;
        for (const char* name : { "Topic", "Priority", "Campaign", "Follow-up" }) {
            qv::proto::legacy::Label label;
            label.set_id(id++);
            label.set_displayname(name);
            label.set_type("journal");
            label.set_visible(true);
            catalogue.append(label);
        }
        labels->setLabels(catalogue);
    }
    QStringList entries;
    for (const DemoCall& call : calls)
        entries.append(addCall(simulator, call, now));
    addNote(simulator, own, entries.at(1), "Sent the corrected invoice; they confirm by Friday.",
        qv::proto::call::JournalNote::CHECK_MARK, now.addSecs(-4 * 3600 + 700));
    addNote(simulator, pbxsim::userName(3), entries.at(1), "Please add the order number next time.",
        qv::proto::call::JournalNote::NOTE, now.addSecs(-4 * 3600 + 900));
    addNote(simulator, own, entries.at(5), "Call back before noon.", qv::proto::call::JournalNote::CLOCK,
        now.addSecs(-1700));
    qv::proto::event::Event transcription;
    transcription.set_source("quvera/system");
    setTime(transcription.mutable_update_time(), now.addSecs(-2 * 3600 + 60));
    qv::proto::call::TranscriptionRecord* record
        = transcription.mutable_payload()->mutable_call_transcriptionrecord();
    record->set_record("pcrs/demo-5/1");
    record->set_transcription_outcome(qv::proto::call::TranscriptionRecord::OUTCOME_COMPLETED);
    record->set_transcription("Hello, this is Lena Hoffmann. Please call me back about the lab results.");
    simulator.appendEvent(transcription);
    addQueues(simulator);
    applyGroupRoomDemo(simulator);
}

void DemoDataSet::applyDoorbellImage(PbxSimulator& simulator, const DoorIntercom& intercom)
{
    auto* contacts = simulator.area<ContactArea>();
    if (!contacts)
        return;
    qv::proto::contact::Contact doorbell = contacts->contact(contactName(QStringLiteral("doorbell"), 1));
    if (!doorbell.has_doorbellcontact())
        return;
    doorbell.mutable_doorbellcontact()->mutable_image_url()->set_value(
        intercom.stillUrl().toString().toStdString());
    doorbell.mutable_doorbellcontact()->mutable_video_url()->set_value(
        intercom.videoUrl().toString().toStdString());
    contacts->setContact(doorbell);
}

void DemoDataSet::applyUpdates(UpdateServer& updates)
{
    const QString running = util::clientVersion();
    updates.setDescriptor(
        QStringLiteral("cloud"), UpdateServer::descriptor(QStringLiteral("linux"), running, QUrl()));
    const int major = running.section(QLatin1Char('.'), 0, 0).toInt();
    const QString next = QStringLiteral("%1.R1").arg(major + 1);
    QUrl image = updates.baseUrl();
    image.setPath(QStringLiteral("/update/images/quvera-%1.zip").arg(next));
    updates.setDescriptor(
        QStringLiteral("beta"), UpdateServer::descriptor(QStringLiteral("linux"), next, image));
}

void DemoDataSet::applyAnnouncements(AnnouncementFeed& feed)
{
    const QList<AnnouncementFeed::Item> items {
        { QStringLiteral("1204"), QStringLiteral("Proxy settings"),
            QStringLiteral(
                "Settings > Proxy now sets the HTTP proxy of your network, with user and password."),
            QStringLiteral("2026-12-14T09:00:00Z"), {} },
        { QStringLiteral("1203"), QStringLiteral("Support information"),
            QStringLiteral(
                "Settings > Advanced > \"Create support information\" packs the logs for our support "
                "team, without passwords or databases."),
            QStringLiteral("2026-12-01T09:00:00Z"), {} },
        { QStringLiteral("1202"), QStringLiteral("<b>Release notes</b> as you type them"),
            QStringLiteral("Announcements are shown as plain text: <i>markup</i> stays as it is."),
            QStringLiteral("2026-11-20T09:00:00Z"), {} },
        { QStringLiteral("1205"), QStringLiteral("Beta: video meetings"),
            QStringLiteral("Only on the beta channel."), QStringLiteral("2026-12-15T09:00:00Z"),
            { QStringLiteral("Beta") } },
    };
    feed.setItems(items);
    QString page
        = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Announcements</title>"
                         "</head><body><h1>Announcements</h1>");
    for (const AnnouncementFeed::Item& item : items) {
        page += QStringLiteral("<h2>%1</h2><p>%2</p>")
                    .arg(item.title.toHtmlEscaped(), item.text.toHtmlEscaped());
    }
    feed.setPage((page + QStringLiteral("</body></html>")).toUtf8());
}

} // namespace pbxsim
