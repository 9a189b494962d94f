#pragma once

#include <QString>

class QSharedMemory;

namespace service::ipc {

// Layout of the single-instance mailbox shared by a running client and a second start of the same
// program: 255 UCS-4 code units of a number to dial, then a signed 32-bit operation word.
constexpr int MailboxSize = 1024;
constexpr int NumberBytes = 1020;
constexpr int NumberUnits = 255;
constexpr int OperationOffset = 1020;

enum Operation : qint32 {
    OperationFree = 0,
    OperationDial = 1,
    OperationActivate = 2,
};

// The mailbox key: the running executable's full path.
QString mailboxKey();

qint32 operation(const QSharedMemory& memory);
void setOperation(QSharedMemory& memory, qint32 operation);
QString number(const QSharedMemory& memory);
// Zeroes the number area and writes the number's code points from byte 0 on.
void setNumber(QSharedMemory& memory, const QString& number);

} // namespace service::ipc
