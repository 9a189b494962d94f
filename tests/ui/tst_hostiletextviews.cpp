// Text from the PBX or other users in the views, with markup in it: a contact's name and status in
// the roster row, the label chips of a history entry's details, a chat message's sender and
// reactions line, a chat's name and newest message in the chat list, a location's name in the
// location picker and a device's caption in the device chooser. Each view comes from the resource
// bundle and must show the string as it is (its text items in plain-text format), load nothing it
// names (a local TCP server on 127.0.0.77 stands in for the remote image host) and survive the
// string being updated. The locations and the devices come from the PBX simulator on 127.0.0.188
// through the client's own controllers, the roster's contact through the real roster controller;
// the chat has stand-ins for its controllers. The engine here has Qt's own network access: the views
// alone must keep the image out.
#include "HistoryEntryFixture.h"
#include "ShellFixture.h"
#include "ThemeFixture.h"
#include "areas/LocationArea.h"
#include "data/device/DeviceList.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "data/device/LocationList.h"
#include "service/location/LocationsService.h"
#include "support/ServiceStack.h"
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

// The stand-ins of the controllers the chat and the roster reach, as root-context properties of
// the views.
constexpr const char* kStandIns = R"(
import QtQuick

QtObject {
    id: root

    property QtObject theme: QtObject {
        property color text1: "#202020"
        property color text2: "#606060"
        property color text3: "#909090"
        property color textLink: "#0060c0"
        property color background1: "#ffffff"
        property color background2: "#f0f0f0"
        property color background3: "#e0e0e0"
        property color highlightGreen: "green"
        property color highlightYellow: "yellow"
        property color highlightRed: "red"
        property color highlightGrey: "grey"
        property color highlightBlue1: "lightblue"
        property color highlightBlue2: "blue"
        property color highlightBorder: "#d0d0d0"
        property color highlightHover: "#e8e8e8"
        property color highlightTransparent: "#200060c0"
        property real fontSmaller: 9
        property string emojiFontFamily: ""
        property real fontBigger: 12
        property real fontBigger2: 14
        property real fontHuge: 20
    }

    property QtObject chatController: QtObject {
        property string lastConversation: ""
        property int maxTextLength: 1000
        property int inputLineHeight: 0
        signal fileAssetTransferProgressChanged(var eventId, real progress)
        function getColorForParticipant(name) { return ""; }
        function formatMessage(text) { return { text: "", markdown: false, onlyEmojis: false }; }
        function messageTime(time) { return "10:00"; }
        function reactToMessage(message, emoji, remove) { }
        // A reaction's chip, with the emoji and who gave it as the message's reactions line.
        function reactionChips(message) {
            return message.reactionsString === "" ? []
                : [{ emoji: message.reactionsString, count: 1, names: message.reactionsString, own: false }];
        }
    }

    property QtObject conversation: QtObject {
        property string participantName: "groups/group-1"
        property string participantFullName: "Release planning"
        property ListModel messageModel: ListModel { property bool autoUpdate: true }
        property var typingParticipants: []
        property ListModel fileTransferInfoModel: ListModel { }
        property bool showFileTransfers: false
        property var activeParticipant: null
        function markAllRead() { }
        function sendTypingEvent() { }
    }

    property QtObject chatList: QtObject {
        property ListModel model: ListModel { property string filterText: "" }
        property int unreadMessages: 0
        property var opened: []
        function openChat(name) { opened = opened.concat([name]); }
    }

    property QtObject account: QtObject {
        property int connectionState: 10
        property string fullName: "Alice"
        property string name: "users/user-7"
        property QtObject environment: QtObject { property bool featureFlagWhatsapp: false }
        property ListModel allLabels: ListModel { function doRefresh() { } }
        property QtObject conversation: root.conversation
    }

    property Component contact: Component {
        QtObject {
            property string fullName
            property string statusText
            property string phoneNumber: "+49 30 1234"
            property string avatarId: ""
            property int presence: 0
            property var phoneState: null
            property bool isFavorite: false
            property string name: "users/user-9"
            function toggleFavorite() { }
        }
    }
    property Component holder: Component { QtObject { property var item } }
    property Component message: Component {
        QtObject {
            property bool isParticipantAdded: false
            property bool isParticipantDeleted: false
            property bool isJournalEntry: false
            property bool isMissedCall: false
            property bool isDeleted: false
            property bool isFileAsset: false
            property int type: 0
            property bool outbound: false
            property bool isGroupMessage: true
            property QtObject sender: QtObject {
                property string name: "users/user-9"
                property string fullName
            }
            property string body: "See you at ten"
            property string reactionsString
            property var quickReactionModel: []
            property var time: new Date()
            property int marker: 0
            property var eventId: 1
            property string previewImage: ""
            property string fileName: ""
            property string fileTypeIcon: ""
        }
    }

    property var lastContact: null
    property var lastMessage: null

    // A group message from that sender with that reactions line.
    function addMessage(senderName, reactions) {
        lastMessage = message.createObject(root, { reactionsString: reactions });
        lastMessage.sender.fullName = senderName;
        conversation.messageModel.append({ chatMessage: lastMessage, time: "10:00" });
        return lastMessage;
    }
    function updateMessage(text) {
        lastMessage.sender.fullName = text;
        lastMessage.reactionsString = text;
    }
    // A chat in the chat list with a person of that name and that newest message.
    function addChat(fullName, lastMessage) {
        lastContact = contact.createObject(root, { fullName: fullName, statusText: "" });
        chatList.model.append({ name: lastContact.name, fullName: fullName, rosterItem: lastContact,
                                isGroup: false, lastMessage: lastMessage, timeText: "10:00", unread: 2 });
        return lastContact;
    }
    function updateChat(text) {
        chatList.model.setProperty(0, "fullName", text);
        chatList.model.setProperty(0, "lastMessage", text);
    }
    function clear() {
        conversation.messageModel.clear();
        chatList.model.clear();
        chatList.model.filterText = "";
        chatList.opened = [];
    }
}
)";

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
    // The roster's contact with the string, while the roster shows one.
    QSharedPointer<data::RosterUser> m_contact;
    // The history entry the details show, outliving their window.
    std::unique_ptr<HistoryEntryFixture> m_history;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_standIns;
    int m_row = 0;

    template<typename T>
    T* add(T* controller)
    {
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->initController();
        return controller;
    }

    QObject* standIn(const char* name) const { return m_standIns->property(name).value<QObject*>(); }
    pbxsim::LocationArea* locationArea() const { return f->sim->area<pbxsim::LocationArea>(); }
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

        QQmlComponent standIns(m_engine.get());
        standIns.setData(kStandIns, QUrl(u"qrc:/test/StandIns.qml"_s));
        m_standIns.reset(standIns.create());
        QVERIFY2(m_standIns, qPrintable(standIns.errorString()));
        QQmlContext* context = m_engine->rootContext();
        m_theme.publishTo(context->engine());
        // The locations service takes the PBX's locations, and with them the devices.
        f = std::make_unique<ServiceStack>(
            hostNumber, ServiceStack::Services { { new service::LocationsService, 100 } });
        QVERIFY(f->startSimulator());
        QVERIFY(f->startSignedOut(kAccount, [this] {
            m_shell = std::make_unique<ShellFixture>(&f->registry);
            m_locations = add(new ui::LocationsController);
            m_devices = add(new ui::DeviceController);
            m_roster = add(new ui::RosterController);
        }));
        connect(f->account()->locations(), &data::LocationList::allLocationsChanged, this,
            [this] { ++m_allLocationLists; });
        QVERIFY(f->signIn());
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(context->engine(), u"JournalController"_s, &m_journal);
        ui::ViewSingletons::publish(context->engine(), u"LocationsController"_s, m_locations);
        ui::ViewSingletons::publish(context->engine(), u"DeviceController"_s, m_devices);
        ui::ViewSingletons::publish(context->engine(), u"RosterController"_s, m_roster);
        m_shell->publishTo(context->engine());
        context->setContextProperty(u"ChatController"_s, standIn("chatController"));
        context->setContextProperty(u"ChatListController"_s, standIn("chatList"));
        context->setContextProperty(u"account"_s, standIn("account"));
    }

    void cleanupTestCase()
    {
        // Nothing the client asked for is still on its way when the connection goes: one more ask,
        // answered after every ask before it.
        const int received = m_allLocationLists;
        Q_EMIT f->account()->locations()->doRequestAllLocations();
        QTRY_VERIFY(m_allLocationLists > received && allLocationListsArrived());
        m_standIns.reset();
        m_engine.reset();
        m_shell.reset();
        f.reset();
    }

    // Each case starts with empty lists of the stand-ins, the user in the static location with no
    // dynamic one to choose, and its own image addresses.
    void init()
    {
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "clear"));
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
        QVariant returned;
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
            window = openView(u"mainContent/chat"_s, u"ChatList"_s);
            QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addChat", Q_RETURN_ARG(QVariant, returned),
                Q_ARG(QVariant, shown), Q_ARG(QVariant, shown)));
        } else {
            window = openView(u"mainContent/chat"_s, u"ConversationView"_s);
            QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addMessage",
                Q_RETURN_ARG(QVariant, returned), Q_ARG(QVariant, shown), Q_ARG(QVariant, shown)));
        }
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A popup's view draws once it is open; a scene that no longer changes may draw no new frame,
        // so it is drawn by a grab. The history's details are whole once exposed (their entry is set
        // before the window shows), and are drawn by a grab too.
        const bool popupView = view == u"location picker"_s || view == u"device chooser"_s;
        const bool grabbed = popupView || view == u"history details"_s;
        const auto draw = [&window, grabbed] {
            return grabbed ? !window->grabWindow().isNull() : drawn(window.get());
        };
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
            QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "updateChat", Q_ARG(QVariant, updated)));
        } else {
            QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "updateMessage", Q_ARG(QVariant, updated)));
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
        QVariant returned;
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addChat", Q_RETURN_ARG(QVariant, returned),
            Q_ARG(QVariant, u"Erin Evans"_s), Q_ARG(QVariant, u"See you at ten"_s)));
        std::unique_ptr<QQuickWindow> window = openView(u"mainContent/chat"_s, u"ChatList"_s);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(drawn(window.get()));
        QObject* chats = standIn("chatList");

        auto* search = window->findChild<QQuickItem*>(u"chatSearch"_s);
        QVERIFY(search);
        search->forceActiveFocus();
        for (const char key : { 'e', 'r', 'i', 'n' })
            QTest::keyClick(window.get(), key);
        QCOMPARE(chats->property("model").value<QObject*>()->property("filterText").toString(), u"erin"_s);

        // A delegate is in the item tree only.
        QQuickItem* row = nullptr;
        const std::function<void(QQuickItem*)> findRow = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!row && child->objectName() == u"chatRow"_s)
                    row = child;
                findRow(child);
            }
        };
        findRow(window->contentItem());
        QVERIFY(row);
        const QPointF center = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, center.toPoint());
        QTRY_COMPARE(chats->property("opened").toStringList(), QStringList { u"users/user-9"_s });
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
