// Key sets against the simulator: a device's set is read and edited (keys added, moved,
// removed and renumbered), a save sends the keys in order and comes back as a new set, an invalid
// key refuses the save (a URL key takes only a bounded http or https address), a refused save
// warns, and a reset saves the administrator's default of that same device. Also the key rules
// themselves. The calls view offers the editor only for phones with the key-set capability.
#include "../../service/connection/ConnectionFixture.h"
#include "areas/BlfSetArea.h"
#include "data/blfset/BlfSet.h"
#include "data/blfset/BlfSetModel.h"
#include "data/blfset/KeyDefinition.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "service/blfset/BlfSetService.h"
#include "support/DeviceFixture.h"
#include "ui/blfset/BlfSetController.h"
#include "ui/call/PhonecallListController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "util/ui/Callback.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using ClientMessage = qv::proto::message::ClientMessage;
using data::KeyDefinition;
using pbxsim::BlfSetArea;

namespace {

constexpr int hostNumber = 142;

// Builds a set message with the keys in the given order, each copied into the message. The key
// order matters, since the tests compare keys by position.
qv::proto::telephony::BlfSet set(const QList<qv::proto::telephony::BlfSet_KeyDefinition>& keys,
    qv::proto::telephony::BlfSet::BlfSetPermission permission = qv::proto::telephony::BlfSet::INHERIT)
{
    qv::proto::telephony::BlfSet result;
    result.set_blfsetpermission(permission);
    for (const auto& key : keys)
        *result.add_keydefinitions() = key;
    return result;
}

// Gives the names in model order. Names belong to positions: after a move or a removal they still
// run "Line Key 1", "Line Key 2" and so on, so check the labels to see which key sits where.
QStringList names(const data::BlfSetModel* model)
{
    QStringList result;
    for (const KeyDefinition* key : model->keyDefinitions())
        result.append(key->keyName());
    return result;
}

} // namespace

