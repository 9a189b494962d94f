#include "FakeYealinkSdk.h"

#include <QFile>

#include <chrono>
#include <cstdio>

namespace yealink {

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString quoted(const QByteArray& text)
{
    return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"');
}

constexpr auto kControlPollInterval = std::chrono::milliseconds(20);

} // namespace

FakeYealinkSdk::FakeYealinkSdk(const QString& controlPath, const QString& recordPath)
    : m_controlPath(controlPath)
    , m_recordPath(recordPath)
{ }

FakeYealinkSdk::~FakeYealinkSdk()
{
    uninitialize();
}

void FakeYealinkSdk::setInitializes(bool initializes)
{
    const std::lock_guard lock(m_mutex);
    m_initializes = initializes;
}

void FakeYealinkSdk::setUnsupported(uint16_t deviceId, const QString& feature)
{
    const std::lock_guard lock(m_mutex);
    m_unsupported[feature].insert(deviceId);
}

void FakeYealinkSdk::setError(uint16_t deviceId, const QString& setter, int32_t code)
{
    const std::lock_guard lock(m_mutex);
    m_errors.insert(setter + QLatin1Char(' ') + QString::number(deviceId), code);
}

void FakeYealinkSdk::attach(const DeviceInfo& info)
{
    post([info](const Callbacks& callbacks, const LogCallback&) {
        if (callbacks.deviceAttached)
            callbacks.deviceAttached(info);
    });
}

void FakeYealinkSdk::detach(uint16_t deviceId)
{
    post([deviceId](const Callbacks& callbacks, const LogCallback&) {
        if (callbacks.deviceRemoved)
            callbacks.deviceRemoved(deviceId);
    });
}

void FakeYealinkSdk::press(uint16_t deviceId, int input, bool buttonInData)
{
    post([=](const Callbacks& callbacks, const LogCallback&) {
        if (callbacks.buttonInput)
            callbacks.buttonInput(deviceId, input, buttonInData);
    });
}

void FakeYealinkSdk::sdkLog(int number, const QByteArray& text)
{
    post([number, text](const Callbacks&, const LogCallback& log) {
        if (log)
            log(number, text.isNull() ? nullptr : text.constData(), 0);
    });
}

void FakeYealinkSdk::waitDelivered()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_running || (m_events.empty() && !m_delivering); });
}

QStringList FakeYealinkSdk::takeCalls()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_calls, {});
}

QStringList FakeYealinkSdk::calls() const
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

void FakeYealinkSdk::setAppId(const QString& appId)
{
    record(QStringLiteral("setAppId \"%1\"").arg(appId));
}

