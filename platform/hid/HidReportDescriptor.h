#pragma once

#include "platform/hid/HidField.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace platform::hid {

// A HID report descriptor as far as a headset's telephony controls go: the fields that the
// application collections of the Telephony page (Headset 0x0B:0x05, and its kin Phone 0x0B:0x01
// and Handset 0x0B:0x04, with whatever collections they nest) declare on the Telephony, LED and
// Button pages, and the length of every report, of whatever collection. The parser knows the
// short items of HID 1.11: the global state with Push and Pop, Usage Page, Usage and Usage
// Minimum/Maximum (1, 2 or 4 bytes: a 4-byte usage carries its own page), Report ID, Size and
// Count, Logical Minimum/Maximum (signed; a maximum is read unsigned where the minimum is not
// negative, as devices write 0xFF for 255), and Input, Output, Feature, Collection and End
// Collection; long items are skipped, constant fields are padding. A descriptor that ends inside
// an item, or declares a report longer than hidraw carries, is not valid.
class HidReportDescriptor
{
public:
    static HidReportDescriptor parse(const QByteArray& bytes);

    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    // Whether the device numbers its reports (their first byte is the report id).
    bool usesReportIds() const { return m_usesReportIds; }
    bool hasTelephonyCollection() const { return m_telephonyCollections > 0; }

    // The telephony collections' fields in the order of the descriptor.
    const QList<HidField>& fields() const { return m_fields; }
    // The first field of the usage and type.
    std::optional<HidField> field(uint32_t usage, HidReportType type) const;
    // The report ids of the type that hold any field, in ascending order (0 alone without ids).
    QList<uint8_t> reportIds(HidReportType type) const;
    // A report's data length in bytes, without its id byte; 0 for a report the descriptor lacks.
    int reportLength(HidReportType type, uint8_t reportId) const;

private:
    QString m_error;
    bool m_usesReportIds = false;
    int m_telephonyCollections = 0;
    QList<HidField> m_fields;
    // (type, report id) to the report's length in bits.
    QMap<QPair<int, int>, qint64> m_bits;
};

} // namespace platform::hid
