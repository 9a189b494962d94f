// Text from the PBX or other users in the views, with markup in it: a contact's name and status in
// the roster row, the label chips of a history entry's details, a chat message's sender and
// reactions line, a chat's name and newest message in the chat list, a location's name in the
// location picker and a device's caption in the device chooser. Each view comes from the resource
// bundle and must show the string as it is (its text items in plain-text format), load nothing it
// names (a local TCP server on 127.0.0.77 stands in for the remote image host) and survive the
// string being updated. The locations and the devices come from the PBX simulator on 127.0.0.188
// through the client's own controllers, the roster's contact through the real roster controller;
// the chat's rows come through the client's chat controllers from what the simulator sends: a
// contact's name as the PBX changes it, and her texts and reactions in a group and to the user.
// The engine here has Qt's own network access: the views alone must keep the image out.
#include "HistoryEntryFixture.h"
#include "ShellFixture.h"
#include "ThemeFixture.h"
#include "areas/ContactArea.h"
#include "areas/GroupArea.h"
#include "areas/LocationArea.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/ParticipantListModel.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/contact/ContactService.h"
#include "service/group/GroupService.h"
#include "service/location/LocationsService.h"
#include "service/store/ChatMessageStore.h"
#include "support/ChatEvents.h"
#include "support/ServiceStack.h"
#include "ui/chat/ChatController.h"
#include "ui/chat/ChatListController.h"
#include "ui/chat/ChatListModel.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/device/DeviceController.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/location/LocationsController.h"
#include "ui/roster/RosterController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 188;
const QString kAccount = u"users/user-1"_s;
// The contact whose name and texts the chat shows, and the group she is in with the user.
const QString kErin = u"users/user-9"_s;
const QString kErinContact = u"contacts/user-9"_s;
const QString kGroup = u"groups/group-100"_s;

// A dynamic location of the PBX with one desk phone that places calls.
qv::proto::legacy::Location room(const QString& name, const QString& deviceCaption)
{
    qv::proto::legacy::Location location;
    location.set_id(2);
    location.set_name(name.toStdString());
    location.set_isstatic(false);
    qv::proto::legacy::Phonedevice* device = location.add_deviceentries()->mutable_phonedevice();
    device->set_id(21);
    device->set_name("room-phone");
    device->set_caption(deviceCaption.toStdString());
    device->set_type("Yealink T54W");
    device->add_capabilities("dial");
    return location;
}

// A web server for the image host: notes the path of each request and answers it with nothing.
class ImageHost : public QObject
{
public:
    ImageHost()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray& buffer = m_buffers[socket];
                    buffer += socket->readAll();
                    if (!buffer.contains("\r\n\r\n"))
                        return;
                    paths << QString::fromLatin1(buffer.split(' ').value(1));
                    m_buffers.remove(socket);
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress(u"127.0.0.77"_s)); }
    QString url(const QString& path) const
    {
        return u"http://127.0.0.77:%1%2"_s.arg(m_server.serverPort()).arg(path);
    }

    QStringList paths;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// The text items under item (labels, the labels inside buttons), delegates included.
QList<QQuickItem*> textItems(QQuickItem* item)
{
    QList<QQuickItem*> found;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->inherits("QQuickText") || child->inherits("QQuickTextEdit"))
            found << child;
        found << textItems(child);
    }
    return found;
}

// Text.PlainText
constexpr int kPlainText = 0;

} // namespace

class TestHostileTextViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ImageHost> m_host;
    // The views' theme, outliving the engine.
    ThemeFixture m_theme;
    // The signed-in account against the simulator with the shell's, the locations' and the devices'
    // controllers, and the history's controller, as the views reach them.
    std::unique_ptr<ServiceStack> f;
    std::unique_ptr<ShellFixture> m_shell;
    ui::LocationsController* m_locations = nullptr;
    ui::DeviceController* m_devices = nullptr;
    // The lists of all locations the client has received.
    int m_allLocationLists = 0;
    ui::JournalController m_journal;
    ui::RosterController* m_roster = nullptr;
    ui::ChatController* m_chat = nullptr;
    ui::ChatListController* m_chatList = nullptr;
    // The roster's contact with the string, while the roster shows one.
    QSharedPointer<data::RosterUser> m_contact;
    // The history entry the details show, outliving their window.
    std::unique_ptr<HistoryEntryFixture> m_history;
    std::unique_ptr<QQmlEngine> m_engine;
    int m_row = 0;
    int m_renames = 0;

    template<typename T>
    T* add(T* controller)
    {
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->initController();
        return controller;
    }

    pbxsim::LocationArea* locationArea() const { return f->sim->area<pbxsim::LocationArea>(); }
    pbxsim::ContactArea* contactArea() const { return f->sim->area<pbxsim::ContactArea>(); }
    data::Conversation* conversation() const { return f->account()->conversation(); }

    // The PBX renames Erin; true once the roster has her new name.
    bool renameErin(const QString& name)
    {
        qv::proto::contact::Contact erin = contactArea()->contact(kErinContact);
        erin.mutable_display_name()->set_value(name.toStdString());
        // Each change newer than the one before.
        erin.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch() + ++m_renames);
        if (contactArea()->changeContact(erin) == 0)
            return false;
        const QSharedPointer<data::RosterItem> item = f->account()->roster()->findItem(kErin);
        return item && QTest::qWaitFor([&item, &name] { return item->fullName() == name; });
    }
    // Erin writes to the target (the user or the group); the name of the message's event.
    QString erinWrites(const QString& target, const QString& text)
    {
        const QString source = target == kGroup ? kGroup + u"/participants/user-9"_s : kErin;
        f->sim->pushEvent(testsupport::textEvent(source, target, text));
        return f->sim->lastEventName();
    }
    // Erin reacts to a message (by its event's name) with that text.
    void erinReacts(const QString& message, const QString& reaction)
    {
        qv::proto::event::Event event;
        event.set_source(kErin.toStdString());
        event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        event.mutable_payload()->mutable_chat_reaction()->set_name(message.toStdString());
        event.mutable_payload()->mutable_chat_reaction()->set_reaction(reaction.toStdString());
        f->sim->pushEvent(event);
    }
    // Every list of all locations the PBX was asked for has arrived.
    bool allLocationListsArrived() const
    {
        return m_allLocationLists
            == locationArea()
                   ->requests(qv::proto::message::ClientMessage::kGetDynamicLocationsRequest)
                   .size();
    }

    // The hostile text of a case, with the image host's address where it names an image.
    QString hostile(QString text) const
    {
        return text.replace(u"$HOST"_s, m_host->url(u"/leak-%1.png"_s.arg(m_row)));
    }

    // A window showing the view, made from the resource bundle.
    std::unique_ptr<QQuickWindow> openView(const QString& folder, const QString& view)
    {
        QQmlComponent component(m_engine.get());
        component.setData(u"import QtQuick\nimport \"qrc:/qt/qml/app/%1\"\nWindow { width: 900; height: 800; "
                          u"visible: true\n"
                          "    property Item view: content\n    %2 { id: content; anchors.fill: parent } }"_s
                              .arg(folder, view)
                              .toUtf8(),
            QUrl(u"qrc:/test/HostileText.qml"_s));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        if (!window)
            qWarning().noquote() << component.errorString();
        return window;
    }

    // Waits until the window has drawn what it shows now.
    static bool drawn(QQuickWindow* window)
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->requestUpdate();
        return frames.wait(5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ui::registerDataModels();
        m_host = std::make_unique<ImageHost>();
        QVERIFY(m_host->listen());
        m_engine = std::make_unique<QQmlEngine>();
        // The views' controls as the client styles them.
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);

        QQmlContext* context = m_engine->rootContext();
        m_theme.publishTo(context->engine());
        // The locations service takes the PBX's locations, and with them the devices; the chat's
        // messages are stored, and the groups' service makes the group.
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::LocationsService, 100 },
                { new service::store::ChatMessageStore, 100 }, { new service::GroupService, 100 } });
        QVERIFY(f->startSimulator());
        // Erin is in the user's contact list, so that the roster keeps her.
        qv::proto::contact::GetContactListResponse contactList;
        contactList.mutable_contactlist()->mutable_me()->set_contact("contacts/user-1");
        auto* folder = contactList.mutable_contactlist()->add_contactfolders();
        folder->set_name("roles/role-1");
        folder->add_contactitems()->set_contact(kErinContact.toStdString());
        f->sim->setContactList(contactList);
        qv::proto::contact::Contact erin;
        erin.set_name(kErinContact.toStdString());
        erin.mutable_display_name()->set_value("Erin Evans");
        erin.mutable_usercontact()->mutable_extension()->set_value("109");
        contactArea()->setContact(erin);
        f->sim->area<pbxsim::GroupArea>()->setConfirmThroughContacts(true);
        QVERIFY(f->startSignedOut(kAccount, [this] {
            m_shell = std::make_unique<ShellFixture>(&f->registry);
            m_locations = add(new ui::LocationsController);
            m_devices = add(new ui::DeviceController);
            m_roster = add(new ui::RosterController);
            m_chat = add(new ui::ChatController);
            m_chatList = add(new ui::ChatListController);
        }));
        connect(f->account()->locations(), &data::LocationList::allLocationsChanged, this,
            [this] { ++m_allLocationLists; });
        QVERIFY(f->signIn());
        QTRY_VERIFY(f->account()->roster()->findItem(kErin));
        // The group of the user and Erin, as the user makes it.
        m_chat->createGroup(u"Release planning"_s, { kErin });
        QTRY_VERIFY(f->account()->roster()->findItem(kGroup));
        // Erin shows among the group's participants: the client watches her for changes.
        f->registry.get<service::ContactService>()->addSub(
            { service::ContactService::GroupParticipantsViewPort, kErin });
        QTRY_VERIFY(contactArea()->subscriptions(f->sim->connections().value(0)).contains(kErinContact));
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(context->engine(), u"JournalController"_s, &m_journal);
        ui::ViewSingletons::publish(context->engine(), u"LocationsController"_s, m_locations);
        ui::ViewSingletons::publish(context->engine(), u"DeviceController"_s, m_devices);
        ui::ViewSingletons::publish(context->engine(), u"RosterController"_s, m_roster);
        ui::ViewSingletons::publish(context->engine(), u"ChatController"_s, m_chat);
        ui::ViewSingletons::publish(context->engine(), u"ChatListController"_s, m_chatList);
        m_shell->publishTo(context->engine());
    }

    void cleanupTestCase()
    {
        // Nothing the client asked for is still on its way when the connection goes: one more ask,
        // answered after every ask before it.
        const int received = m_allLocationLists;
        Q_EMIT f->account()->locations()->doRequestAllLocations();
        QTRY_VERIFY(m_allLocationLists > received && allLocationListsArrived());
        m_engine.reset();
        // The user's own participant holds the account: let go of it before the account goes.
        for (const QSharedPointer<data::RosterItem>& item : f->account()->roster()->items()) {
            if (const auto group = item.objectCast<data::Group>())
                group->participants()->initParticipants({});
        }
        m_shell.reset();
        f.reset();
    }

    // Each case starts with the user in the static location with no dynamic one to choose, and its
    // own image addresses.
    void init()
    {
        if (m_contact) {
            f->account()->roster()->removeItem(m_contact->name());
            m_contact.reset();
        }
        if (f->account()->devices()->at(u"room-phone"_s)) {
            // "No location" in the combo box of recent locations.
            m_locations->setRecentLocationIndex(0);
            QTRY_VERIFY(!f->account()->devices()->at(u"room-phone"_s));
        }
        locationArea()->setDynamicLocations({});
        m_host->paths.clear();
        ++m_row;
    }

    void shownAsPlainText_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("text");

        const QStringList views = { u"roster"_s, u"history details"_s, u"chat"_s, u"chat list"_s,
            u"location picker"_s, u"device chooser"_s };
        const QList<std::pair<const char*, QString>> texts = {
            { "image", uR"(<img src="$HOST">)"_s },
            { "bold", u"<b>bold</b>"_s },
            { "link", uR"(<a href="x">link</a>)"_s },
            { "image with text", uR"(Erin <img src="$HOST" width="400"> Evans)"_s },
        };
        for (const QString& view : views) {
            for (const auto& [name, text] : texts)
                QTest::addRow("%s, %s", qPrintable(view), name) << view << text;
        }
    }

    void shownAsPlainText()
    {
        QFETCH(QString, view);
        QFETCH(QString, text);
        const QString shown = hostile(text);
        const QString updated = hostile(text + u" (2)"_s);

        // The view with the string in it, then with the string changed, as a new value arrives.
        std::unique_ptr<QQuickWindow> window;
        QObject* item = nullptr;
        // A popup that shows the text once it is open, and what opens it: the popup itself, or the
        // button whose first press makes it.
        QObject* toOpen = nullptr;
        QObject* opener = nullptr;
        const char* openMethod = "open";
        // The event of Erin's text in the group.
        QString groupMessage;
        if (view == u"roster"_s) {
            window = openView(u"roster"_s, u"RosterPane"_s);
            m_contact = data::RosterUser::newShared(u"users/user-hostile-%1"_s.arg(m_row));
            m_contact->setFullName(shown);
            m_contact->setStatusText(shown);
            f->account()->roster()->addItem(m_contact);
        } else if (view == u"history details"_s) {
            window = openView(u"mainContent/journal"_s, u"JournalDetails"_s);
            m_history = std::make_unique<HistoryEntryFixture>(shown, shown);
            item = m_history->entry.data();
            QVERIFY(window);
            // Opened: the details show the entry.
            QVERIFY(
                window->property("view").value<QObject*>()->setProperty("entry", QVariant::fromValue(item)));
        } else if (view == u"location picker"_s) {
            locationArea()->setDynamicLocations({ room(shown, u"Room phone"_s) });
            window = openView(u"location"_s, u"LocationChooser"_s);
            QVERIFY(window);
            // The chooser makes its picker when its button asks for it first.
            opener = window->findChild<QObject*>(u"allLocationsButton"_s);
            openMethod = "clicked";
        } else if (view == u"device chooser"_s) {
            // The user moves into the room whose telephone has that caption, as the location
            // picker asks it.
            locationArea()->setDynamicLocations({ room(u"Meeting room"_s, shown) });
            Q_EMIT f->account()->locations()->doLocationChange(pbxsim::LocationArea::resourceName(2));
            QTRY_VERIFY(f->account()->devices()->at(u"room-phone"_s));
            window = openView(u"device"_s, u"DeviceChooser"_s);
            QVERIFY(window);
            toOpen = window->property("view").value<QObject*>()->property("popup").value<QObject*>();
            opener = toOpen;
        } else if (view == u"chat list"_s) {
            // Erin, under that name, writes that to the user.
            window = openView(u"mainContent/chat"_s, u"ChatList"_s);
            QVERIFY(renameErin(shown));
            erinWrites(kAccount, shown);
        } else {
            // In the group: Erin, under that name, writes, and reacts to her text with that.
            m_chat->openConversation(kGroup);
            QTRY_COMPARE(conversation()->participantName(), kGroup);
            window = openView(u"mainContent/chat"_s, u"ConversationView"_s);
            QVERIFY(renameErin(shown));
            groupMessage = erinWrites(kGroup, u"See you at ten"_s);
            erinReacts(groupMessage, shown);
        }
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A popup's view draws once it is open; a scene that no longer changes may draw no new frame,
        // so it is drawn by a grab. So is a chat's: what the simulator sends may be drawn already
        // while the test waits for it; and the history's details, whole once exposed (their entry is
        // set before the window shows).
        const bool popupView = view == u"location picker"_s || view == u"device chooser"_s;
        const bool grabbed
            = popupView || view == u"chat"_s || view == u"chat list"_s || view == u"history details"_s;
        const auto draw
            = [&window, grabbed] { return grabbed ? !window->grabWindow().isNull() : drawn(window.get()); };
        QVERIFY(draw());
        if (popupView) {
            QVERIFY(opener);
            QVERIFY(QMetaObject::invokeMethod(opener, openMethod));
            if (!toOpen)
                QTRY_VERIFY((toOpen = window->findChild<QObject*>(u"locationPicker"_s)));
            QTRY_VERIFY(toOpen->property("opened").toBool());
            QVERIFY(draw());
        }

        const auto checkShown = [&](const QString& expected) {
            int showing = 0;
            for (QQuickItem* textItem : textItems(window->contentItem())) {
                const QString itemText = textItem->property("text").toString();
                if (!itemText.contains(expected))
                    continue;
                ++showing;
                QVERIFY2(textItem->property("textFormat").toInt() == kPlainText,
                    qPrintable(u"%1 shows \"%2\" in format %3"_s.arg(
                        QString::fromLatin1(textItem->metaObject()->className()), itemText,
                        QString::number(textItem->property("textFormat").toInt()))));
            }
            QVERIFY2(showing > 0, qPrintable(u"nothing shows \"%1\" as it is"_s.arg(expected)));
        };
        // What the PBX sends arrives after a while.
        const auto anyShows = [&window](const QString& expected) {
            const QList<QQuickItem*> items = textItems(window->contentItem());
            return std::any_of(items.begin(), items.end(), [&expected](QQuickItem* text) {
                return text->property("text").toString().contains(expected);
            });
        };
        QTRY_VERIFY(anyShows(shown));
        checkShown(shown);
        if (QTest::currentTestFailed())
            return;

        // Updated: the string changes while it is shown.
        if (view == u"roster"_s) {
            m_contact->setFullName(updated);
            m_contact->setStatusText(updated);
        } else if (view == u"history details"_s) {
            m_history->setLabel(shown, updated);
        } else if (view == u"location picker"_s) {
            // Renamed on the PBX: the next current locations it sends make the client fetch all.
            locationArea()->setDynamicLocations({ room(updated, u"Room phone"_s) });
            locationArea()->pushCurrent();
        } else if (view == u"device chooser"_s) {
            locationArea()->setDynamicLocations({ room(u"Meeting room"_s, updated) });
            locationArea()->pushCurrent();
        } else if (view == u"chat list"_s) {
            QVERIFY(renameErin(updated));
            erinWrites(kAccount, updated);
        } else {
            QVERIFY(renameErin(updated));
            erinReacts(groupMessage, updated);
        }
        QTRY_VERIFY(anyShows(updated));
        QVERIFY(draw());
        checkShown(updated);
        if (QTest::currentTestFailed())
            return;

        // The marker: an image of the same engine from the same host arrives; nothing came before it.
        QQmlComponent marker(m_engine.get());
        marker.setData(
            u"import QtQuick\nImage { source: \"%1\" }"_s.arg(m_host->url(u"/marker-%1.png"_s.arg(m_row)))
                .toUtf8(),
            QUrl(u"qrc:/test/Marker.qml"_s));
        std::unique_ptr<QObject> image(marker.create());
        QVERIFY2(image, qPrintable(marker.errorString()));
        QTRY_VERIFY(image->property("status").toInt() == 3); // Image.Error: the host answers 404
        QCOMPARE(m_host->paths, QStringList({ u"/marker-%1.png"_s.arg(m_row) }));
    }

    // The chat list hands what is typed into its search field to the list's filter, and a click on
    // a row opens that row's chat through the controller.
    void chatListCallsTheController()
    {
        // Another chat is open; Erin's newest text is in the list.
        m_chat->openConversation(kGroup);
        QTRY_COMPARE(conversation()->participantName(), kGroup);
        QVERIFY(renameErin(u"Erin Evans"_s));
        erinWrites(kAccount, u"See you at ten"_s);
        const auto erinsRow = [this] {
            const int row = m_chatList->model()->rowOf(kErin);
            return row >= 0
                ? m_chatList->model()->index(row).data(ui::ChatListModel::LastMessageRole).toString()
                : QString();
        };
        QTRY_COMPARE(erinsRow(), u"See you at ten"_s);
        std::unique_ptr<QQuickWindow> window = openView(u"mainContent/chat"_s, u"ChatList"_s);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(drawn(window.get()));

        auto* search = window->findChild<QQuickItem*>(u"chatSearch"_s);
        QVERIFY(search);
        search->forceActiveFocus();
        for (const char key : { 'e', 'r', 'i', 'n' })
            QTest::keyClick(window.get(), key);
        QCOMPARE(m_chatList->model()->filterText(), u"erin"_s);

        // A delegate is in the item tree only: Erin's row, the one the search keeps.
        QQuickItem* row = nullptr;
        const std::function<void(QQuickItem*)> findRow = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!row && child->objectName() == u"chatRow"_s && child->isVisible()
                    && child->property("name").toString() == kErin)
                    row = child;
                findRow(child);
            }
        };
        QTRY_VERIFY((findRow(window->contentItem()), row));
        QVERIFY(drawn(window.get()));
        const QPointF center = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, center.toPoint());
        QTRY_COMPARE(conversation()->participantName(), kErin);
    }

    // A click on a location in the picker asks the PBX to move the user there and closes the
    // picker; the PBX's answer brings the location's telephone.
    void locationPickerMovesTheUser()
    {
        locationArea()->setDynamicLocations({ room(u"Meeting room"_s, u"Room phone"_s) });
        const auto changes = [this] {
            return locationArea()->requests(qv::proto::message::ClientMessage::kChangeUserLocationRequest);
        };
        const qsizetype changesBefore = changes().size();
        std::unique_ptr<QQuickWindow> window = openView(u"location"_s, u"LocationChooser"_s);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* button = window->findChild<QQuickItem*>(u"allLocationsButton"_s);
        QVERIFY(button);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QObject* picker = nullptr;
        QTRY_VERIFY((picker = window->findChild<QObject*>(u"locationPicker"_s)));
        QTRY_VERIFY(picker->property("opened").toBool());

        // The row of the room, looked for anew: the list is made again with each list of all
        // locations that arrives.
        const auto roomRow = [picker]() -> QQuickItem* {
            auto* list = picker->findChild<QQuickItem*>(u"locationList"_s);
            if (!list)
                return nullptr;
            for (QQuickItem* candidate : list->property("contentItem").value<QQuickItem*>()->childItems()) {
                if (candidate->inherits("QQuickItemDelegate") && candidate->isVisible()
                    && candidate->property("displayName").toString() == u"Meeting room"_s)
                    return candidate;
            }
            return nullptr;
        };
        QTRY_VERIFY(roomRow());
        QVERIFY(drawn(window.get()));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = roomRow()));
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
            row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_COMPARE(changes().size(), changesBefore + 1);
        QCOMPARE(changes().last().location, pbxsim::LocationArea::resourceName(2));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QTRY_VERIFY(f->account()->devices()->at(u"room-phone"_s));
    }
};

QTEST_MAIN(TestHostileTextViews)
#include "tst_hostiletextviews.moc"
