// The account's device list: it follows the current locations (devices that stay keep their
// objects and rows), its model, the selection, the softphone and this installation's paired device.
#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/DeviceListModel.h"
#include "data/device/LocationList.h"
#include "support/DeviceFixture.h"

#include <QSignalSpy>
#include <QTest>

using data::DeviceList;
using data::DeviceListModel;
using data::DevicePtr;
using Spec = DeviceFixture::Spec;

namespace {

// A device that cannot dial, so that no device is selected for the user unasked.
Spec phone(int id, const QString& name)
{
    Spec spec = DeviceFixture::desk(id, name);
    spec.capabilities.clear();
    return spec;
}

qv::cmd::location::LocationList current(
    const QList<Spec>& office, const QList<Spec>& room = {}, bool withRoom = false)
{
    qv::cmd::location::LocationList list;
    list.items.append(DeviceFixture::location(QStringLiteral("Office"), true, office, 3));
    if (withRoom || !room.isEmpty())
        list.items.append(DeviceFixture::location(QStringLiteral("Meeting room"), false, room, 12));
    return list;
}

QStringList names(const QList<DevicePtr>& devices)
{
    QStringList result;
    for (const DevicePtr& device : devices)
        result << device->name();
    return result;
}

QList<DevicePtr> rows(const DeviceListModel* model)
{
    QList<DevicePtr> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row).data(DeviceListModel::DeviceRole).value<data::DeviceQmlProxy>().shared();
    return result;
}

} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;
    DeviceList* m_devices = nullptr;

    void receive(const qv::cmd::location::LocationList& list)
    {
        m_account->locations()->onCurrentLocationReceived(list);
    }

