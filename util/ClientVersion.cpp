#include "util/ClientVersion.h"

#include "QvVersion.h"

#include <QRegularExpression>

namespace util {

QString clientVersion()
{
    return QStringLiteral(QV_CLIENT_VERSION);
}

QVersionNumber clientVersionToQVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.([DR])(\\d+)_?.*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};

    // A number that does not fit a signed 32-bit integer counts as 0.
    const auto number = [](QStringView digits) {
        bool ok = false;
        const int value = digits.toInt(&ok);
        return ok ? value : 0;
    };
    const int kind = match.capturedView(2) == QLatin1String("R") ? 1 : 0;
    return QVersionNumber({ number(match.capturedView(1)), kind, number(match.capturedView(3)) });
}

} // namespace util
