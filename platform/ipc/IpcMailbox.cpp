#include "platform/ipc/IpcMailbox.h"

#include "platform/SharedMemory.h"

#include <QCoreApplication>

#include <cstring>

Q_LOGGING_CATEGORY(lcIpcService, "service.IpcService")

namespace service::ipc {

QString mailboxKey()
{
    return QCoreApplication::applicationFilePath();
}

qint32 operation(const platform::SharedMemory& memory)
{
    qint32 value = 0;
    std::memcpy(&value, static_cast<const char*>(memory.constData()) + OperationOffset, sizeof(value));
    return value;
}

void setOperation(platform::SharedMemory& memory, qint32 operation)
{
    std::memcpy(static_cast<char*>(memory.data()) + OperationOffset, &operation, sizeof(operation));
}

QString number(const platform::SharedMemory& memory)
{
    const char* data = static_cast<const char*>(memory.constData());
    QList<char32_t> units;
    for (int i = 0; i < NumberUnits; ++i) {
        char32_t unit = 0;
        std::memcpy(&unit, data + i * sizeof(char32_t), sizeof(unit));
        if (unit == 0)
            break;
        units.append(unit);
    }
    return QString::fromUcs4(units.constData(), units.size());
}

void setNumber(platform::SharedMemory& memory, const QString& number)
{
    char* data = static_cast<char*>(memory.data());
    std::memset(data, 0, NumberBytes);
    const QList<uint> units = number.toUcs4();
    const qsizetype count = std::min<qsizetype>(units.size(), NumberUnits - 1);
    for (qsizetype i = 0; i < count; ++i) {
        const char32_t unit = units.at(i);
        std::memcpy(data + i * sizeof(char32_t), &unit, sizeof(unit));
    }
}

} // namespace service::ipc
