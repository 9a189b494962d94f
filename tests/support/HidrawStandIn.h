#pragma once

// A stand-in for headsets on hidraw: a folder with the sysfs entries (sys/class/hidraw/<name>/
// device/report_descriptor and uevent) and the nodes (dev/<name>, a link to a pty's slave in raw
// mode) that platform::hid::HidrawDevice reads and opens as it does the system's. Each node plays
// a headset as its report descriptor declares it: a press sends the reports that the control's
// report holds (the whole state of a device that sends its controls in one report, the one
// control of a report of its own), an absolute hook switch or mute toggles its state, a relative
// or momentary control sends 1 and then 0. What the host writes is split into output reports and
// kept as the LEDs' state; followLeds() has the absolute controls take the state the host set, as
// headsets do.
#include "platform/hid/HidReportDescriptor.h"
#include "platform/hid/HidUsage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

class HidrawStandIn
{
public:
    class Node
    {
    public:
        Node(const QString& name, const QByteArray& descriptor)
            : m_name(name)
            , m_descriptor(platform::hid::HidReportDescriptor::parse(descriptor))
        {
            m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
                return;
            m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
            // A slave of our own keeps the pty open while the program under test reopens it.
            m_slave = ::open(m_slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
            termios raw {};
            if (m_slave >= 0 && ::tcgetattr(m_slave, &raw) == 0) {
                ::cfmakeraw(&raw);
                ::tcsetattr(m_slave, TCSANOW, &raw);
            }
        }
        ~Node()
        {
            unplug();
            if (m_slave >= 0)
                ::close(m_slave);
        }
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        bool isValid() const { return m_master >= 0 && m_slave >= 0 && m_descriptor.isValid(); }
        QString name() const { return m_name; }
        QString slavePath() const { return m_slavePath; }
        const platform::hid::HidReportDescriptor& descriptor() const { return m_descriptor; }
        // Reports written to the node so far.
        int reportsSent() const { return m_sent; }

        // The user presses the control (HidUsage.h).
        void press(uint32_t usage)
        {
            const auto field = m_descriptor.field(usage, platform::hid::HidReportType::Input);
            if (!field)
                return;
            const bool latching = !field->relative
                && (usage == platform::hid::usages::HookSwitch || usage == platform::hid::usages::PhoneMute);
            if (latching) {
                m_inputs[usage] = !m_inputs.value(usage);
                send(field->reportId);
                return;
            }
            m_inputs[usage] = true;
            send(field->reportId);
            m_inputs[usage] = false;
            send(field->reportId);
        }
        // The control held down (1) and let go (0), each sent with its report.
        void hold(uint32_t usage) { set(usage, true); }
        void release(uint32_t usage) { set(usage, false); }
        // The report that holds the control, sent again as it is (a headset that echoes a state).
        void repeat(uint32_t usage)
        {
            if (const auto field = m_descriptor.field(usage, platform::hid::HidReportType::Input))
                send(field->reportId);
        }
        bool input(uint32_t usage) const { return m_inputs.value(usage); }

        // The absolute hook switch and mute take the state of the host's LEDs.
        void followLeds()
        {
            readOutputs();
            using namespace platform::hid;
            for (const auto& [control, led] : { std::pair { usages::HookSwitch, usages::OffHookLed },
                     std::pair { usages::PhoneMute, usages::MuteLed } }) {
                const auto field = m_descriptor.field(control, HidReportType::Input);
                if (field && !field->relative)
                    m_inputs[control] = m_leds.value(led);
            }
        }

        // The LEDs that the host has set on, of off-hook, ring, mute and hold ("offhook ring").
        QString leds()
        {
            readOutputs();
            using namespace platform::hid;
            QStringList on;
            for (const auto& [usage, name] :
                { std::pair { usages::OffHookLed, "offhook" }, std::pair { usages::RingLed, "ring" },
                    std::pair { usages::MuteLed, "mute" }, std::pair { usages::HoldLed, "hold" } }) {
                if (m_leds.value(usage))
                    on << QString::fromLatin1(name);
            }
            return on.join(QLatin1Char(' '));
        }
        // Output reports received so far, each as hexadecimal text with its id byte.
        QStringList outputs()
        {
            readOutputs();
            return m_outputs;
        }

        // The headset goes: its node ends (reads fail there).
        void unplug()
        {
            if (m_master >= 0)
                ::close(m_master);
            m_master = -1;
        }

    private:
        void set(uint32_t usage, bool on)
        {
            if (const auto field = m_descriptor.field(usage, platform::hid::HidReportType::Input)) {
                m_inputs[usage] = on;
                send(field->reportId);
            }
        }

        void send(uint8_t reportId)
        {
            using namespace platform::hid;
            QByteArray data(m_descriptor.reportLength(HidReportType::Input, reportId), '\0');
            for (const HidField& field : m_descriptor.fields()) {
                if (field.type != HidReportType::Input || field.reportId != reportId
                    || !m_inputs.value(field.usage))
                    continue;
                field.setSlot(data, 0, uint32_t(field.array ? field.arrayValue : field.logicalMaximum));
            }
            const QByteArray report = m_descriptor.usesReportIds() ? char(reportId) + data : data;
            if (m_master >= 0
                && ::write(m_master, report.constData(), size_t(report.size())) == report.size())
                ++m_sent;
        }

        void readOutputs()
        {
            char buffer[4096];
            for (;;) {
                const ssize_t count = m_master >= 0 ? ::read(m_master, buffer, sizeof buffer) : -1;
                if (count <= 0)
                    break;
                m_pending.append(buffer, count);
            }
            using namespace platform::hid;
            // Every report comes with its id byte, 0 for a device without report ids.
            while (!m_pending.isEmpty()) {
                const uint8_t id = uint8_t(m_pending.at(0));
                const int length = m_descriptor.reportLength(HidReportType::Output, id);
                if (m_pending.size() < 1 + length)
                    break;
                const QByteArray data = m_pending.mid(1, length);
                m_outputs << QString::fromLatin1((char(id) + data).toHex(' '));
                m_pending.remove(0, 1 + length);
                for (const HidField& field : m_descriptor.fields()) {
                    if (field.type == HidReportType::Output && field.reportId == id)
                        m_leds[field.usage] = field.value(data) != 0;
                }
            }
        }

        const QString m_name;
        const platform::hid::HidReportDescriptor m_descriptor;
        int m_master = -1;
        int m_slave = -1;
        QString m_slavePath;
        QHash<uint32_t, bool> m_inputs;
        QHash<uint32_t, bool> m_leds;
        QByteArray m_pending;
        QStringList m_outputs;
        int m_sent = 0;
    };

