#pragma once

// A udev test bed of umockdev's: USB devices that the test adds and removes, seen through libudev
// (its enumeration and its monitor's events) by a program that runs under umockdev-wrapper.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")

#include <QByteArray>
#include <QString>

class UsbTestbed
{
public:
    UsbTestbed()
        : m_testbed(umockdev_testbed_new())
    { }
    ~UsbTestbed() { g_object_unref(m_testbed); }
    UsbTestbed(const UsbTestbed&) = delete;
    UsbTestbed& operator=(const UsbTestbed&) = delete;

    // Whether the program runs with umockdev's library in front of libudev (known once a test bed
    // exists).
    static bool isMocked() { return umockdev_in_mock_environment(); }

    // A USB device ("usb_device") with its vendor and product as the kernel writes them (four
    // hexadecimal digits; an empty vendor leaves the attribute out), announced with an "add"
    // event as the bed adds it (which nothing hears before a monitor listens). Its sysfs path.
    QString addDevice(const QString& name, const QByteArray& vendor, const QByteArray& product = "0001")
    {
        const QByteArray n = name.toUtf8();
        gchar* path = vendor.isEmpty() ? umockdev_testbed_add_device(m_testbed, "usb", n.constData(), nullptr,
                          "idProduct", product.constData(), nullptr, "DEVTYPE", "usb_device", nullptr)
                                       : umockdev_testbed_add_device(m_testbed, "usb", n.constData(), nullptr,
                                           "idVendor", vendor.constData(), "idProduct", product.constData(),
                                           nullptr, "DEVTYPE", "usb_device", nullptr);
        const QString syspath = QString::fromUtf8(path);
        g_free(path);
        return syspath;
    }

    // Another kind of entry of the USB subsystem, or a device of another subsystem.
    QString addOther(
        const QString& name, const char* subsystem, const char* devtype, const QByteArray& vendor)
    {
        const QByteArray n = name.toUtf8();
        gchar* path = umockdev_testbed_add_device(m_testbed, subsystem, n.constData(), nullptr, "idVendor",
            vendor.constData(), nullptr, "DEVTYPE", devtype, nullptr);
        const QString syspath = QString::fromUtf8(path);
        g_free(path);
        return syspath;
    }

    // Plugged in: added, and so announced.
    QString plugIn(const QString& name, const QByteArray& vendor, const QByteArray& product = "0001")
    {
        return addDevice(name, vendor, product);
    }

    // Announced as removed, then gone from the bed, as when it is pulled out.
    void pullOut(const QString& path)
    {
        const QByteArray p = path.toUtf8();
        umockdev_testbed_uevent(m_testbed, p.constData(), "remove");
        umockdev_testbed_remove_device(m_testbed, p.constData());
    }

private:
    UMockdevTestbed* m_testbed;
};
