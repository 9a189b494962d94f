#include "service/update/UpdateOffer.h"

#include "util/ClientVersion.h"

#include <QJsonValue>

namespace service {

namespace {

bool hasNonZeroPart(const QVersionNumber& version)
{
    for (int part : version.segments()) {
        if (part != 0)
            return true;
    }
    return false;
}

} // namespace

int UpdateOffer::readNumber(const QJsonValue& value)
{
    // toInt() gives the default for anything but an integral number that fits.
    return value.toInt(0);
}

int UpdateOffer::threshold(const QJsonObject& descriptor)
{
    const int value = readNumber(descriptor.value(QLatin1String("threshold")));
    return value >= 1 && value <= 254 ? value : 0;
}

int UpdateOffer::offset(const QJsonObject& descriptor)
{
    const int value = readNumber(descriptor.value(QLatin1String("offset")));
    return value >= 0 && value <= 15 ? value : 0;
}

bool UpdateOffer::isEligible(const QUuid& installationId, int threshold, int offset)
{
    if (threshold == 0)
        return true;
    const QByteArray bytes = installationId.toRfc4122();
    return quint8(bytes.at(offset)) <= threshold;
}

bool UpdateOffer::isBelowMinimum(const QVersionNumber& osVersion, const QVersionNumber& osMin)
{
    return hasNonZeroPart(osMin) && hasNonZeroPart(osVersion) && osVersion < osMin;
}

UpdateOffer UpdateOffer::evaluate(const QJsonObject& descriptor, const QString& os,
    const QVersionNumber& osVersion, const QVersionNumber& appVersion, const QUuid& installationId,
    bool skipThresholdCheck)
{
    UpdateOffer offer;
    const QJsonObject platform = descriptor.value(os).toObject();
    offer.osMin = QVersionNumber::fromString(platform.value(QLatin1String("os-min")).toString());
    offer.version = platform.value(QLatin1String("version")).toString();
    const bool newer = util::clientVersionToQVersion(offer.version) > appVersion;

    if (!skipThresholdCheck && newer
        && !isEligible(installationId, threshold(descriptor), offset(descriptor))) {
        offer.outcome = NotEligible;
        return offer;
    }
    if (isBelowMinimum(osVersion, offer.osMin)) {
        offer.outcome = OsTooOld;
        return offer;
    }
    if (!newer) {
        offer.outcome = NotNewer;
        return offer;
    }
    offer.url = QUrl(platform.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
    // Only https: the image and its signature come from where the descriptor says, unaltered on the
    // way; anything else (plain http, a local file) is no image address.
    const bool https = offer.url.scheme().toLower() == QLatin1String("https");
    offer.outcome = offer.url.isValid() && https && !offer.url.host().isEmpty() ? Download : InvalidUrl;
    return offer;
}

} // namespace service
