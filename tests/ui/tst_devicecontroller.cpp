// The phone device controller: which telephony devices are offered, the lasting toast for a
// selected device that cannot be used, and what it restores when the client database is ready
// (this client's device id and the cached follow-me locations, never with SIP passwords).
#include "AudioFixture.h"
#include "data/device/LocationList.h"
#include "legacy.pb.h"
#include "support/DeviceFixture.h"
#include "support/Sqlite3.h"
#include "ui/device/DeviceController.h"

#include <QTest>

using data::Device;
using data::DevicePtr;

namespace {

// Names the device after its id, so id 11 gives "Device 11". The caption is left alone, which the
// name fallback in namesAndCaptions relies on; callers set further fields on the returned spec.
DeviceFixture::Spec device(int id, const QString& type, const QStringList& capabilities, bool paired = false)
{
    DeviceFixture::Spec spec;
    spec.id = id;
    spec.name = QStringLiteral("Device %1").arg(id);
    spec.type = type;
    spec.capabilities = capabilities;
    spec.paired = paired;
    return spec;
}

// Builds the text a cached location list has in the settings: a serialized message in base64.
// Location ids count up from 7, and each location holds the same phone.
QString cachedList(const QString& password, int locations = 1, const QString& user = QStringLiteral("peer17"))
{
    qv::proto::legacy::LocationList list;
    for (int i = 0; i < locations; ++i) {
        qv::proto::legacy::Location* location = list.add_locations();
        location->set_id(7 + i);
        location->set_name("Office");
        // The first location alone is static, since restoredAtStoreReady reads its result from
        // staticLocation().
        location->set_isstatic(i == 0);
        qv::proto::legacy::Phonedevice* phone = location->add_deviceentries()->mutable_phonedevice();
        // Must match the id of the softphone in restoredAtStoreReady, which expects the restored
        // entry to be that very device.
        phone->set_id(17);
        phone->set_name("Softphone");
        phone->set_peeruser(user.toStdString());
        phone->set_peerpass(password.toStdString());
    }
    // Serialized data may contain zero bytes, so the byte array below is made with an explicit
    // size.
    const std::string bytes = list.SerializeAsString();
    return QString::fromLatin1(QByteArray(bytes.data(), int(bytes.size())).toBase64());
}

} // namespace

