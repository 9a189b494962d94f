#include "platform/hid/HidReportDescriptor.h"

#include "platform/hid/HidUsage.h"

#include <QStack>

#include <algorithm>

namespace platform::hid {

namespace {

// The largest report that hidraw reads or writes (HID_MAX_BUFFER_SIZE), in bits.
constexpr qint64 kMaxReportBits = qint64(16384) * 8;
// An array's usages are listed up to this many: a telephony array names a handful.
constexpr qint64 kMaxArrayUsages = 1024;

enum ItemType { Main = 0, Global = 1, Local = 2 };

enum MainTag { Input = 0x8, Output = 0x9, Collection = 0xA, Feature = 0xB, EndCollection = 0xC };

enum GlobalTag {
    UsagePage = 0x0,
    LogicalMinimum = 0x1,
    LogicalMaximum = 0x2,
    ReportSize = 0x7,
    ReportId = 0x8,
    ReportCount = 0x9,
    Push = 0xA,
    Pop = 0xB,
};

enum LocalTag { UsageTag = 0x0, UsageMinimum = 0x1, UsageMaximum = 0x2 };

constexpr uint8_t kLongItem = 0xFE;
constexpr uint8_t kApplication = 0x01;

struct Globals
{
    uint16_t usagePage = 0;
    uint32_t logicalMinimum = 0;
    int logicalMinimumSize = 0;
    uint32_t logicalMaximum = 0;
    int logicalMaximumSize = 0;
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint8_t reportId = 0;
};

// A Usage, or a Usage Minimum/Maximum range, of the next main item.
struct UsageRange
{
    uint32_t first = 0;
    uint32_t last = 0;
    // Given with its own page (a 4-byte usage).
    bool extended = false;
    qint64 length() const { return last >= first ? qint64(last - first) + 1 : 1; }
};

struct Locals
{
    QList<UsageRange> usages;
    std::optional<uint32_t> minimum;

    // A Usage Page item after the last usages applies to them (as Linux reads such descriptors):
    // from the last usage back, each short usage of another page takes the last page, up to one
    // that has it already.
    void takeLastPage(uint16_t page)
    {
        for (auto it = usages.rbegin(); it != usages.rend(); ++it) {
            if (it->extended)
                continue;
            if (usagePage(it->first) == page)
                break;
            it->first = usage(page, uint16_t(it->first));
            it->last = usage(page, uint16_t(it->last));
        }
    }

