// The preference lists of audio devices and their views: replacing a remembered entry in place,
// appending new devices, moving to the top, and the proxy that shows the present devices by name.
#include "ui/audio/AudioDeviceListModel.h"
#include "ui/audio/AudioDeviceListProxyModel.h"
#include "ui/audio/RingtoneListModel.h"

#include <QSignalSpy>
#include <QTest>

using data::AudioDevice;
using data::AudioDevicePtr;
using ui::AudioDeviceListModel;

namespace {

AudioDevicePtr device(
    const QString& caption, bool active = true, AudioDevice::ConfigurationState state = AudioDevice::Unknown)
{
    const auto result = AudioDevicePtr::create(caption, true, state);
    result->setIsActive(active);
    return result;
}

QStringList captions(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row, 0), AudioDeviceListModel::CaptionRole).toString();
    return result;
}

// The device carried by each listChanged, "null" for none.
QStringList announced(const QSignalSpy& spy)
{
    QStringList result;
    for (const QList<QVariant>& arguments : spy) {
        const auto announcedDevice = arguments.first().value<AudioDevicePtr>();
        result << (announcedDevice ? announcedDevice->caption() : QStringLiteral("null"));
    }
    return result;
}

} // namespace

class TestAudioDeviceListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<AudioDevicePtr>(); }

    void addingDevices_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("announcements");
        QTest::addColumn<int>("addedState");
        QTest::newRow("remembered caption replaced in place")
            << QStringList { "A", "B", "C" } << "B" << int(AudioDevice::Unknown)
            << QStringList { "A", "B", "C" } << QStringList { "null" } << int(AudioDevice::Configured);
        QTest::newRow("new unknown appended and announced")
            << QStringList { "A" } << "N" << int(AudioDevice::Unknown) << QStringList { "A", "N" }
            << QStringList { "N" } << int(AudioDevice::Unknown);
        QTest::newRow("new configured appended quietly")
            << QStringList { "A" } << "N" << int(AudioDevice::Configured) << QStringList { "A", "N" }
            << QStringList { "null" } << int(AudioDevice::Configured);
        QTest::newRow("captions are case-sensitive")
            << QStringList { "usb" } << "USB" << int(AudioDevice::Unknown) << QStringList { "usb", "USB" }
            << QStringList { "USB" } << int(AudioDevice::Unknown);
    }

    void addingDevices()
    {
        QFETCH(QStringList, listed);
        QFETCH(QString, added);
        QFETCH(int, state);
        QFETCH(QStringList, order);
        QFETCH(QStringList, announcements);
        QFETCH(int, addedState);
        AudioDeviceListModel list;
        for (const QString& caption : listed)
            list.addDevice(device(caption, false, AudioDevice::Configured));
        QSignalSpy changed(&list, &AudioDeviceListModel::listChanged);
        const AudioDevicePtr newDevice = device(added, true, AudioDevice::ConfigurationState(state));
        list.addDevice(newDevice);
        QCOMPARE(captions(list), order);
        QCOMPARE(announced(changed), announcements);
        QCOMPARE(int(newDevice->configurationState()), addedState);
        // The new object is the one listed, the old one left.
        QCOMPARE(list.findByCaption(added), newDevice);
    }

    void toTopByRowAndCaption_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("row") << QStringList { "A", "B", "C" } << QVariant(2) << true
                             << QStringList { "C", "A", "B" };
        QTest::newRow("first row stays")
            << QStringList { "A", "B" } << QVariant(0) << true << QStringList { "A", "B" };
        QTest::newRow("negative row")
            << QStringList { "A", "B" } << QVariant(-1) << false << QStringList { "A", "B" };
        QTest::newRow("caption") << QStringList { "A", "B" } << QVariant(QStringLiteral("B")) << true
                                 << QStringList { "B", "A" };
        QTest::newRow("unknown caption")
            << QStringList { "A" } << QVariant(QStringLiteral("Z")) << false << QStringList { "A" };
        QTest::newRow("empty list") << QStringList {} << QVariant(QStringLiteral("A")) << false
                                    << QStringList {};
    }

    void toTopByRowAndCaption()
    {
        QFETCH(QStringList, listed);
        QFETCH(QVariant, target);
        QFETCH(bool, result);
        QFETCH(QStringList, order);
        AudioDeviceListModel list;
        for (const QString& caption : listed)
            list.addDevice(device(caption, true, AudioDevice::Configured));
        for (const AudioDevicePtr& entry : list.allDevices())
            entry->setConfigurationState(AudioDevice::Unknown);
        QSignalSpy changed(&list, &AudioDeviceListModel::listChanged);
        const bool moved
            = target.typeId() == QMetaType::Int ? list.toTop(target.toInt()) : list.toTop(target.toString());
        QCOMPARE(moved, result);
        QCOMPARE(captions(list), order);
        if (result) {
            QCOMPARE(announced(changed), QStringList { order.first() });
            QCOMPARE(list.at(0)->configurationState(), AudioDevice::Configured);
        } else {
            QVERIFY(changed.isEmpty());
        }
    }

    void removalAndRoles()
    {
        AudioDeviceListModel list;
        const AudioDevicePtr a = device(QStringLiteral("A"));
        list.addDevice(a);
        list.addDevice(device(QStringLiteral("B")));
        QCOMPARE(list.roleNames().size(), 2);
        QCOMPARE(list.data(list.index(0), Qt::DisplayRole).toString(), QStringLiteral("A"));
        QCOMPARE(list.data(list.index(0), AudioDeviceListModel::DeviceRole).value<AudioDevice*>(), a.data());
        QVERIFY(!list.data(list.index(0), Qt::ToolTipRole).isValid());
        QVERIFY(!list.at(5));
        QSignalSpy changed(&list, &AudioDeviceListModel::listChanged);
        list.removeByIdx(-1);
        QCOMPARE(list.size(), 2);
        list.removeDevice(a);
        QCOMPARE(captions(list), QStringList { "B" });
        list.clear();
        QCOMPARE(list.size(), 0);
        QCOMPARE(announced(changed), (QStringList { "null", "null" }));
    }

    void proxyShowsPresentDevicesByName()
    {
        AudioDeviceListModel list;
        list.addDevice(device(QStringLiteral("gamma")));
        list.addDevice(device(QStringLiteral("absent"), false));
        list.addDevice(device(QStringLiteral("Beta")));
        list.addDevice(device(QStringLiteral("alpha")));
        ui::AudioDeviceListProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.sort(0, Qt::AscendingOrder);
        QCOMPARE(captions(proxy), (QStringList { "alpha", "Beta", "gamma" }));
        // Proxy row 1 (Beta) is source row 2; a row the proxy does not have gives -1.
        QCOMPARE(proxy.getModelIndexFromProxy(1), 2);
        QCOMPARE(proxy.getModelIndexFromProxy(3), -1);
        // The absent entry keeps its rank in the list.
        QCOMPARE(list.findByCaption(QStringLiteral("absent")), list.at(1));
    }

    void ringtoneShortNames_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shortDisplay");
        QTest::newRow("silent") << "SILENT"
                                << "Silent";
        QTest::newRow("path") << "/usr/share/quvera/sounds/ringtones/Electronic.wav"
                              << "Electronic";
        QTest::newRow("two dots") << "/home/u/my.tone.wav"
                                  << "my";
    }

    void ringtoneShortNames()
    {
        QFETCH(QString, row);
        QFETCH(QString, shortDisplay);
        ui::RingtoneListModel model;
        model.setStringList({ row });
        QCOMPARE(
            model.data(model.index(0), ui::RingtoneListModel::ShortDisplayRole).toString(), shortDisplay);
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), row);
        QCOMPARE(
            model.roleNames().value(ui::RingtoneListModel::ShortDisplayRole), QByteArray("shortDisplay"));
    }
};

QTEST_GUILESS_MAIN(TestAudioDeviceListModel)
#include "tst_audiodevicelistmodel.moc"
