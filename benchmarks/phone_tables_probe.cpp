// A tiny program for the phone-number benchmark: built once with the number tables linked
// in (and used) and once without, so that the benchmark can compare their start-up time and
// resident memory. With "--touch-all" it reads every byte of the tables first.
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#ifdef PROBE_WITH_TABLES
#include "util/phone/AreaCodeTables.h"
#include "util/phone/NumberInfo.h"
#endif

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool touchAll = argc > 1 && std::strcmp(argv[1], "--touch-all") == 0;
    unsigned long long sum = 0;
    QString text = QStringLiteral("004930123456");
    const auto start = std::chrono::steady_clock::now();
#ifdef PROBE_WITH_TABLES
    using namespace util::areacodes;
    if (touchAll) {
        for (std::size_t i = 0; i < entryCount; ++i)
            sum += areacodemap[i] + lengthmap[i] + nameMapEN[i] + nameMapDE[i];
        for (std::size_t i = 0; i < entryCount; ++i)
            sum += std::strlen(name(nameMapEN[i])) + std::strlen(name(nameMapDE[i]));
    }
    text = util::formatNumber(text, QStringLiteral("en")).displayFormatted();
#else
    (void)touchAll;
    text = QLatin1Char('+') + text.mid(2);
#endif
    const auto micros
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
              .count();
    // Resident KiB, microseconds of the first use, and the values that keep the work alive.
    std::printf("%ld %lld %llu %d\n", residentKiB(), static_cast<long long>(micros), sum, int(text.size()));
    return 0;
}