// The functions share one controller and one simulator and build on each other in the order Qt
// Test runs them, which is that of their declaration. readAndEdit leaves unsaved edits of device
// 11, invalidKeyRefusesTheSave makes the last of these keys invalid, and saveSendsTheKeysInOrder
// completes and saves it. Moving or running one of them alone changes its starting point.
class TestBlfSetController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::BlfSetService* m_service = nullptr;
    ui::BlfSetController* m_controller = nullptr;
    ui::PhonecallListController* m_calls = nullptr;
    BlfSetArea* m_sets = nullptr;
    // Message and tag of each toast, warnings and successes in one list. A size of 1 therefore
    // also says that no toast of the other kind came along.
    QList<QPair<QString, QString>> m_toasts;

    data::Account* account() const { return f->account(); }
    QString setName(const QString& device) const { return m_service->blfSetName(device); }
    QList<ClientMessage> received(ClientMessage::MsgCase msgCase) const { return f->received(msgCase); }
    // Null as long as no set is loaded. A load or a successful save brings a new set object, so
    // fetch the model again after either and do not keep the pointer.
    data::BlfSetModel* model() const
    {
        return m_controller->blfSet() ? m_controller->blfSet()->blfSetModel() : nullptr;
    }
    // Loads the device's set from the simulator, fresh.
    bool load(const QString& device)
    {
        // A finished load is recognised by the controller holding another set object than before,
        // not by the set's content. The controller must have no unsaved edits, since it would
        // otherwise stay with its present device and the wait would run out after 10 seconds and
        // return false.
        data::BlfSet* before = m_controller->blfSet();
        m_controller->getBlfSetModelForDevice(device);
        return QTest::qWaitFor(
            [&] { return m_controller->blfSet() && m_controller->blfSet() != before; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The fixture's patient watchdog lets the editor's views take their seconds to build on
        // a loaded machine.
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_service = f->add(new service::BlfSetService, 100);
        QVERIFY(f->startSimulator());
        m_sets = f->sim->area<BlfSetArea>();
        QVERIFY(m_sets);
        f->start();
        m_controller = new ui::BlfSetController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
        // The calls view's list of calls.
        m_calls = new ui::PhonecallListController;
        f->registry.add(m_calls);
        m_calls->setRegistry(&f->registry);
        m_calls->initController();
        ui::registerDataModels(); // the calls view's QML types
        auto toasts = f->registry.get<service::ToastService>();
        // Both signals have the same parameters, so one loop connects them to the same list. The
        // connection is made before the first set is loaded, so that toasts of the test functions
        // are not missed.
        for (auto signal : { &service::ToastService::warning, &service::ToastService::success }) {
            connect(toasts.data(), signal, this,
                [this](const QLoggingCategory&, const QString& message, const QString& tag) {
                    m_toasts.append({ message, tag });
                });
        }
        QTRY_COMPARE(account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        account()->setName(QStringLiteral("users/user-1"));
        // The first set is the device's own, the second the administrator's default. The flag at
        // the end of the first key makes it read-only. The default has one key, which is the count
        // readAndEdit expects from adminBlfSetKeyDefinitionsCount.
        m_sets->setSets(setName("11"),
            set({ BlfSetArea::blfKey("Line Key 1", "Reception", "100", true),
                BlfSetArea::blfKey("Line Key 2", "Bob", "102"),
                BlfSetArea::blfKey("Line Key 3", "Carol", "103") }),
            set({ BlfSetArea::blfKey("Line Key 1", "Reception", "100", true) }));
        // The default differs from the device's own set, and from the default of device 11, in its
        // labels and in its number of keys, so a reset that takes the wrong set is noticed.
        m_sets->setSets(setName("12"), set({ BlfSetArea::blfKey("Line Key 1", "Other", "200") }),
            set({ BlfSetArea::blfKey("Line Key 1", "Default 12", "299"),
                BlfSetArea::blfKey("Line Key 2", "Y", "298") }));
    }

    // Qt Test calls this before each test function and each data row, so the toast counts in the
    // tests start from zero.
    void init() { m_toasts.clear(); }

    void keyRules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("unset") << int(KeyDefinition::Unset) << ""
                               << "" << true;
        // A team key may go without a value, but not without a label. If there is a value, it must
        // begin with "queues/" in exactly this letter case, as the next rows show.
        QTest::newRow("team, all teams") << int(KeyDefinition::QueueToggleKey) << "Teams"
                                         << "" << true;
        QTest::newRow("team") << int(KeyDefinition::QueueToggleKey) << "Sales"
                              << "queues/queue-1" << true;
        QTest::newRow("team named by a user") << int(KeyDefinition::QueueToggleKey) << "Sales"
                                              << "users/user-1" << false;
        QTest::newRow("team prefix in capitals") << int(KeyDefinition::QueueToggleKey) << "Sales"
                                                 << "Queues/queue-1" << false;
        QTest::newRow("team without label") << int(KeyDefinition::QueueToggleKey) << ""
                                            << "queues/queue-1" << false;
        // For a menu key only the label decides; the value "x" neither helps nor harms.
        QTest::newRow("menu, any value") << int(KeyDefinition::QuveraMenuKey) << "Menu"
                                         << "x" << true;
        QTest::newRow("menu without label") << int(KeyDefinition::QuveraMenuKey) << ""
                                            << "" << false;
        QTest::newRow("blf without value") << int(KeyDefinition::BlfKey) << "Bob"
                                           << "" << false;
        QTest::newRow("url without value") << int(KeyDefinition::UrlKey) << "Web"
                                           << "" << false;
        QTest::newRow("contact") << int(KeyDefinition::ContactKey) << "Bob"
                                 << "users/user-2" << true;
        // The phone opens a URL key's address: web addresses only, and of bounded length.
        const QString base = QStringLiteral("https://intranet.example/");
        // The base is 25 characters long and is filled up with maxUrlLength - 25 letters, so the
        // address has exactly the greatest length allowed. The row after it adds one more letter
        // and must be refused.
        const QString atBound = base + QString(KeyDefinition::maxUrlLength - base.size(), QLatin1Char('a'));
        const struct
        {
            const char* name;
            QString url;
            bool valid;
        } urls[] = {
            { "url, https", "https://intranet.example/phone?x=1", true },
            { "url, http in capitals", "HTTP://10.0.0.5:8080/door", true },
            { "url at the length bound", atBound, true },
            { "url past the length bound", atBound + QLatin1Char('a'), false },
            { "url, script", "javascript:alert(1)", false },
            { "url, local file", "file:///etc/passwd", false },
            { "url, ftp", "ftp://files.example/a", false },
            { "url without host", "http:///phone", false },
            { "url, bare host", "intranet.example", false },
            { "url with a space in the host", "http://intra net.example/", false },
        };
        // The label is filled in each of these rows, so that the address alone decides the result.
        for (const auto& url : urls)
            QTest::newRow(url.name) << int(KeyDefinition::UrlKey) << "Web" << url.url << url.valid;
    }

    void keyRules()
    {
        QFETCH(int, type);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        KeyDefinition key(nullptr);
        // A new key is of the unset type and valid without label or value; this is why a set with
        // a freshly added key can still be saved.
        QVERIFY(key.isValid());
        QCOMPARE(key.keyPermission(), KeyDefinition::ReadWrite);
        key.setKeyType(KeyDefinition::KeyType(type));
        key.setKeyLabel(label);
        key.setKeyValue(value);
        // Checked only after type, label and value are set, because the rule for a value depends
        // on the type.
        QCOMPARE(key.isValid(), valid);
        // The spies start after the key is set up, so they count the two calls below alone: a
        // label that is already there and a new name. Together these give one keyDataChanged, and
        // no isValidChanged, since the name has no part in the validity.
        QSignalSpy data(&key, &KeyDefinition::keyDataChanged);
        QSignalSpy validity(&key, &KeyDefinition::isValidChanged);
        key.setKeyLabel(label);
        key.setKeyName(QStringLiteral("Line Key 9"));
        QCOMPARE(data.count(), 1);
        QCOMPARE(validity.count(), 0);
    }

    void readAndEdit()
    {
        QVERIFY(load(QStringLiteral("11")));
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Counts the keys of the administrator's default, not those of the device's own set, which
        // has three.
        QCOMPARE(m_controller->adminBlfSetKeyDefinitionsCount(), 1);
        QVERIFY(m_controller->blfSet()->canAddKey());
        QCOMPARE(names(model()), (QStringList { "Line Key 1", "Line Key 2", "Line Key 3" }));
        QVERIFY(m_controller->saved());

        // The new key goes to the end and takes the name of its position: after three keys it
        // becomes "Line Key 4". It marks the set as unsaved.
        m_controller->addKey();
        QCOMPARE(names(model()).last(), QStringLiteral("Line Key 4"));
        QVERIFY(!m_controller->saved());
        // Moving up past the read-only key goes nowhere; moving Carol up swaps with Bob.
        m_controller->move(1, 0);
        QCOMPARE(model()->keyDefinitions().at(1)->keyLabel(), QStringLiteral("Bob"));
        m_controller->move(2, 1);
        QCOMPARE(model()->keyDefinitions().at(1)->keyLabel(), QStringLiteral("Carol"));
        // Bob and Carol have changed places, but the names have not moved with them.
        QCOMPARE(names(model()), (QStringList { "Line Key 1", "Line Key 2", "Line Key 3", "Line Key 4" }));
        // "Line Key 2" is Carol by now, because the move gave her that position. After the removal
        // Bob goes from "Line Key 3" to "Line Key 2" and the empty key from "Line Key 4" to "Line
        // Key 3".
        m_controller->removeByKeyName(QStringLiteral("Line Key 2"));
        QCOMPARE(model()->size(), 3);
        QCOMPARE(names(model()), (QStringList { "Line Key 1", "Line Key 2", "Line Key 3" }));

        // Unsaved, another device's set is not loaded.
        m_controller->getBlfSetModelForDevice(QStringLiteral("12"));
        // The edits stay in place unsaved, and the next two test functions go on with them.
        QCOMPARE(m_controller->selectedDeviceId(), QStringLiteral("11"));
    }

    void invalidKeyRefusesTheSave()
    {
        const int before = int(received(ClientMessage::kUpdateBlfSetRequest).size());
        // The key added in readAndEdit, which still has no label or value. It was valid as an
        // unset key and becomes invalid by turning into a BLF key.
        KeyDefinition* empty = model()->keyDefinitions().last();
        empty->setKeyType(KeyDefinition::BlfKey);
        m_controller->save();
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().second, QStringLiteral("invalidKeyDefinitions"));
        // Gives a save that went out despite the refusal the time to arrive before the requests
        // are counted.
        QVERIFY(f->roundTrip());
        QCOMPARE(received(ClientMessage::kUpdateBlfSetRequest).size(), before);
    }

    void saveSendsTheKeysInOrder()
    {
        // The last key is still the incomplete BLF key of the previous test. Label and extension
        // make it valid, so the save can go through.
        KeyDefinition* last = model()->keyDefinitions().last();
        last->setKeyLabel(QStringLiteral("Dave"));
        last->setKeyValue(QStringLiteral("104"));
        data::BlfSet* edited = m_controller->blfSet();
        m_controller->save();
        // The set that comes back after the save is a new object. The old pointer serves only for
        // this comparison and must not be used for access.
        QTRY_VERIFY(m_controller->blfSet() != edited);
        QVERIFY(m_controller->saved());
        const auto request
            = received(ClientMessage::kUpdateBlfSetRequest).last().updateblfsetrequest().blfset();
        QCOMPARE(QString::fromStdString(request.name()), setName("11"));
        QStringList sent;
        for (const auto& key : request.keydefinitions())
            sent.append(QString::fromStdString(
                key.keyname() + " " + key.display_name() + " " + key.blfkey().extension()));
        // The order and the names show all the edits at once: Carol is gone, Bob has moved up to
        // the second position and Dave is the former empty key.
        QCOMPARE(
            sent, (QStringList { "Line Key 1 Reception 100", "Line Key 2 Bob 102", "Line Key 3 Dave 104" }));
        // The read-only permission of the first key has to survive reading, editing and saving;
        // otherwise the user could change the key after the save.
        QCOMPARE(request.keydefinitions(0).permission(), qv::proto::telephony::BlfSet_KeyDefinition::RO);
        QTRY_COMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().second, QStringLiteral("keyDefinitionSaved"));
    }

    void refusedSaveWarns()
    {
        // The added key is removed again, so the keys are as they were and pass the key rules. The
        // refusal then comes from the simulator and not from the check before sending.
        m_controller->addKey();
        m_controller->removeByKeyName(names(model()).last());
        m_sets->failNextUpdate();
        data::BlfSet* edited = m_controller->blfSet();
        m_controller->save();
        QTRY_COMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, QStringLiteral("Could not save blf configuration"));
        // After the refusal the controller keeps the same set object and still counts it as
        // unsaved, so the user's edits are not lost.
        QCOMPARE(m_controller->blfSet(), edited);
        QVERIFY(!m_controller->saved());
        // Cancelling ends the unsaved state, perhaps only after a while, hence the waiting check.
        // Later tests need this, because the controller does not load another device's set while
        // there are edits.
        m_controller->cancel();
        QTRY_VERIFY(m_controller->saved());
    }

    // A reset saves the default of its own device, also while another device's set is read.
    void resetTakesItsOwnDevicesDefault()
    {
        const int before = int(received(ClientMessage::kUpdateBlfSetRequest).size());
        m_controller->reset(QStringLiteral("12"));
        // This read starts while the reset of device 12 is still under way. Its answer must not be
        // taken for the one the reset is waiting for.
        m_service->getBlfSet(QStringLiteral("11"));
        QTRY_COMPARE(received(ClientMessage::kUpdateBlfSetRequest).size(), before + 1);
        const auto request
            = received(ClientMessage::kUpdateBlfSetRequest).last().updateblfsetrequest().blfset();
        // Name, key count and first label all belong to device 12; the default of device 11 has a
        // single key labelled "Reception".
        QCOMPARE(QString::fromStdString(request.name()), setName("12"));
        QCOMPARE(request.keydefinitions_size(), 2);
        QCOMPARE(
            QString::fromStdString(request.keydefinitions(0).display_name()), QStringLiteral("Default 12"));
        QTRY_COMPARE(m_toasts.size(), 1);
    }

    void emptyDeviceSendsNothing()
    {
        const int reads = int(received(ClientMessage::kGetBlfSetRequest).size());
        m_service->getBlfSet(QString());
        m_service->resetBlfSet(QString());
        m_service->saveBlfSet(QString(), model());
        // After the round trip a read sent by one of the three calls would have reached the
        // simulator, so an unchanged count shows that none was sent.
        QVERIFY(f->roundTrip());
        QCOMPARE(received(ClientMessage::kGetBlfSetRequest).size(), reads);
    }

    // A URL the key rules refuse is not sent, also when the save comes to the service directly.
    void unsupportedUrlIsNeverSent()
    {
        const int saves = int(received(ClientMessage::kUpdateBlfSetRequest).size());
        const int reads = int(received(ClientMessage::kGetBlfSetRequest).size());
        data::BlfSetModel keys(nullptr);
        auto* key = new KeyDefinition(&keys);
        key->setKeyName(QStringLiteral("Line Key 1"));
        // Name, type and label are all in order, so the script address in the value is the one
        // reason for the refusal.
        key->setKeyType(KeyDefinition::UrlKey);
        key->setKeyLabel(QStringLiteral("Door"));
        key->setKeyValue(QStringLiteral("javascript:open()"));
        keys.addKeyDefinitions({ key });
        util::ui::Callback callback;
        QSignalSpy failed(&callback, &util::ui::Callback::failure);
        m_service->saveBlfSet(QStringLiteral("11"), &keys, &callback);
        // Checked without waiting: the service refuses the keys within the call itself, and
        // callback and toast have been served when saveBlfSet returns.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, QStringLiteral("Could not save blf configuration"));
        // A read sent after the refusal arrives; no save went before it.
        m_service->getBlfSet(QStringLiteral("11"));
        QTRY_COMPARE(received(ClientMessage::kGetBlfSetRequest).size(), reads + 1);
        QCOMPARE(received(ClientMessage::kUpdateBlfSetRequest).size(), saves);
    }

    void keysButtonOnlyForKeySetPhones_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("shown");
        // Both phones can dial, so the button has to depend on "blfset" and not on there being
        // capabilities at all.
        QTest::newRow("key sets") << QStringList { "dial", "blfset" } << true;
        QTest::newRow("no key sets") << QStringList { "dial", "hold" } << false;
    }

    void keysButtonOnlyForKeySetPhones()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(bool, shown);
        data::DeviceList* devices = account()->devices();
        // The account is shared by all test functions, so its devices and its selection are noted
        // here and put back at the end.
        const qv::cmd::location::LocationList before = account()->locations()->locationList();
        const QString selectedBefore = devices->selectedDeviceName();
        DeviceFixture::Spec phone = DeviceFixture::desk(31, QStringLiteral("phone"));
        phone.type = QStringLiteral("Yealink T54W");
        phone.capabilities = capabilities;
        DeviceFixture::setDevices(account(), { phone });
        devices->selectDevice(QStringLiteral("phone"));

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The singletons belong to this one engine and are published before the view is created,
        // since its bindings read them during creation.
        ui::ViewSingletons::publish(&engine, QStringLiteral("CurrentAccount"), account());
        ui::ViewSingletons::publish(&engine, QStringLiteral("BlfSetController"), m_controller);
        ui::ViewSingletons::publish(&engine, QStringLiteral("PhonecallListController"), m_calls);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/app/mainContent/call/CallView.qml")));
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* button = view->findChild<QQuickItem*>(QStringLiteral("phoneKeysButton"));
        QVERIFY(button);
        // isVisible() gives the effective visibility, so a hidden parent item would make it false
        // as well.
        QCOMPARE(button->isVisible(), shown);
        // The view goes before the devices are put back, so that its bindings do not follow the
        // change. The list comes back before the selection, because the selection names a device
        // in that list.
        view.reset();
        account()->locations()->onCurrentLocationReceived(before);
        devices->selectDevice(selectedBefore);
    }

    // The editor shows each key with its type, label and value.
    void editorShowsTheKeys()
    {
        // A URL key built field by field, as the helper used elsewhere makes BLF keys. The filled
        // urlkey part is what the editor has to show as "Url key".
        qv::proto::telephony::BlfSet_KeyDefinition wiki;
        wiki.set_keyname("Line Key 2");
        wiki.set_display_name("Wiki");
        wiki.set_permission(qv::proto::telephony::BlfSet_KeyDefinition::RW);
        wiki.mutable_urlkey()->set_url("https://wiki.example/");
        m_sets->setSets(setName("13"),
            set({ BlfSetArea::blfKey("Line Key 1", "Reception", "100", true), wiki }),
            set({ BlfSetArea::blfKey("Line Key 1", "Reception", "100", true) }));
        // Works only because refusedSaveWarns ended with a cancel; with unsaved edits the
        // controller would stay with its former device.
        QVERIFY(load(QStringLiteral("13")));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui::ViewSingletons::publish(&engine, QStringLiteral("CurrentAccount"), account());
        ui::ViewSingletons::publish(&engine, QStringLiteral("BlfSetController"), m_controller);
        QQmlComponent component(&engine);
        // The popup needs a window to be shown in, and the list creates its rows only once it is
        // laid out with a size, so the editor is loaded into a visible window of 900 by 700.
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            ApplicationWindow {
                width: 900; height: 700; visible: true
                Loader { source: "qrc:/qt/qml/app/blfset/BlfSetEditorPopup.qml" }
            })",
            QUrl(QStringLiteral("qrc:/test/Editor.qml")));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QObject* list = nullptr;
        // The condition looks the list up anew on each try and assigns it on the way, so the
        // pointer is set once both keys are in the list.
        QTRY_VERIFY(
            (list = window->findChild<QObject*>(QStringLiteral("keyList"))) && list->property("count") == 2);
        // What each row's type box shows, and its label and value fields.
        QStringList shown;
        for (int row = 0; row < 2; ++row) {
            QQuickItem* item = nullptr;
            // A list view returns null for a row whose item is not created yet, so the call is
            // repeated until there is an item.
            QTRY_VERIFY(QMetaObject::invokeMethod(
                            list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row))
                && item);
            QStringList texts;
            for (const char* name : { "keyType", "keyLabel", "keyValue" }) {
                const auto* field = item->findChild<QQuickItem*>(QLatin1String(name));
                QVERIFY(field);
                // A combo box keeps its shown text in displayText, while the label and value
                // fields have theirs in text.
                texts.append(
                    field->property(field->inherits("QQuickComboBox") ? "displayText" : "text").toString());
            }
            shown.append(texts.join(QLatin1Char('|')));
        }
        QCOMPARE(shown, (QStringList { "BLF key|Reception|100", "Url key|Wiki|https://wiki.example/" }));
    }
};

QTEST_MAIN(TestBlfSetController)
#include "tst_blfsetcontroller.moc"
