// Fuzzes the reading of client version texts ("121.R5172_afee97e09"), which come from the server
// and from stored settings. A text either gives nothing or (major, 0 or 1, build); the version
// written back in its plain form reads as the same version.

#include "util/ClientVersion.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QVersionNumber version = util::clientVersionToQVersion(text);
    if (version.isNull())
        return 0;
    if (version.segmentCount() != 3 || version.majorVersion() < 0 || version.microVersion() < 0)
        std::abort();
    if (version.minorVersion() != 0 && version.minorVersion() != 1)
        std::abort();

    const QString plain = QStringLiteral("%1.%2%3")
                              .arg(version.majorVersion())
                              .arg(QChar(version.minorVersion() == 1 ? u'R' : u'D'))
                              .arg(version.microVersion());
    if (util::clientVersionToQVersion(plain) != version)
        std::abort();
    if (util::clientVersionToQVersion(plain + QStringLiteral("_tail")) != version)
        std::abort();
    return 0;
}
