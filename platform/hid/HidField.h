#pragma once

#include <QByteArray>

#include <cstdint>

namespace platform::hid {

enum class HidReportType { Input, Output, Feature };

// One control of a HID report as its report descriptor declares it: where its bits lie in the
// report and what its values mean. Offsets count from the first byte of the report's data, after
// the report id byte of a device that numbers its reports.
struct HidField
{
    uint32_t usage = 0; // page << 16 | id
    HidReportType type = HidReportType::Input;
    uint8_t reportId = 0; // 0 where the descriptor numbers no reports
    int bitOffset = 0;
    int bitSize = 0;
    // The slots of an array field (each names one of its usages by value); 1 for a variable field.
    int count = 1;
    int32_t logicalMinimum = 0;
    int32_t logicalMaximum = 0;
    // The main item's flags: a relative value is a change (a press), an absolute one a state.
    bool relative = false;
    bool array = false;
    // An array field: the slot value that names this field's usage.
    int32_t arrayValue = 0;
    // The usage of the application collection that holds the field.
    uint32_t collection = 0;

    // The field's value in a report's data: a variable's value (sign-extended where the logical
    // minimum is negative); for an array field 1 while one of its slots names the usage, else 0.
    // Bits past the end of the data read as 0.
    int32_t value(const QByteArray& data) const;
    // Writes the raw bits of one slot (a variable field has slot 0); the data grows as needed.
    void setSlot(QByteArray& data, int slot, uint32_t raw) const;

    bool operator==(const HidField& other) const = default;
};

} // namespace platform::hid
