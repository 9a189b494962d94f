#pragma once

#include "cmd/core/Command.h"
#include "cmd/phone/Phonedevice.h"

namespace qv::proto::legacy {
class DeviceEntry;
}

namespace qv::cmd::location {

// One device of a location with its follow-me times for internal, external and queue
// calls: the delay before it rings and how long it rings (0 or less: it does not ring).
class DeviceEntry : public Command
{
public:
    DeviceEntry();

    bool configurable() const { return m_configurable; }
    void setConfigurable(bool configurable) { m_configurable = configurable; }
    int delayinternal() const { return m_delayinternal; }
    void setDelayinternal(int delayinternal) { m_delayinternal = delayinternal; }
    int timeoutinternal() const { return m_timeoutinternal; }
    void setTimeoutinternal(int timeoutinternal) { m_timeoutinternal = timeoutinternal; }
    int delayexternal() const { return m_delayexternal; }
    void setDelayexternal(int delayexternal) { m_delayexternal = delayexternal; }
    int timeoutexternal() const { return m_timeoutexternal; }
    void setTimeoutexternal(int timeoutexternal) { m_timeoutexternal = timeoutexternal; }
    int delayqueue() const { return m_delayqueue; }
    void setDelayqueue(int delayqueue) { m_delayqueue = delayqueue; }
    int timeoutqueue() const { return m_timeoutqueue; }
    void setTimeoutqueue(int timeoutqueue) { m_timeoutqueue = timeoutqueue; }
    // By reference: the device's accessors read one field of it on hot paths (every channel event).
    const phone::Phonedevice& phonedevice() const { return m_phonedevice; }
    void setPhonedevice(const phone::Phonedevice& phonedevice) { m_phonedevice = phonedevice; }
    phone::Phonedevice& phonedeviceRef() { return m_phonedevice; }

    // The phone device is always written, also when it is a default one.
    void fillProtoDevice(qv::proto::legacy::DeviceEntry* message) const;
    void describe(CommandDescription& description) const override;

private:
    bool m_configurable = false;
    int m_delayinternal = 0;
    int m_timeoutinternal = 0;
    int m_delayexternal = 0;
    int m_timeoutexternal = 0;
    int m_delayqueue = 0;
    int m_timeoutqueue = 0;
    phone::Phonedevice m_phonedevice;
};

} // namespace qv::cmd::location
