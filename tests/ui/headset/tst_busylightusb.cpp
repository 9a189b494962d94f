// A Busylight plugged into umockdev's udev test bed (the program runs under umockdev-wrapper),
// through the client's own path: libudev, the USB monitor service, the headset controller's
// configuration pass and the Busylight integration, whose HID side is a recording stand-in. The
// monitor waits for the first window; the first Busylight asks before it is used; once allowed it
// is enabled when plugged in and disabled when pulled out. The delay of the USB monitor is its own
// (1000 ms); the controller's pass (2000 ms) and its check after a removal (2000 ms) are shortened
// to 100 ms.
#include "platform/kuando/BusylightCommand.h"
#include "platform/kuando/HidKuandoNative.h"
#include "service/headset/HeadsetService.h"
#include "service/headset/KuandoBusylight.h"
#include "service/headset/SupportedHeadsets.h"
#include "service/usb/UsbMonitor.h"
#include "support/RecordingHid.h"
#include "support/StoreFixture.h"
#include "support/UsbTestbed.h"
#include "ui/headset/HeadsetController.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

using kuando::BusylightCommand;
using service::headset::AbstractHeadset;
using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTest, "test.busylightusb")

const kuando::HidDeviceInfo light { "/dev/hidraw3", 0x27BB, 0x3BCD };

} // namespace

class TestBusylightUsb : public QObject
{
    Q_OBJECT

    std::unique_ptr<UsbTestbed> m_bed;
    std::unique_ptr<StoreFixture> f;
    ui::UILoader* m_loader = nullptr;
    ui::ToastController* m_toasts = nullptr;
    service::UsbMonitor* m_usb = nullptr;
    service::HeadsetService* m_service = nullptr;
    ui::HeadsetController* m_controller = nullptr;
    RecordingHid* m_hid = nullptr;

    QStringList toastTags() const
    {
        QStringList tags;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            tags << toast->getTag();
        return tags;
    }

    template<typename T>
    T* add(T* service, int priority)
    {
        service->setPriority(priority);
        f->registry.add(service);
        return service;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The Busylight alone: the headsets' integrations are not made.
        qputenv("QV_HEADSET_SUPPORT_DISABLED", "");
        // A mouse is there from the start.
        m_bed = std::make_unique<UsbTestbed>();
        QVERIFY2(UsbTestbed::isMocked(), "run under umockdev-wrapper");
        m_bed->addDevice(u"1-9"_s, "046d", "c52b");
        f = std::make_unique<StoreFixture>();
        add(new ui::QuveraTheme, 100);
        m_loader = add(new ui::UILoader, 20);
        m_toasts = add(new ui::ToastController, 21);
        m_usb = add(new service::UsbMonitor, 100);
        m_service = add(new service::HeadsetService, 90);
        m_controller = add(new ui::HeadsetController, 90);
        m_hid = new RecordingHid;
        m_service->setKuandoNative(
            std::make_unique<kuando::HidKuandoNative>(std::unique_ptr<kuando::HidDeviceAccess>(m_hid)));
        m_service->setConfigurationDelay(100);
        m_service->setDetachDelay(100);
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(m_controller->supportedHeadsets()->rowCount(), 1);
    }

    void cleanupTestCase()
    {
        f.reset();
        m_bed.reset();
    }

    void busylightPluggedInAndOut()
    {
        service::headset::KuandoBusylight* kuando = m_controller->kuando();
        QVERIFY(kuando);
        // Nothing is watched before the first window.
        QVERIFY(!m_usb->isMonitorStarted());
        QSignalSpy changed(m_usb, &service::UsbMonitor::devicesChanged);
        Q_EMIT m_loader->windowOpened(nullptr);
        QTRY_VERIFY(m_usb->isMonitorStarted());
        QVERIFY(changed.wait(5000));
        QCOMPARE(m_usb->attachedVendors(), QSet<uint16_t> { 0x046d });
        QTRY_VERIFY(!m_service->isConfigurationPending());

        // Seen for the first time: the user is asked, nothing is enabled.
        m_hid->present = { light };
        QElapsedTimer clock;
        clock.start();
        QString path = m_bed->plugIn(u"1-2"_s, "27bb", "3bcd");
        QTRY_VERIFY_WITH_TIMEOUT(toastTags().contains(u"KuandoToast"_s), 5000);
        qCInfo(lcTest) << "first Busylight asked about after" << clock.elapsed() << "ms";
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!kuando->enabled());
        QVERIFY(m_hid->writes.isEmpty());
        // "Configure" on the toast: enabled, green (no calls) once the USB monitor's refresh is
        // over, and the choice kept.
        Q_EMIT kuando->doConfigure();
        QVERIFY(kuando->enabled());
        QTRY_COMPARE(m_hid->writes.size(), 1);
        QCOMPARE(m_hid->writes.first().second, BusylightCommand::green().generateBytes());
        QCOMPARE(f->settings->getValue(u"headset~10171"_s).toString(), u"auto"_s);

        // Pulled out: disabled once the USB monitor has seen it go.
        QTRY_VERIFY(!m_service->isConfigurationPending());
        clock.restart();
        m_hid->present.clear();
        m_bed->pullOut(path);
        QTRY_VERIFY_WITH_TIMEOUT(!kuando->enabled(), 5000);
        qCInfo(lcTest) << "Busylight disabled" << clock.elapsed() << "ms after it was pulled out";
        QVERIFY(!m_usb->attachedVendors().contains(10171));

        // Plugged in again: enabled within about a second (the USB monitor's 1000 ms and the pass).
        QTRY_VERIFY(!m_service->isConfigurationPending());
        QVERIFY(!m_usb->deviceRefreshInProgress());
        m_hid->writes.clear();
        m_hid->present = { light };
        clock.restart();
        path = m_bed->plugIn(u"1-2"_s, "27bb", "3bcd");
        QTRY_VERIFY_WITH_TIMEOUT(kuando->enabled(), 5000);
        const qint64 enabledAfter = clock.elapsed();
        qCInfo(lcTest) << "Busylight enabled" << enabledAfter << "ms after it was plugged in";
        QVERIFY2(enabledAfter < 2500, qPrintable(QString::number(enabledAfter)));
        QVERIFY(!toastTags().contains(u"KuandoToast"_s));
        QTRY_VERIFY(!m_hid->writes.isEmpty());
        QCOMPARE(m_hid->writes.first().second, BusylightCommand::green().generateBytes());

        m_hid->present.clear();
        m_bed->pullOut(path);
        QTRY_VERIFY_WITH_TIMEOUT(!kuando->enabled(), 5000);
    }
};

QTEST_MAIN(TestBusylightUsb)
#include "tst_busylightusb.moc"
