#pragma once

#include <QLoggingCategory>
#include <QString>

namespace platform {
class SharedMemory;
}

// The category of both sides of the mailbox, "service.IpcService".
Q_DECLARE_LOGGING_CATEGORY(lcIpcService)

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

qint32 operation(const platform::SharedMemory& memory);
void setOperation(platform::SharedMemory& memory, qint32 operation);
QString number(const platform::SharedMemory& memory);
// Zeroes the number area and writes the number's code points from byte 0 on.
void setNumber(platform::SharedMemory& memory, const QString& number);

} // namespace service::ipc
