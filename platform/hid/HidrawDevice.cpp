#include "platform/hid/HidrawDevice.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHidraw, "platform.HidrawDevice")

namespace platform::hid {

namespace {

// The largest report hidraw hands over (HID_MAX_BUFFER_SIZE) and its id byte.
constexpr int kReadBuffer = 16384 + 1;

QByteArray readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QByteArray();
    }
    return file.readAll();
}

} // namespace

HidrawDevice::HidrawDevice(
    const QString& name, const QString& sysfsRoot, const QString& devRoot, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_sysfsRoot(sysfsRoot)
    , m_devRoot(devRoot)
{ }

HidrawDevice::~HidrawDevice()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
}

QString HidrawDevice::nodePath() const
{
    return m_devRoot + QLatin1Char('/') + m_name;
}

bool HidrawDevice::readSysfs()
{
    const QString entry
        = m_sysfsRoot + QStringLiteral("/class/hidraw/") + m_name + QStringLiteral("/device/");
    const QByteArray uevent = readFile(entry + QStringLiteral("uevent"), &m_error);
    if (!m_error.isEmpty())
        return false;
    bool haveId = false;
    for (const QByteArray& line : uevent.split('\n')) {
        if (line.startsWith("HID_ID=")) {
            // HID_ID=0003:00006993:0000B0A9: bus, vendor and product in hexadecimal.
            const QList<QByteArray> parts = line.mid(7).split(':');
            bool okBus = false, okVendor = false, okProduct = false;
            if (parts.size() == 3) {
                m_bus = parts.at(0).toUInt(&okBus, 16);
                m_vendorId = uint16_t(parts.at(1).toUInt(&okVendor, 16));
                m_productId = uint16_t(parts.at(2).toUInt(&okProduct, 16));
            }
            haveId = okBus && okVendor && okProduct;
        } else if (line.startsWith("HID_NAME=")) {
            m_productName = QString::fromUtf8(line.mid(9)).trimmed();
        }
    }
    if (!haveId) {
        m_error = QStringLiteral("no HID_ID in %1uevent").arg(entry);
        return false;
    }
    const QByteArray descriptor = readFile(entry + QStringLiteral("report_descriptor"), &m_error);
    if (!m_error.isEmpty())
        return false;
    m_descriptor = HidReportDescriptor::parse(descriptor);
    if (!m_descriptor.isValid()) {
        m_error = QStringLiteral("report descriptor of %1: %2").arg(m_name, m_descriptor.errorString());
        return false;
    }
    return true;
}

bool HidrawDevice::openNode()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(nodePath());
    // O_NOCTTY: a stand-in's pty does not become the program's terminal.
    m_fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        m_error = QStringLiteral("cannot open %1: %2")
                      .arg(nodePath(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HidrawDevice::onReadable);
    return true;
}

void HidrawDevice::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool HidrawDevice::writeReport(uint8_t reportId, const QByteArray& data)
{
    if (m_fd < 0)
        return false;
    const QByteArray report = char(reportId) + data;
    const ssize_t written = ::write(m_fd, report.constData(), size_t(report.size()));
    if (written != ssize_t(report.size())) {
        m_error = QStringLiteral("cannot write to %1: %2")
                      .arg(nodePath(),
                          written < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                      : QStringLiteral("short write"));
        qCWarning(lcHidraw).noquote() << m_error;
        return false;
    }
    return true;
}

void HidrawDevice::onReadable()
{
    QByteArray buffer(kReadBuffer, Qt::Uninitialized);
    for (;;) {
        const ssize_t count = ::read(m_fd, buffer.data(), size_t(buffer.size()));
        if (count > 0) {
            handleChunk(buffer.left(count));
            if (m_fd < 0)
                return;
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // The end of the node, or an error (EIO, ENODEV) once the device is gone.
        qCInfo(lcHidraw).noquote() << m_name << "closed:"
                                   << (count == 0 ? QStringLiteral("end of file")
                                                  : QString::fromLocal8Bit(std::strerror(errno)));
        close();
        Q_EMIT closed();
        return;
    }
}

void HidrawDevice::handleChunk(QByteArray chunk)
{
    const bool numbered = m_descriptor.usesReportIds();
    while (!chunk.isEmpty()) {
        const uint8_t id = numbered ? uint8_t(chunk.at(0)) : 0;
        const QByteArray rest = numbered ? chunk.mid(1) : chunk;
        const int length = m_descriptor.reportLength(HidReportType::Input, id);
        // A report the descriptor does not know, or a short one, is taken whole.
        const qsizetype take = length > 0 && length < rest.size() ? length : rest.size();
        Q_EMIT inputReport(id, rest.left(take));
        if (m_fd < 0)
            return;
        chunk = rest.mid(take);
    }
}

} // namespace platform::hid