    // root: the stand-in's folder, a new temporary one when empty.
    explicit HidrawStandIn(const QString& root = QString())
    {
        if (root.isEmpty()) {
            m_temporary = std::make_unique<QTemporaryDir>();
            m_root = m_temporary->path();
        } else {
            m_root = root;
        }
        QDir(m_root).mkpath(QStringLiteral("sys/class/hidraw"));
        QDir(m_root).mkpath(QStringLiteral("sys/staging"));
        QDir(m_root).mkpath(QStringLiteral("dev"));
    }

    QString root() const { return m_root; }
    QString sysfsRoot() const { return m_root + QStringLiteral("/sys"); }
    QString devRoot() const { return m_root + QStringLiteral("/dev"); }

    // A headset plugged in: its node, and its sysfs entry, made beside and moved in whole.
    Node* plugIn(const QString& name, const QByteArray& descriptor, uint16_t vendor, uint16_t product,
        const QString& hidName, uint32_t bus = 0x03)
    {
        auto node = std::make_unique<Node>(name, descriptor);
        QFile::remove(devRoot() + QLatin1Char('/') + name);
        QFile::link(node->slavePath(), devRoot() + QLatin1Char('/') + name);
        const QString staging = sysfsRoot() + QStringLiteral("/staging/") + name;
        QDir(staging).removeRecursively();
        QDir().mkpath(staging + QStringLiteral("/device"));
        writeFile(staging + QStringLiteral("/uevent"), "MAJOR=241\nMINOR=0\nDEVNAME=" + name.toUtf8() + '\n');
        writeFile(staging + QStringLiteral("/device/report_descriptor"), descriptor);
        const QByteArray id = QByteArray::number(bus, 16).rightJustified(4, '0').toUpper() + ':'
            + QByteArray::number(vendor, 16).rightJustified(8, '0').toUpper() + ':'
            + QByteArray::number(product, 16).rightJustified(8, '0').toUpper();
        writeFile(staging + QStringLiteral("/device/uevent"),
            "DRIVER=hid-generic\nHID_ID=" + id + "\nHID_NAME=" + hidName.toUtf8()
                + "\nHID_PHYS=usb-0000:00:14.0-1/input3\n");
        QDir().rename(staging, entry(name));
        m_nodes.push_back(std::move(node));
        return m_nodes.back().get();
    }

    // The sysfs entry goes, as udev reports a removal.
    void removeEntry(const QString& name) { QDir(entry(name)).removeRecursively(); }

    // A descriptor fixture: hexadecimal bytes before "|" on each line, "#" starts a comment line.
    static QByteArray readDescriptor(const QString& path)
    {
        QFile file(path);
        QByteArray bytes;
        if (!file.open(QIODevice::ReadOnly))
            return bytes;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.trimmed().startsWith('#'))
                continue;
            for (const QByteArray& token : line.split('|').first().simplified().split(' ')) {
                bool ok = false;
                const uint value = token.toUInt(&ok, 16);
                if (ok && value <= 0xFF)
                    bytes.append(char(value));
            }
        }
        return bytes;
    }

private:
    QString entry(const QString& name) const { return sysfsRoot() + QStringLiteral("/class/hidraw/") + name; }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> m_temporary;
    QString m_root;
    std::vector<std::unique_ptr<Node>> m_nodes;
};
