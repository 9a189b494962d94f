// The Busylight's answer to a call: the time from a call's state change in the account's call
// list to the report handed to the light's HID device (the integration, its command and its HID
// access, with a device that only records), beside the bare ceiling of building the same report
// and handing it over. Each prints the median per change; the last line gives the ratio.
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "platform/kuando/BusylightCommand.h"
#include "platform/kuando/HidKuandoNative.h"
#include "platform/usb/AbstractNativeUsbMonitor.h"
#include "service/headset/KuandoBusylight.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/usb/UsbMonitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

double g_integrationMedianUs = 0;
double g_ceilingMedianUs = 0;

// One Busylight that keeps the last report it was given.
class OneLight : public kuando::HidDeviceAccess
{
public:
    QByteArray last;
    qint64 count = 0;

    bool open() override { return true; }
    void close() override { }
    QList<kuando::HidDeviceInfo> devices() override { return { { "/dev/hidraw0", 0x27BB, 0x3BCD } }; }
    QString writeReport(const QByteArray&, const QByteArray& report) override
    {
        last = report;
        ++count;
        return {};
    }
};

class NoUsb : public platform::AbstractNativeUsbMonitor
{
public:
    void startMonitor() override { }
    void stopMonitor() override { }
};

double median(std::vector<double>& values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_CallStateToBusylightReport(benchmark::State& state)
{
    service::Registry registry;
    data::Account* account = registry.accountShared().data();
    auto settings = QSharedPointer<service::SettingsStore>::create();
    auto usb = QSharedPointer<service::UsbMonitor>::create(std::make_unique<NoUsb>());
    auto* light = new OneLight;
    service::headset::KuandoBusylight busylight(nullptr, settings, usb, account->calls(),
        std::make_unique<kuando::HidKuandoNative>(std::unique_ptr<kuando::HidDeviceAccess>(light)));
    busylight.doEnable();
    const auto call = QSharedPointer<data::call::Phonecall>::create();
    call->setState(data::call::Phonecall::Ringing);
    account->calls()->addNewCall(call);

    std::vector<double> samples;
    QElapsedTimer timer;
    bool busy = false;
    for (auto _ : state) {
        busy = !busy;
        const qint64 before = light->count;
        timer.start();
        // Connected and ringing in turn: red, then the ring sound; each change writes one report.
        call->setState(busy ? data::call::Phonecall::Busy : data::call::Phonecall::Ringing);
        const qint64 elapsed = timer.nsecsElapsed();
        if (light->count == before)
            state.SkipWithError("no report was written");
        samples.push_back(double(elapsed) / 1000.0);
    }
    g_integrationMedianUs = median(samples);
    state.counters["median_us"] = g_integrationMedianUs;
}

void BM_BareReportCeiling(benchmark::State& state)
{
    OneLight light;
    std::vector<double> samples;
    QElapsedTimer timer;
    bool busy = false;
    for (auto _ : state) {
        busy = !busy;
        timer.start();
        const kuando::BusylightCommand command
            = busy ? kuando::BusylightCommand::red() : kuando::BusylightCommand::yellowWithJingle(1, 2);
        light.writeReport("/dev/hidraw0", command.generateBytes());
        samples.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    g_ceilingMedianUs = median(samples);
    state.counters["median_us"] = g_ceilingMedianUs;
}

} // namespace

BENCHMARK(BM_CallStateToBusylightReport);
BENCHMARK(BM_BareReportCeiling);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The integration's debug lines go nowhere here, as in a client without debug mode.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ceilingMedianUs > 0) {
        std::printf("call state to Busylight report: median %.2f us, bare report %.2f us, ratio %.1f (goal: "
                    "under 5000 us)\n",
            g_integrationMedianUs, g_ceilingMedianUs, g_integrationMedianUs / g_ceilingMedianUs);
    }
    return 0;
}
