#include "platform/hid/HidTelephonyDevice.h"

#include "platform/hid/HidUsage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHidTelephony, "platform.HidTelephonyDevice")

namespace platform::hid {

namespace {

bool isControl(uint32_t usage)
{
    return usage == usages::HookSwitch || usage == usages::PhoneMute || usage == usages::Flash
        || usage == usages::LineBusyTone || usage == usages::Button1 || usage == usages::Button2;
}

} // namespace

HidTelephonyDevice::HidTelephonyDevice(HidrawDevice* device, QObject* parent)
    : QObject(parent)
    , m_device(device)
{
    m_device->setParent(this);
    const HidReportDescriptor& descriptor = m_device->descriptor();
    if (const auto hook = descriptor.field(usages::HookSwitch, HidReportType::Input))
        m_hookAbsolute = !hook->relative;
    if (const auto mute = descriptor.field(usages::PhoneMute, HidReportType::Input))
        m_muteAbsolute = !mute->relative;
    m_resync.setSingleShot(true);
    m_resync.setInterval(1000);
    connect(&m_resync, &QTimer::timeout, this, [this] {
        qCDebug(lcHidTelephony) << m_device->name() << "request unanswered, LEDs written again";
        writeIndicators();
    });
    connect(m_device, &HidrawDevice::inputReport, this, &HidTelephonyDevice::onInputReport);
    connect(m_device, &HidrawDevice::closed, this, [this] {
        m_resync.stop();
        Q_EMIT removed();
    });
}

bool HidTelephonyDevice::hasControl(uint32_t usage) const
{
    return m_device->descriptor().field(usage, HidReportType::Input).has_value();
}

bool HidTelephonyDevice::hasIndicator(uint32_t usage) const
{
    return m_device->descriptor().field(usage, HidReportType::Output).has_value();
}

bool HidTelephonyDevice::setIndicators(const Indicators& indicators)
{
    m_indicators = indicators;
    m_resync.stop();
    return writeIndicators();
}

bool HidTelephonyDevice::writeIndicators()
{
    // The headset's absolute controls follow the LEDs.
    if (m_hookAbsolute)
        m_hookState = m_indicators.offHook;
    if (m_muteAbsolute)
        m_muteState = m_indicators.mute;
    const HidReportDescriptor& descriptor = m_device->descriptor();
    const auto lit = [this](uint32_t usage) -> std::optional<bool> {
        if (usage == usages::OffHookLed)
            return m_indicators.offHook;
        if (usage == usages::RingLed)
            return m_indicators.ring;
        if (usage == usages::MuteLed)
            return m_indicators.mute;
        if (usage == usages::HoldLed)
            return m_indicators.hold;
        return std::nullopt;
    };
    bool ok = true;
    for (const uint8_t id : descriptor.reportIds(HidReportType::Output)) {
        QByteArray data(descriptor.reportLength(HidReportType::Output, id), '\0');
        bool ours = false;
        // The next free slot of each array field, by its bit offset.
        QHash<int, int> nextSlot;
        for (const HidField& field : descriptor.fields()) {
            if (field.type != HidReportType::Output || field.reportId != id)
                continue;
            const std::optional<bool> on = lit(field.usage);
            if (!on)
                continue;
            ours = true;
            if (!field.array) {
                field.setSlot(data, 0, uint32_t(*on ? field.logicalMaximum : field.logicalMinimum));
            } else if (*on) {
                int& slot = nextSlot[field.bitOffset];
                field.setSlot(data, slot++, uint32_t(field.arrayValue));
            }
        }
        if (ours)
            ok = m_device->writeReport(id, data) && ok;
    }
    return ok;
}

void HidTelephonyDevice::requested()
{
    m_resync.start();
}

void HidTelephonyDevice::onInputReport(uint8_t reportId, const QByteArray& data)
{
    const QList<HidField>& fields = m_device->descriptor().fields();
    struct Seen
    {
        int index;
        int32_t previous;
        int32_t value;
    };
    QList<Seen> seen;
    bool anyChanged = false;
    for (int i = 0; i < fields.size(); ++i) {
        const HidField& field = fields.at(i);
        if (field.type != HidReportType::Input || field.reportId != reportId || !isControl(field.usage))
            continue;
        const int32_t value = field.value(data) != 0 ? 1 : 0;
        const int32_t previous = m_last.value(i, 0);
        m_last.insert(i, value);
        seen.append({ i, previous, value });
        anyChanged = anyChanged || value != previous;
    }
    for (const Seen& control : seen) {
        const HidField& field = fields.at(control.index);
        // A relative 1 is a press where it rose or where the report is its own.
        const bool pressed = control.value == 1 && (control.previous == 0 || (field.relative && !anyChanged));
        if (field.usage == usages::HookSwitch && !field.relative) {
            if (bool(control.value) == m_hookState)
                continue;
            m_hookState = control.value;
            if (m_hookState != m_indicators.offHook) {
                Q_EMIT hookRequested(m_hookState);
                requested();
            }
        } else if (field.usage == usages::HookSwitch) {
            if (pressed) {
                Q_EMIT hookRequested(!m_indicators.offHook);
                requested();
            }
        } else if (field.usage == usages::PhoneMute && !field.relative) {
            if (bool(control.value) == m_muteState)
                continue;
            m_muteState = control.value;
            if (m_muteState != m_indicators.mute) {
                Q_EMIT muteRequested(m_muteState);
                requested();
            }
        } else if (field.usage == usages::PhoneMute) {
            if (pressed) {
                Q_EMIT muteRequested(!m_indicators.mute);
                requested();
            }
        } else if (pressed && field.usage == usages::Flash) {
            Q_EMIT flashPressed();
        } else if (pressed && field.usage == usages::LineBusyTone) {
            Q_EMIT lineBusyPressed();
        } else if (pressed && field.usage == usages::Button1) {
            Q_EMIT buttonPressed(1);
        } else if (pressed && field.usage == usages::Button2) {
            Q_EMIT buttonPressed(2);
        }
    }
}

} // namespace platform::hid
