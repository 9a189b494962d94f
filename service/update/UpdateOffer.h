#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVersionNumber>

namespace service {

// What a channel's version descriptor offers this installation: the rules of an update check
// (newer version, staged rollout, operating-system minimum) applied to one descriptor.
class UpdateOffer
{
public:
    enum Outcome {
        NotNewer, // nothing to install
        NotEligible, // newer, but this installation is outside the staged rollout
        OsTooOld, // the running system is below the descriptor's minimum
        InvalidUrl, // newer and due, but the image address cannot be used (not https)
        Download, // newer and due: download url
    };

    // Applies the rules to the descriptor's root object for the platform key os.
    static UpdateOffer evaluate(const QJsonObject& descriptor, const QString& os,
        const QVersionNumber& osVersion, const QVersionNumber& appVersion, const QUuid& installationId,
        bool skipThresholdCheck);

    // A descriptor number: a JSON number that is an integer within 32 bits, else 0.
    static int readNumber(const QJsonValue& value);
    // The rollout limit (1 to 254; 0 for no limit) and the byte offset (0 to 15).
    static int threshold(const QJsonObject& descriptor);
    static int offset(const QJsonObject& descriptor);
    // Whether an installation is inside a rollout limit: its id's byte at the offset is at most
    // the limit, or there is no limit.
    static bool isEligible(const QUuid& installationId, int threshold, int offset);
    // Whether a running system is below a minimum; a minimum or a running version made of zeros
    // only (or empty) sets no minimum.
    static bool isBelowMinimum(const QVersionNumber& osVersion, const QVersionNumber& osMin);

    Outcome outcome = NotNewer;
    QString version; // the offered version text, unchanged
    QVersionNumber osMin;
    QUrl url;
};

} // namespace service