    // The usage of the index'th control: past the list, the last usage counts again.
    std::optional<uint32_t> at(qint64 index) const
    {
        if (usages.isEmpty())
            return std::nullopt;
        for (const UsageRange& range : usages) {
            if (index < range.length())
                return range.first + uint32_t(index);
            index -= range.length();
        }
        return usages.last().last >= usages.last().first ? usages.last().last : usages.last().first;
    }
};

struct Open
{
    uint8_t type = 0;
    uint32_t usage = 0;
};

int32_t signExtended(uint32_t raw, int bytes)
{
    switch (bytes) {
    case 1:
        return int8_t(raw);
    case 2:
        return int16_t(raw);
    default:
        return int32_t(raw);
    }
}

bool isTelephonyApplication(uint32_t usage)
{
    return usage == usages::Headset || usage == usages::Phone || usage == usages::Handset;
}

bool isTelephonyControl(uint32_t usage)
{
    const uint16_t page = usagePage(usage);
    return page == page::Telephony || page == page::Led || page == page::Button;
}

} // namespace

HidReportDescriptor HidReportDescriptor::parse(const QByteArray& bytes)
{
    HidReportDescriptor result;
    Globals globals;
    QStack<Globals> pushed;
    Locals locals;
    QList<Open> open;

    const auto fail = [&result](qsizetype offset, const QString& what) {
        result.m_error = QStringLiteral("%1 at byte %2").arg(what).arg(offset);
        result.m_fields.clear();
        result.m_bits.clear();
        return result;
    };
    // The innermost telephony application collection that holds the current item, 0 for none.
    const auto telephonyCollection = [&open]() -> uint32_t {
        for (auto it = open.crbegin(); it != open.crend(); ++it) {
            if (it->type == kApplication)
                return isTelephonyApplication(it->usage) ? it->usage : 0;
        }
        return 0;
    };
    const auto resolved = [&globals](uint32_t data, int size) {
        return size == 4 ? data : usage(globals.usagePage, uint16_t(data));
    };

    qsizetype at = 0;
    while (at < bytes.size()) {
        const uint8_t prefix = uint8_t(bytes.at(at));
        if (prefix == kLongItem) {
            if (at + 1 >= bytes.size())
                return fail(at, QStringLiteral("truncated long item"));
            const qsizetype next = at + 3 + uint8_t(bytes.at(at + 1));
            if (next > bytes.size())
                return fail(at, QStringLiteral("truncated long item"));
            at = next;
            continue;
        }
        const int size = (prefix & 0x3) == 3 ? 4 : (prefix & 0x3);
        const int type = (prefix >> 2) & 0x3;
        const int tag = prefix >> 4;
        if (at + 1 + size > bytes.size())
            return fail(at, QStringLiteral("truncated item"));
        uint32_t data = 0;
        for (int i = 0; i < size; ++i)
            data |= uint32_t(uint8_t(bytes.at(at + 1 + i))) << (8 * i);
        const qsizetype itemAt = at;
        at += 1 + size;

        if (type == Global) {
            switch (tag) {
            case UsagePage:
                globals.usagePage = uint16_t(data);
                break;
            case LogicalMinimum:
                globals.logicalMinimum = data;
                globals.logicalMinimumSize = size;
                break;
            case LogicalMaximum:
                globals.logicalMaximum = data;
                globals.logicalMaximumSize = size;
                break;
            case ReportSize:
                globals.reportSize = data;
                break;
            case ReportId:
                globals.reportId = uint8_t(data);
                result.m_usesReportIds = true;
                break;
            case ReportCount:
                globals.reportCount = data;
                break;
            case Push:
                pushed.push(globals);
                break;
            case Pop:
                if (!pushed.isEmpty())
                    globals = pushed.pop();
                break;
            default:
                break;
            }
            continue;
        }
        if (type == Local) {
            switch (tag) {
            case UsageTag:
                locals.usages.append({ resolved(data, size), resolved(data, size), size == 4 });
                break;
            case UsageMinimum:
                locals.minimum = resolved(data, size);
                break;
            case UsageMaximum:
                locals.usages.append(
                    { locals.minimum.value_or(resolved(data, size)), resolved(data, size), size == 4 });
                locals.minimum.reset();
                break;
            default:
                break;
            }
            continue;
        }
        if (type != Main)
            continue;
        locals.takeLastPage(globals.usagePage);

        switch (tag) {
        case Collection: {
            const uint32_t usage = locals.at(0).value_or(0);
            open.append({ uint8_t(data), usage });
            if (uint8_t(data) == kApplication && isTelephonyApplication(usage))
                ++result.m_telephonyCollections;
            break;
        }
        case EndCollection:
            if (!open.isEmpty())
                open.removeLast();
            break;
        case Input:
        case Output:
        case Feature: {
            const HidReportType reportType = tag == Input ? HidReportType::Input
                : tag == Output                           ? HidReportType::Output
                                                          : HidReportType::Feature;
            const qint64 bits = qint64(globals.reportSize) * qint64(globals.reportCount);
            qint64& reportBits = result.m_bits[{ int(reportType), int(globals.reportId) }];
            const qint64 offset = reportBits;
            if (globals.reportSize > kMaxReportBits || globals.reportCount > kMaxReportBits
                || offset + bits > kMaxReportBits)
                return fail(itemAt, QStringLiteral("report longer than 16384 bytes"));
            reportBits += bits;

            const bool constant = data & 0x1;
            const bool variable = data & 0x2;
            const uint32_t collection = telephonyCollection();
            if (constant || !collection || globals.reportSize == 0 || globals.reportSize > 32)
                break;
            HidField field;
            field.type = reportType;
            field.reportId = globals.reportId;
            field.bitSize = int(globals.reportSize);
            field.relative = data & 0x4;
            field.collection = collection;
            field.logicalMinimum = signExtended(globals.logicalMinimum, globals.logicalMinimumSize);
            field.logicalMaximum = field.logicalMinimum < 0
                ? signExtended(globals.logicalMaximum, globals.logicalMaximumSize)
                : int32_t(std::min<uint32_t>(globals.logicalMaximum, INT32_MAX));
            if (variable) {
                for (qint64 i = 0; i < qint64(globals.reportCount); ++i) {
                    const std::optional<uint32_t> usage = locals.at(i);
                    if (!usage || !isTelephonyControl(*usage))
                        continue;
                    field.usage = *usage;
                    field.bitOffset = int(offset + i * globals.reportSize);
                    result.m_fields.append(field);
                }
            } else {
                field.array = true;
                field.count = int(globals.reportCount);
                field.bitOffset = int(offset);
                const qint64 values = qint64(field.logicalMaximum) - qint64(field.logicalMinimum) + 1;
                for (qint64 k = 0; k < std::min(values, kMaxArrayUsages); ++k) {
                    const std::optional<uint32_t> usage = locals.at(k);
                    if (!usage)
                        break;
                    if (!isTelephonyControl(*usage))
                        continue;
                    field.usage = *usage;
                    field.arrayValue = int32_t(field.logicalMinimum + k);
                    result.m_fields.append(field);
                }
            }
            break;
        }
        default:
            break;
        }
        // The local items belong to the main item they precede.
        locals = Locals();
    }
    return result;
}

std::optional<HidField> HidReportDescriptor::field(uint32_t usage, HidReportType type) const
{
    for (const HidField& field : m_fields) {
        if (field.usage == usage && field.type == type)
            return field;
    }
    return std::nullopt;
}

QList<uint8_t> HidReportDescriptor::reportIds(HidReportType type) const
{
    QList<uint8_t> ids;
    for (auto it = m_bits.cbegin(); it != m_bits.cend(); ++it) {
        if (it.key().first == int(type) && it.value() > 0)
            ids.append(uint8_t(it.key().second));
    }
    return ids;
}

int HidReportDescriptor::reportLength(HidReportType type, uint8_t reportId) const
{
    return int((m_bits.value({ int(type), int(reportId) }, 0) + 7) / 8);
}

} // namespace platform::hid
