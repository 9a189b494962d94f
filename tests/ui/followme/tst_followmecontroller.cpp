// The follow-me controller: its flags and device rows after location reports, the delay choices
// (values asked for are appended once), and the lookups of the device selector.
#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "service/store/registry/Registry.h"
#include "support/DeviceFixture.h"
#include "ui/followme/FollowMeController.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(qv::cmd::location::DeviceEntry)

using ui::DelayModel;
using ui::DeviceFamilyModel;

namespace {

constexpr int nameRole = Qt::UserRole + 1;
constexpr int valueRole = Qt::UserRole + 2;
constexpr int sectionRole = Qt::UserRole + 3;

// A device whose classes ring (positive time) or not (negative).
qv::cmd::location::DeviceEntry entry(
    int id, const QString& caption, bool internal, bool external, bool queue, bool configurable = true)
{
    qv::cmd::location::DeviceEntry result
        = DeviceFixture::entry(DeviceFixture::desk(id, QStringLiteral("phone-%1").arg(id)));
    result.phonedeviceRef().setCaption(caption);
    result.setTimeoutinternal(internal ? 20 : -20);
    result.setTimeoutexternal(external ? 20 : -20);
    result.setTimeoutqueue(queue ? 20 : -20);
    result.setConfigurable(configurable);
    return result;
}

qv::cmd::location::LocationList office(const QList<qv::cmd::location::DeviceEntry>& entries)
{
    qv::cmd::location::Location location = DeviceFixture::location(QStringLiteral("Office"), true, {}, 1);
    location.items = entries;
    qv::cmd::location::LocationList list;
    list.items << location;
    return list;
}

QStringList values(const QAbstractItemModel& model, int role)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row, 0), role).toString();
    return result;
}

} // namespace

class TestFollowMeController : public QObject
{
    Q_OBJECT

    service::Registry m_registry;
    ui::FollowMeController* m_controller = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_testers[3];