// One account and one controller serve all the tests. Between tests, init() resets just the toasts
// and the devices, so a test that changes other state, such as the selection or the connection
// state, must set what it needs or put it back.
class TestDeviceController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_store = new AudioStore;
        m_controller = m_store->add(new ui::DeviceController);
        // Keeps the interval short, so that the fixed wait of 100 ms in invalidSelectedDeviceToast
        // spans it.
        m_controller->setValidationInterval(20);
        m_controller->initController();
    }

    void cleanupTestCase() { delete m_store; }

    // Qt Test calls this before each test function and before each data row, so no row sees the
    // devices of the one before.
    void init()
    {
        m_store->toasts->toasts()->clear();
        DeviceFixture::clearDevices(m_store->account());
    }

    void offeredDevices_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("offered");
        const QStringList dial { QStringLiteral("dial") };
        QTest::newRow("softphone") << "Integrated Softphone" << dial << false << true;
        QTest::newRow("desk phone") << "SIP Phone" << dial << false << true;
        QTest::newRow("paired mobile") << "Integrated External Phone" << dial << true << true;
        QTest::newRow("unpaired mobile") << "Integrated External Phone" << dial << false << false;
        // Has a capability, but not the required one: a list that merely isn't empty is not
        // enough.
        QTest::newRow("no dial") << "SIP Phone" << QStringList { QStringLiteral("answer") } << false << false;
    }

    void offeredDevices()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, capabilities);
        QFETCH(bool, paired);
        QFETCH(bool, offered);
        // Created after init() has cleared the devices, so it counts the signal of setDevices
        // alone. The count is compared without waiting: the signal must have come by the time
        // setDevices returns.
        QSignalSpy listChanged(m_controller, &ui::DeviceController::listChanged);
        DeviceFixture::setDevices(m_store->account(), { device(1, type, capabilities, paired) });
        QCOMPARE(listChanged.size(), 1);
        QCOMPARE(m_controller->allDevices().size(), offered ? 1 : 0);
        QCOMPARE(m_controller->property("deviceCount").toInt(), offered ? 1 : 0);
    }

    // The views list the offered devices by their names and captions, in list order; a device
    // without a caption shows its name.
    void namesAndCaptions()
    {
        const QStringList dial { QStringLiteral("dial") };
        DeviceFixture::Spec desk = device(11, QStringLiteral("SIP Phone"), dial);
        desk.caption = QStringLiteral("Desk phone");
        const DeviceFixture::Spec plain = device(12, QStringLiteral("SIP Phone"), dial);
        const DeviceFixture::Spec unpaired = device(13, QStringLiteral("Integrated External Phone"), dial);
        // The device that is not offered stands between the other two. "Device 12" is third in the
        // account but second in the offer, so its index below must be 1, not 2.
        DeviceFixture::setDevices(m_store->account(), { desk, unpaired, plain });
        QCOMPARE(m_controller->property("deviceNames").toStringList(),
            (QStringList { QStringLiteral("Device 11"), QStringLiteral("Device 12") }));
        QCOMPARE(m_controller->property("deviceCaptions").toStringList(),
            (QStringList { QStringLiteral("Desk phone"), QStringLiteral("Device 12") }));
        // The selected device's place among them, none for a device that is not offered.
        const struct
        {
            QString selected;
            int index;
        } selections[] = { { QStringLiteral("Device 12"), 1 }, { QStringLiteral("Device 11"), 0 },
            { QStringLiteral("Device 13"), -1 } };
        for (const auto& selection : selections) {
            m_controller->setSelectedDeviceName(selection.selected);
            QCOMPARE(m_controller->property("selectedDeviceIndex").toInt(), selection.index);
        }
    }

    void invalidSelectedDeviceToast()
    {
        // Paired and able to dial, like the offered mobile in offeredDevices_data, so gsmOnly is
        // what makes this selection invalid.
        DeviceFixture::Spec gsmMobile
            = device(3, QStringLiteral("Integrated External Phone"), { QStringLiteral("dial") }, true);
        gsmMobile.gsmOnly = true;
        DeviceFixture::setDevices(m_store->account(),
            { gsmMobile, device(4, QStringLiteral("SIP Phone"), { QStringLiteral("dial") }) });
        const DevicePtr mobile = m_store->account()->devices()->at(QStringLiteral("3"));
        const DevicePtr desk = m_store->account()->devices()->at(QStringLiteral("4"));
        QVERIFY(mobile && desk);
        m_controller->setSelectedDeviceName(mobile->name());
        // The selection takes effect at once even though the device cannot be used; the toast
        // comes from a later check, hence the retrying compare below.
        QCOMPARE(m_store->account()->devices()->selectedDevice(), mobile);
        QTRY_COMPARE(texts(), QStringList { "Invalid selected device configured." });
        m_controller->setSelectedDeviceName(desk->name());
        QTRY_COMPARE(texts(), QStringList());

        // The same name again: nothing selected, nothing emitted.
        QSignalSpy nameChanged(m_controller, &ui::DeviceController::selectedDeviceNameChanged);
        m_controller->setSelectedDeviceName(desk->name());
        QCOMPARE(nameChanged.size(), 0);

        // Two changes of the flag within the interval: one check.
        m_controller->setSelectedDeviceName(mobile->name());
        QTRY_COMPARE(texts().size(), 1);
        // Created once the toast is up, so that the toast's first insertion is not counted.
        QSignalSpy added(m_store->toasts->toasts(), &QAbstractItemModel::rowsInserted);
        mobile->setGsmOnly(false);
        mobile->setGsmOnly(true);
        // A fixed wait, because a retrying compare would pass at the first insertion and miss a
        // second one.
        QTest::qWait(100);
        QCOMPARE(added.size(), 1);
    }

    void restoredAtStoreReady_data()
    {
        // "applied" means the cached "Office" replaces "Home" as the static location; "rewritten"
        // means the stored text differs from the cached one afterwards.
        QTest::addColumn<QString>("cached");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("list without credentials") << cachedList(QString(), 1, QString()) << true << false;
        // A SIP user with an empty password is already enough for the stored list to be rewritten.
        QTest::newRow("list with a SIP user alone") << cachedList(QString()) << true << true;
        QTest::newRow("list with a password") << cachedList(QStringLiteral("s3cret")) << true << true;
        QTest::newRow("empty list") << QString() << false << false;
        QTest::newRow("list of no locations") << cachedList(QString(), 0) << false << false;
        QTest::newRow("not a list") << QStringLiteral("bm90IGEgbGlzdA==") << false << false;
    }

    void restoredAtStoreReady()
    {
        QFETCH(QString, cached);
        QFETCH(bool, applied);
        QFETCH(bool, rewritten);
        data::Account* user = m_store->account();
        // What the locations had before: a list the server sent, which a bad cache must not wipe.
        DeviceFixture::Spec softphone = device(17, QStringLiteral("Integrated Softphone"), { "dial" });
        softphone.name = QStringLiteral("Softphone");
        qv::cmd::location::LocationList before;
        before.items << DeviceFixture::location(QStringLiteral("Home"), true, { softphone });
        // Brings device 17 into the account as well, so it can be looked up only after this call.
        user->locations()->onCurrentLocationReceived(before);
        const DevicePtr own = user->devices()->at(QStringLiteral("17"));
        QVERIFY(own);

        // Both settings must be in place before the state becomes ready, since that change
        // triggers the restoring.
        m_store->store.settings->setString(QStringLiteral("client~locations"), cached);
        m_store->store.settings->setString(QStringLiteral("loginDetails~deviceId"), QStringLiteral("17"));
        // An earlier row leaves the account at StoreReady, so the state steps back first to make
        // the next line a real change.
        user->setStoreState(data::Account::StoreMigrating);
        user->setStoreState(data::Account::StoreReady);

        // Holds in each row: the device id is restored even when the cached list is unusable.
        QVERIFY(own->isCurrentPairedDevice());
        QCOMPARE(user->locations()->staticLocation()->displayName(),
            applied ? QStringLiteral("Office") : QStringLiteral("Home"));
        if (applied) {
            const QList<DevicePtr> entries = user->locations()->staticLocation()->devices();
            QCOMPARE(entries.size(), 1);
            // Compares pointers: the restored location must refer to the account's existing
            // device, not to a second one with the same id.
            QCOMPARE(entries.first(), own);
            QCOMPARE(entries.first()->peerpass(), QString());
        }
        bool ok = false;
        // Queries the database file itself, to see what was really stored and not what the
        // settings object returns.
        const QStringList stored = testsupport::sqlite3(m_store->store.dbPath(),
            QStringLiteral("SELECT value FROM settings WHERE key='client~locations';"), &ok);
        // Without this, a failed query would look like an empty stored value, which the row with
        // an empty list expects.
        QVERIFY(ok);
        QCOMPARE(stored.join(QString()) != cached, rewritten);
        // The credentials would not be readable in the base64 text, so the search needs the
        // decoded bytes.
        const QByteArray bytes = QByteArray::fromBase64(stored.join(QString()).toUtf8());
        QVERIFY(!bytes.contains("s3cret"));
        QVERIFY(!bytes.contains("peer17"));
    }

    // Each start of syncing offers the devices anew.
    void syncingRebuildsTheOffer()
    {
        DeviceFixture::setDevices(m_store->account(), { DeviceFixture::desk(5, QStringLiteral("desk")) });
        QSignalSpy listChanged(m_controller, &ui::DeviceController::listChanged);
        QSignalSpy nameChanged(m_controller, &ui::DeviceController::selectedDeviceNameChanged);
        // Fast forward comes first to show that this connection state does not rebuild the offer.
        m_store->account()->setConnectionState(data::Account::ConnectionFastForward);
        QCOMPARE(listChanged.size(), 0);
        m_store->account()->setConnectionState(data::Account::ConnectionSyncing);
        QCOMPARE(listChanged.size(), 1);
        // The name signal is expected too, although the test selects nothing.
        QCOMPARE(nameChanged.size(), 1);
        QCOMPARE(m_controller->allDevices().size(), 1);
        // The account is shared, so the connection state is put back.
        m_store->account()->setConnectionState(data::Account::ConnectionInitial);
    }

private:
    // Returns the messages of all current toasts, so comparing the whole list also catches an
    // unexpected extra one.
    QStringList texts() const
    {
        QStringList result;
        for (const QSharedPointer<data::ui::Toast>& toast : m_store->toasts->toasts()->getToasts())
            result << toast->getMessage();
        return result;
    }

    AudioStore* m_store = nullptr;
    ui::DeviceController* m_controller = nullptr;
};

// Runs with a QCoreApplication, as the controller is tested without views. The moc include below
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDeviceController)
#include "tst_devicecontroller.moc"