private Q_SLOTS:
    void init()
    {
        m_account = data::Account::create();
        m_devices = m_account->devices();
    }

    void cleanup() { m_account.reset(); }

    // Static devices first, then the dynamic ones; a device that stays keeps its object and its
    // row, the ones that leave go from the list and the model, also two neighbours at once.
    void followsTheLocations()
    {
        QSignalSpy listChanged(m_devices, &DeviceList::listChanged);
        QSignalSpy added(m_devices->deviceListModel(), &DeviceListModel::deviceAdded);
        receive(current({ phone(1, "A"), phone(2, "B") }, { phone(3, "C") }));
        QCOMPARE(names(m_devices->allDevices()), (QStringList { "A", "B", "C" }));
        QCOMPARE(rows(m_devices->deviceListModel()), m_devices->allDevices());
        QCOMPARE(added.count(), 3);
        QCOMPARE(m_devices->property("count").toInt(), 3);
        const DevicePtr b = m_devices->at(1);

        receive(current({ phone(2, "B") }, { phone(3, "C") }));
        QCOMPARE(names(m_devices->allDevices()), (QStringList { "B", "C" }));
        QCOMPARE(m_devices->at(0), b);
        QCOMPARE(rows(m_devices->deviceListModel()), m_devices->allDevices());

        // Both neighbours leave; an unchanged list still announces itself.
        receive(current({ phone(4, "D") }, {}, true));
        QCOMPARE(names(m_devices->allDevices()), QStringList { "D" });
        QCOMPARE(rows(m_devices->deviceListModel()), m_devices->allDevices());
        receive(current({ phone(4, "D") }, {}, true));
        QCOMPARE(listChanged.count(), 4);
    }

    // Two devices of one name, one in each location: leaving the dynamic location removes the row
    // of its own device, not the static one's.
    void alikeNamedDevicesKeepTheirRows()
    {
        receive(current({ phone(1, "Phone") }, { phone(2, "Phone") }));
        const DevicePtr office = m_devices->at(0);
        const DevicePtr room = m_devices->at(1);
        QCOMPARE(rows(m_devices->deviceListModel()), (QList<DevicePtr> { office, room }));

        receive(current({ phone(1, "Phone") }));
        QCOMPARE(m_devices->allDevices(), QList<DevicePtr> { office });
        QCOMPARE(rows(m_devices->deviceListModel()), QList<DevicePtr> { office });

        // The model removes the row of the device given, and nothing for one it does not hold.
        DeviceListModel model;
        const DevicePtr first = DeviceFixture::device(phone(1, "Phone"));
        const DevicePtr second = DeviceFixture::device(phone(2, "Phone"));
        model.addDevice(first);
        model.addDevice(second, 0);
        model.removeDevice(DeviceFixture::device(phone(1, "Phone")));
        QCOMPARE(rows(&model), (QList<DevicePtr> { second, first }));
        model.removeDevice(first);
        QCOMPARE(rows(&model), QList<DevicePtr> { second });
    }

    void modelRoles()
    {
        receive(current({ phone(1, "A") }));
        const DeviceListModel* model = m_devices->deviceListModel();
        QCOMPARE(model->roleNames(), (QHash<int, QByteArray> { { 256, "device" } }));
        QCOMPARE(model->index(0).data(256).value<data::DeviceQmlProxy>().item(), m_devices->at(0).data());
        QVERIFY(!model->index(0).data(Qt::DisplayRole).value<data::DeviceQmlProxy>().item());
        QVERIFY(!model->data(model->index(0).sibling(5, 0), 256).value<data::DeviceQmlProxy>().item());
    }

    void lookups()
    {
        receive(current({ phone(1, "A") }, { phone(7, "1"), phone(2, "A") }));
        QCOMPARE(m_devices->size(), 3);
        // The name and the id text are one lookup in list order: "1" is the id of the first A.
        QCOMPARE(m_devices->at(QStringLiteral("1")), m_devices->at(0));
        QCOMPARE(m_devices->at(QStringLiteral("A")), m_devices->at(0));
        QCOMPARE(m_devices->findByIdentifier(QStringLiteral("7")), m_devices->at(1));
        QVERIFY(!m_devices->at(QStringLiteral("nothing")));
        QVERIFY(!m_devices->at(-1));
        QVERIFY(!m_devices->at(3));
        QCOMPARE(DeviceList::identifierFromDevice(m_devices->at(0)), QStringLiteral("1"));
        QCOMPARE(DeviceList::identifierFromDevice({}), QString());
    }

    // Selecting by name or id text; an unknown one clears the selection; the same one emits nothing.
    void selection()
    {
        receive(current({ phone(1, "desk"), phone(2, "soft") }));
        QSignalSpy changed(m_devices, &DeviceList::selectedDeviceChanged);
        QCOMPARE(m_devices->selectedDeviceName(), QString());
        QVERIFY(!m_devices->isDeviceSelected());

        QVERIFY(m_devices->setProperty("selectedDeviceName", QStringLiteral("2")));
        QCOMPARE(m_devices->selectedDevice(), m_devices->at(1));
        QCOMPARE(m_devices->property("selectedDevice").value<data::DeviceQmlProxy>().item(),
            m_devices->at(1).data());
        QCOMPARE(m_devices->selectedDeviceName(), QStringLiteral("soft"));
        QCOMPARE(m_devices->selectedDeviceNameOrId(), QStringLiteral("2"));
        m_devices->selectDevice(QStringLiteral("soft"));
        QCOMPARE(changed.count(), 1);

        // A selected device that leaves stays selected until the device is chosen again.
        receive(current({ phone(1, "desk") }));
        QCOMPARE(m_devices->selectedDeviceName(), QStringLiteral("soft"));
        m_devices->selectDevice(QStringLiteral("soft"));
        QVERIFY(!m_devices->isDeviceSelected());
        QCOMPARE(changed.count(), 2);
    }

    // The softphone is the first device with both SIP credentials; the integrated softphone is
    // there also without them.
    void softphone()
    {
        receive(current({ phone(1, "desk") }));
        QVERIFY(!m_devices->property("hasIntegratedSoftphone").toBool());
        Spec half = DeviceFixture::softphone(1, QStringLiteral("half"), QStringLiteral("peer1"), QString());
        receive(current({ phone(1, "desk"), half }));
        QVERIFY(!m_devices->hasSoftphone());
        QVERIFY(!m_devices->softphoneDevice());
        QVERIFY(m_devices->property("hasIntegratedSoftphone").toBool());
        receive(current({ phone(1, "desk"), half,
            DeviceFixture::softphone(
                3, QStringLiteral("soft"), QStringLiteral("peer3"), QStringLiteral("secret")),
            DeviceFixture::softphone(
                4, QStringLiteral("soft2"), QStringLiteral("peer4"), QStringLiteral("secret")) }));
        QVERIFY(m_devices->property("hasSoftphone").toBool());
        QCOMPARE(m_devices->softphoneDevice()->name(), QStringLiteral("soft"));
    }

    void currentPairedDevice_data()
    {
        QTest::addColumn<int>("pairedId");
        QTest::addColumn<QString>("paired");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("the mobile") << 5 << "mobile";
        QTest::newRow("unknown id") << 9 << "";
    }

    // This installation's paired device, by its id; 0 marks none, also a device of id 0.
    void currentPairedDevice()
    {
        QFETCH(int, pairedId);
        QFETCH(QString, paired);
        Spec mobile = phone(5, "mobile");
        mobile.gsmOnly = true;
        m_devices->setCurrentPairedDeviceId(pairedId);
        receive(current({ phone(0, "zero"), mobile }));
        const DevicePtr found = m_devices->currentPairedDevice();
        QCOMPARE(found ? found->name() : QString(), paired);
        QCOMPARE(m_devices->isCurrentPairedDeviceGsmOnly(), !paired.isEmpty());
        QVERIFY(!m_devices->at(0)->isCurrentPairedDevice());
    }

    // The mobile telephones, paired or not, in list order, as the views list them too; they follow
    // the locations.
    void mobilePhones()
    {
        Spec mine = phone(2, "mine");
        mine.type = QString::fromLatin1(data::Device::IntegratedExternalPhoneType);
        mine.paired = true;
        Spec spare = phone(4, "spare");
        spare.type = mine.type;
        receive(current({ phone(1, "desk"), mine }, { phone(3, "room"), spare }));
        // As the views read them, through the list property.
        const auto shown = [this] {
            QStringList phones;
            auto list = m_devices->property("mobilePhones").value<QQmlListProperty<data::Device>>();
            for (qsizetype i = 0; i < list.count(&list); ++i)
                phones << list.at(&list, i)->name();
            return phones;
        };
        QCOMPARE(shown(), (QStringList { "mine", "spare" }));
        QSignalSpy changed(m_devices, &DeviceList::listChanged);
        receive(current({ phone(1, "desk") }, { spare }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shown(), QStringList { "spare" });
        receive(current({ phone(1, "desk") }));
        QCOMPARE(shown(), QStringList());
    }

    // Signing out forgets the devices, the selection and the paired id.
    void clearedAtSignOut()
    {
        m_devices->setCurrentPairedDeviceId(5);
        receive(current({ phone(5, "mobile") }));
        m_devices->selectDevice(QStringLiteral("mobile"));
        QSignalSpy changed(m_devices, &DeviceList::selectedDeviceChanged);
        emit m_account->clearData();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_devices->size(), 0);
        QCOMPARE(m_devices->deviceListModel()->rowCount(), 0);
        QVERIFY(!m_devices->selectedDevice());
        QCOMPARE(m_devices->currentPairedDeviceId(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