    data::LocationList* locations() const { return m_registry.accountShared()->locations(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_controller = new ui::FollowMeController;
        m_registry.add(m_controller);
        m_controller->setRegistry(&m_registry);
        m_controller->initController();
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        m_testers[0]
            = std::make_unique<QAbstractItemModelTester>(m_controller->deviceFamilyModel(), Mode::QtTest);
        m_testers[1] = std::make_unique<QAbstractItemModelTester>(m_controller->delayModel(), Mode::QtTest);
        m_testers[2]
            = std::make_unique<QAbstractItemModelTester>(m_controller->profileDelayModel(), Mode::QtTest);
    }

    // Before any location report: the five device types, no flag set.
    void initialState()
    {
        QVERIFY(!m_controller->internalOff());
        QVERIFY(!m_controller->allOff());
        const DeviceFamilyModel& model = *m_controller->deviceFamilyModel();
        QCOMPARE(values(model, valueRole), QStringList({ "5", "1", "2", "3", "4" }));
        QCOMPARE(values(model, nameRole), QStringList({ "All", "Mobile", "Softphone", "Deskphone", "Dect" }));
        QCOMPARE(values(model, sectionRole).first(), QStringLiteral("Device types"));
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { nameRole, "name" }, { valueRole, "val" }, { sectionRole, "sec" } }));
    }

    // The flags say which classes no device rings for; the device rows follow each report
    // without doubling.
    void flags_data()
    {
        QTest::addColumn<QList<qv::cmd::location::DeviceEntry>>("devices");
        QTest::addColumn<QList<bool>>("off"); // internal, external, queue, all
        QTest::newRow("no devices") << QList<qv::cmd::location::DeviceEntry> {}
                                    << QList<bool> { true, true, true, true };
        QTest::newRow("internal and queue")
            << QList<qv::cmd::location::DeviceEntry> { entry(7, "Desk", true, false, true) }
            << QList<bool> { false, true, false, false };
        QTest::newRow("two devices share the classes") << QList<qv::cmd::location::DeviceEntry> {
            entry(7, "Desk", false, false, true), entry(8, "Mobile phone", false, true, false)
        } << QList<bool> { true, false, false, false };
        QTest::newRow("all off") << QList<qv::cmd::location::DeviceEntry> { entry(7, "Desk", false, false,
            false) } << QList<bool> { true, true, true, true };
    }

    void flags()
    {
        QFETCH(QList<qv::cmd::location::DeviceEntry>, devices);
        QFETCH(QList<bool>, off);
        QSignalSpy changed(m_controller, &ui::FollowMeController::locationsChanged);
        for (int report = 0; report < 2; ++report)
            locations()->onCurrentLocationReceived(office(devices));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_controller->internalOff(), off.at(0));
        QCOMPARE(m_controller->externalOff(), off.at(1));
        QCOMPARE(m_controller->queueOff(), off.at(2));
        QCOMPARE(m_controller->allOff(), off.at(3));
        const DeviceFamilyModel& model = *m_controller->deviceFamilyModel();
        QCOMPARE(model.rowCount(), 5 + devices.size());
        for (int i = 0; i < devices.size(); ++i) {
            const QModelIndex index = model.index(5 + i, 0);
            QCOMPARE(index.data(valueRole).toString(),
                QStringLiteral("devices/device-%1").arg(devices.at(i).phonedevice().id()));
            QCOMPARE(index.data(nameRole).toString(), devices.at(i).phonedevice().caption());
            QCOMPARE(index.data(sectionRole).toString(), QStringLiteral("My devices"));
        }
    }

    // A delay the model lacks is appended once and stays; "Keep" leads the profile's delays.
    void delays()
    {
        DelayModel* delays = m_controller->delayModel();
        QCOMPARE(m_controller->getCurrentDelayIndex(delays, 10), 4);
        QCOMPARE(m_controller->getCurrentDelayIndex(delays, 7), 7);
        QCOMPARE(delays->rowCount(), 8);
        QCOMPARE(m_controller->getCurrentDelayIndex(delays, 7), 7);
        QCOMPARE(delays->rowCount(), 8);
        QCOMPARE(delays->data(delays->index(7, 0), nameRole).toInt(), 7);

        DelayModel* profile = m_controller->profileDelayModel();
        QCOMPARE(m_controller->getCurrentDelayIndex(profile, -1), 0);
        QCOMPARE(profile->data(profile->index(0, 0), nameRole).toString(), QStringLiteral("Keep"));
        QCOMPARE(profile->data(profile->index(0, 0), valueRole).toInt(), -1);
        QCOMPARE(profile->data(profile->index(1, 0), nameRole).toInt(), 0);
        QCOMPARE(profile->rowCount(), 8);
        QVERIFY(!profile->data(profile->index(0, 0), Qt::DisplayRole).isValid());
        QVERIFY(!profile->data(profile->index(99, 0), nameRole).isValid());
    }

    // The selector's lookups by value; a device the PBX locks is not configurable.
    void lookups()
    {
        locations()->onCurrentLocationReceived(
            office({ entry(7, "Desk", true, true, true), entry(8, "Lobby", true, true, true, false) }));
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QString()), 0);
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QStringLiteral("3")), 3);
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QStringLiteral("devices/device-8")), 6);
        QCOMPARE(m_controller->getCurrentDeviceFamilyIndex(QStringLiteral("devices/device-99")), 0);
        QCOMPARE(m_controller->getDeviceDisplayName(QStringLiteral("2")), QStringLiteral("Softphone"));
        QCOMPARE(
            m_controller->getDeviceDisplayName(QStringLiteral("devices/device-7")), QStringLiteral("Desk"));
        QVERIFY(m_controller->getDeviceDisplayName(QStringLiteral("nothing")).isEmpty());
        QVERIFY(m_controller->deviceConfigurable(QStringLiteral("3")));
        QVERIFY(m_controller->deviceConfigurable(QStringLiteral("devices/device-7")));
        QVERIFY(!m_controller->deviceConfigurable(QStringLiteral("devices/device-8")));
        QVERIFY(m_controller->deviceConfigurable(QStringLiteral("devices/device-99")));
    }
};

QTEST_GUILESS_MAIN(TestFollowMeController)
#include "tst_followmecontroller.moc"
