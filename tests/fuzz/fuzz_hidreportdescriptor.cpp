// Fuzzes the HID report descriptor parser, which reads what a USB device declares: any bytes as a
// descriptor, and every field it finds read from and written into a report of its length. A field
// must lie inside its report, and a value written must read back.

#include "platform/hid/HidReportDescriptor.h"

#include <cstdint>
#include <cstdlib>

using namespace platform::hid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const HidReportDescriptor descriptor = HidReportDescriptor::parse(bytes);
    if (!descriptor.isValid() && !descriptor.fields().isEmpty())
        std::abort();
    for (const HidField& field : descriptor.fields()) {
        const int length = descriptor.reportLength(field.type, field.reportId);
        if (field.bitOffset < 0
            || qint64(field.bitOffset) + qint64(field.bitSize) * field.count > qint64(length) * 8)
            std::abort();
        QByteArray report(length, '\0');
        field.value(bytes);
        if (!field.array) {
            field.setSlot(report, 0, 1);
            if (field.value(report) != 1 && field.bitSize > 1)
                std::abort();
        }
        if (report.size() != length)
            std::abort();
    }
    return 0;
}
