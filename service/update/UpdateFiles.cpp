#include "service/update/UpdateFiles.h"

#include <QRegularExpression>

namespace service {

bool UpdateFiles::isImageName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return false;
    for (const QString& pattern : imagePatterns()) {
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption);
        if (expression.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace service