bool FakeYealinkSdk::initialize(const Callbacks& callbacks)
{
    record(QStringLiteral("initialize"));
    if (m_controlPath == QLatin1String("demo")) {
        DeviceInfo demo;
        demo.deviceId = 1;
        demo.vendorId = 0x6993;
        demo.name = "Yealink WH64 Hybrid";
        attach(demo);
    } else if (!m_controlPath.isEmpty()) {
        readControl();
    }
    const std::lock_guard lock(m_mutex);
    if (!m_initializes || m_running)
        return false;
    m_callbacks = callbacks;
    m_running = true;
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void FakeYealinkSdk::setSoftphoneReady(bool ready)
{
    record(QStringLiteral("setSoftphoneReady %1").arg(onOff(ready)));
}

void FakeYealinkSdk::setStdHidEventsFromYealinkDevices(bool on)
{
    record(QStringLiteral("setStdHidEventsFromYealinkDevices %1").arg(onOff(on)));
}

void FakeYealinkSdk::registerSdkLogCallback(const LogCallback& callback)
{
    record(QStringLiteral("registerSdkLogCallback"));
    const std::lock_guard lock(m_mutex);
    m_log = callback;
}

QByteArray FakeYealinkSdk::firmwareVersion(uint16_t deviceId)
{
    record(QStringLiteral("firmwareVersion %1").arg(deviceId));
    return QByteArrayLiteral("1.2.3");
}

void FakeYealinkSdk::freeDeviceInfo(const DeviceInfo& info)
{
    record(QStringLiteral("freeDeviceInfo %1").arg(info.deviceId));
}

int32_t FakeYealinkSdk::setRing(uint16_t deviceId, bool on)
{
    return setter(QStringLiteral("setRing"), deviceId, onOff(on));
}

int32_t FakeYealinkSdk::setOffHook(uint16_t deviceId, bool on)
{
    return setter(QStringLiteral("setOffHook"), deviceId, onOff(on));
}

int32_t FakeYealinkSdk::setMute(uint16_t deviceId, bool on)
{
    return setter(QStringLiteral("setMute"), deviceId, onOff(on));
}

int32_t FakeYealinkSdk::setHold(uint16_t deviceId, bool on)
{
    return setter(QStringLiteral("setHold"), deviceId, onOff(on));
}

int32_t FakeYealinkSdk::setBusylightStatus(uint16_t deviceId, int status)
{
    return setter(QStringLiteral("setBusylightStatus"), deviceId, QString::number(status));
}

int32_t FakeYealinkSdk::setMediaAudioStatus(uint16_t deviceId, bool on)
{
    return setter(QStringLiteral("setMediaAudioStatus"), deviceId, onOff(on));
}

int32_t FakeYealinkSdk::setCurrentTalkContact(
    uint16_t deviceId, const QByteArray& name, const QByteArray& number)
{
    return setter(
        QStringLiteral("setCurrentTalkContact"), deviceId, quoted(name) + QLatin1Char(' ') + quoted(number));
}

bool FakeYealinkSdk::uninitialize()
{
    {
        std::unique_lock lock(m_mutex);
        if (!m_running)
            return false;
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    {
        const std::lock_guard lock(m_mutex);
        m_running = false;
        m_events.clear();
        m_callbacks = {};
        m_log = {};
    }
    m_idle.notify_all();
    record(QStringLiteral("uninitialize"));
    return true;
}

bool FakeYealinkSdk::supported(uint16_t deviceId, const QString& feature) const
{
    const std::lock_guard lock(m_mutex);
    return !m_unsupported.value(feature).contains(deviceId);
}

int32_t FakeYealinkSdk::setter(const QString& name, uint16_t deviceId, const QString& value)
{
    record(name + QLatin1Char(' ') + QString::number(deviceId) + QLatin1Char(' ') + value);
    const std::lock_guard lock(m_mutex);
    return m_errors.value(name + QLatin1Char(' ') + QString::number(deviceId), 0);
}

void FakeYealinkSdk::record(const QString& line)
{
    {
        const std::lock_guard lock(m_mutex);
        m_calls << line;
    }
    if (m_recordPath.isEmpty())
        return;
    QFile file(m_recordPath);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

void FakeYealinkSdk::post(Event event)
{
    {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    m_wake.notify_all();
}

void FakeYealinkSdk::readControl()
{
    QFile file(m_controlPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= m_controlOffset)
        return;
    file.seek(m_controlOffset);
    // Only whole lines: a line still being written is read on the next pass.
    const QByteArray text = file.readAll();
    const qsizetype end = text.lastIndexOf('\n');
    if (end < 0)
        return;
    m_controlOffset += end + 1;
    for (const QByteArray& line : text.left(end).split('\n'))
        command(QString::fromUtf8(line).trimmed());
}

void FakeYealinkSdk::command(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString verb = words.first();
    const uint16_t id = words.size() > 1 ? uint16_t(words.at(1).toUInt()) : 0;
    if (verb == QLatin1String("fail-init")) {
        setInitializes(false);
    } else if (verb == QLatin1String("attach") && words.size() > 1) {
        DeviceInfo info;
        info.deviceId = id;
        info.vendorId = 0x6993;
        if (words.size() > 2)
            info.name = words.mid(2).join(QLatin1Char(' ')).toUtf8();
        attach(info);
    } else if (verb == QLatin1String("detach") && words.size() > 1) {
        detach(id);
    } else if (verb == QLatin1String("button") && words.size() > 2) {
        press(id, words.at(2).toInt(), words.size() > 3 && words.at(3) == QLatin1String("1"));
    } else if (verb == QLatin1String("unsupported")) {
        for (const QString& feature : words.mid(2))
            setUnsupported(id, feature);
    } else if (verb == QLatin1String("error") && words.size() > 3) {
        setError(id, words.at(2), words.at(3).toInt());
    } else if (verb == QLatin1String("log") && words.size() > 1) {
        sdkLog(words.at(1).toInt(), words.mid(2).join(QLatin1Char(' ')).toUtf8());
    } else if (verb == QLatin1String("print")) {
        const QByteArray text = words.mid(1).join(QLatin1Char(' ')).toUtf8() + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
    }
}

void FakeYealinkSdk::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_events.empty()) {
            m_wake.wait_for(lock, kControlPollInterval);
            if (!m_controlPath.isEmpty() && m_controlPath != QLatin1String("demo") && !m_stop) {
                lock.unlock();
                readControl();
                lock.lock();
            }
            continue;
        }
        Event event = std::move(m_events.front());
        m_events.pop_front();
        m_delivering = true;
        const Callbacks callbacks = m_callbacks;
        const LogCallback log = m_log;
        lock.unlock();
        event(callbacks, log);
        lock.lock();
        m_delivering = false;
        if (m_events.empty())
            m_idle.notify_all();
    }
}

} // namespace yealink
