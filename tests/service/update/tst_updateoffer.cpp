/*
 * Feeds small JSON descriptors to UpdateOffer::evaluate and compares the outcome that comes back.
 * rules_data fills a table with the inputs and the expected outcome, and QtTest calls rules once
 * for each row, so a new case needs only a new row. Some rows hold two obstacles at once and
 * thereby fix the order of the checks: a newer version outside the rollout ends first, then the
 * system minimum counts, then a version that is not newer. A separate test looks at the address
 * and version text that a download carries.
 */
#include "service/update/UpdateOffer.h"
#include "util/ClientVersion.h"

#include <QJsonDocument>
#include <QTest>

using service::UpdateOffer;

namespace {

// An installation id whose first byte is first and whose byte 5 is fifth, the rest zero.
QUuid installation(quint8 first, quint8 fifth = 0)
{
    QByteArray bytes(16, '\0');
    bytes[0] = char(first);
    bytes[5] = char(fifth);
    // The RFC 4122 form keeps the byte order of the array, so bytes[5] here is byte 5 of the id.
    // It takes exactly 16 bytes; another length would give a null id.
    return QUuid::fromRfc4122(bytes);
}

// The running version as the controller converts it; the reset runs as 0.0.0.
QVersionNumber version(const QString& text)
{
    // The reset text bypasses the converter and becomes three zero segments directly.
    return text == QLatin1String("00.00.00") ? QVersionNumber(0, 0, 0) : util::clientVersionToQVersion(text);
}

// A descriptor written with single quotes.
QJsonObject json(QByteArray text)
{
    // Each single quote is replaced, so a descriptor value cannot contain an apostrophe. Text that
    // does not parse becomes an empty object without any error, so a typo in a row shows up only
    // as an unexpected outcome.
    return QJsonDocument::fromJson(text.replace('\'', '"')).object();
}

} // namespace

// The rules of an update check on one descriptor: newer version, staged rollout, operating-system
// minimum and the image address.
class TestUpdateOffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data()
    {
        // The values of a row must follow the order and types of these columns. A bare string
        // literal is stored as QString, which suits the two version columns, while a descriptor
        // has to be wrapped in QByteArray.
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<QUuid>("installationId");
        QTest::addColumn<bool>("skipThreshold");
        QTest::addColumn<int>("expected");

        const QUuid id00 = installation(0x00);
        const QByteArray newer = "{'linux':{'version':'122.R1','url':'https://u.test/quvera-122.zip'}}";

        // Versions.
        QTest::newRow("newer release") << newer << "121.R5172_afee"
                                       << "12" << id00 << false << int(UpdateOffer::Download);
        // Only the text after the underscore differs, and that does not make a version newer.
        QTest::newRow("same version")
            << QByteArray("{'linux':{'version':'121.R5172_x','url':'https://u.test/q.zip'}}")
            << "121.R5172_afee"
            << "12" << id00 << false << int(UpdateOffer::NotNewer);
        QTest::newRow("older version")
            << QByteArray("{'linux':{'version':'121.R17','url':'https://u.test/q.zip'}}") << "121.R5172"
            << "12" << id00 << false << int(UpdateOffer::NotNewer);
        // Within one major version the letter outweighs the build number: R1 is newer than D9999.
        // The next row shows that the major version outweighs the letter.
        QTest::newRow("release beats development")
            << QByteArray("{'linux':{'version':'121.R1','url':'https://u.test/q.zip'}}") << "121.D9999"
            << "12" << id00 << false << int(UpdateOffer::Download);
        QTest::newRow("next major development beats release")
            << QByteArray("{'linux':{'version':'122.D1','url':'https://u.test/q.zip'}}") << "121.R9999"
            << "12" << id00 << false << int(UpdateOffer::Download);
        // Even against 0.D0 a version without a channel letter loses, although its major version
        // is 121.
        QTest::newRow("no channel letter is older")
            << QByteArray("{'linux':{'version':'121.5172','url':'https://u.test/q.zip'}}") << "0.D0"
            << "12" << id00 << false << int(UpdateOffer::NotNewer);
        QTest::newRow("lower-case letter is older")
            << QByteArray("{'linux':{'version':'121.z5172','url':'https://u.test/q.zip'}}") << "0.D0"
            << "12" << id00 << false << int(UpdateOffer::NotNewer);
        QTest::newRow("other platform only")
            << QByteArray("{'macos':{'version':'122.R1','url':'https://u.test/q.zip'}}") << "121.R1"
            << "12" << id00 << false << int(UpdateOffer::NotNewer);
        QTest::newRow("platform entry not an object") << QByteArray("{'linux':'122.R1'}") << "121.R1"
                                                      << "12" << id00 << false << int(UpdateOffer::NotNewer);
        QTest::newRow("reset offers everything to 0.0.0")
            << QByteArray("{'linux':{'version':'121.D1','url':'https://u.test/q.zip'}}") << "00.00.00"
            << "12" << id00 << true << int(UpdateOffer::Download);

        // Staged rollout.
        const auto limited = [](const char* threshold, const char* offset) {
            // The threshold and offset go beside the platform entry, not into it, and the last
            // brace is added at the end. Values are pasted in raw, so a row can pass a number, a
            // fraction or quoted text; nullptr leaves the key out. For example limited("16", "5")
            // ends in ,'threshold':16,'offset':5}.
            QByteArray text = "{'linux':{'version':'122.R1','url':'https://u.test/q.zip'}";
            if (threshold)
                text += QByteArray(",'threshold':") + threshold;
            if (offset)
                text += QByteArray(",'offset':") + offset;
            return text + "}";
        };
        QTest::newRow("127: byte 7F is inside")
            << limited("127", nullptr) << "121.R1"
            << "12" << installation(0x7f) << false << int(UpdateOffer::Download);
        // 0x80 is 128, one above the threshold. The byte has to be read as unsigned: as a signed
        // char it would be -128 and count as inside.
        QTest::newRow("127: byte 80 is outside")
            << limited("127", nullptr) << "121.R1"
            << "12" << installation(0x80) << false << int(UpdateOffer::NotEligible);
        QTest::newRow("1: byte 01 is inside")
            << limited("1", nullptr) << "121.R1"
            << "12" << installation(0x01) << false << int(UpdateOffer::Download);
        // 254 is the highest threshold that still excludes an installation, since only 255 lies
        // above it.
        QTest::newRow("254: byte FF is outside")
            << limited("254", nullptr) << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::NotEligible);
        QTest::newRow("255 sets no limit")
            << limited("255", nullptr) << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::Download);
        // Zero does not mean that nobody gets the update; it switches the limit off. Byte FF in
        // this and the next rows would fail any limit that applied.
        QTest::newRow("0 sets no limit") << limited("0", nullptr) << "121.R1"
                                         << "12" << installation(0xff) << false << int(UpdateOffer::Download);
        QTest::newRow("-1 sets no limit")
            << limited("-1", nullptr) << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::Download);
        QTest::newRow("missing sets no limit")
            << limited(nullptr, nullptr) << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::Download);
        QTest::newRow("text sets no limit")
            << limited("'10'", nullptr) << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::Download);
        QTest::newRow("fraction sets no limit")
            << limited("10.5", nullptr) << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::Download);
        // Byte 5 is 0x11, so 17 against 16 is outside, while byte 0 would be inside. The next row
        // swaps the roles: 16 is inside although byte 0 is 255.
        QTest::newRow("offset 5 compares byte 5")
            << limited("16", "5") << "121.R1"
            << "12" << installation(0x00, 0x11) << false << int(UpdateOffer::NotEligible);
        QTest::newRow("offset 5 ignores byte 0")
            << limited("16", "5") << "121.R1"
            << "12" << installation(0xff, 0x10) << false << int(UpdateOffer::Download);
        // The last index of an id is 15, so 16 falls back to byte 0, where 17 exceeds 16. Byte 5
        // is zero and would have passed.
        QTest::newRow("offset 16 compares byte 0")
            << limited("16", "16") << "121.R1"
            << "12" << installation(0x11, 0x00) << false << int(UpdateOffer::NotEligible);
        QTest::newRow("offset -1 compares byte 0")
            << limited("16", "-1") << "121.R1"
            << "12" << installation(0x11, 0x00) << false << int(UpdateOffer::NotEligible);
        QTest::newRow("skipped rollout downloads")
            << limited("127", nullptr) << "121.R1"
            << "12" << installation(0x80) << true << int(UpdateOffer::Download);
        QTest::newRow("rollout irrelevant when not newer")
            << limited("1", nullptr) << "122.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::NotNewer);

        // Operating-system minimum.
        const auto withMinimum = [](const char* osMin, const char* version) {
            // Unlike the threshold, the minimum belongs inside the platform entry. The parameter
            // named version hides the helper function of that name here.
            return QByteArray("{'linux':{'version':'") + version + "','os-min':'" + osMin
                + "','url':'https://u.test/q.zip'}}";
        };
        QTest::newRow("below minimum") << withMinimum("13", "122.R1") << "121.R1"
                                       << "12" << id00 << false << int(UpdateOffer::OsTooOld);
        QTest::newRow("at minimum") << withMinimum("12", "122.R1") << "121.R1"
                                    << "12" << id00 << false << int(UpdateOffer::Download);
        // QVersionNumber orders a version with fewer segments first when the shared ones are
        // equal, so 14.5 is less than 14.5.0.
        QTest::newRow("14.5 below 14.5.0") << withMinimum("14.5.0", "122.R1") << "121.R1"
                                           << "14.5" << id00 << false << int(UpdateOffer::OsTooOld);
        QTest::newRow("minimum 0.0 sets none") << withMinimum("0.0", "122.R1") << "121.R1"
                                               << "12" << id00 << false << int(UpdateOffer::Download);
        QTest::newRow("empty minimum sets none") << withMinimum("", "122.R1") << "121.R1"
                                                 << "12" << id00 << false << int(UpdateOffer::Download);
        // "n/a" parses to a null version, which would sort below 13; the minimum is skipped
        // instead of blocking the update.
        QTest::newRow("unreadable system version sets none")
            << withMinimum("13", "122.R1") << "121.R1"
            << "n/a" << id00 << false << int(UpdateOffer::Download);
        // The versions are equal, yet the outcome is OsTooOld: the minimum is decided before the
        // result for a version that is not newer.
        QTest::newRow("minimum applies when not newer")
            << withMinimum("13", "121.R1") << "121.R1"
            << "12" << id00 << false << int(UpdateOffer::OsTooOld);
        QTest::newRow("minimum applies with skipped rollout")
            << withMinimum("13", "122.R1") << "121.R1"
            << "12" << id00 << true << int(UpdateOffer::OsTooOld);
        // Both obstacles apply, 255 above threshold 1 and system 12 below 13, and the rollout
        // decides.
        QTest::newRow("outside rollout ends before minimum")
            << QByteArray(
                   "{'threshold':1,'linux':{'version':'122.R1','os-min':'13','url':'https://u.test/q.zip'}}")
            << "121.R1"
            << "12" << installation(0xff) << false << int(UpdateOffer::NotEligible);

        // Image address.
        QTest::newRow("no address") << QByteArray("{'linux':{'version':'122.R1'}}") << "121.R1"
                                    << "12" << id00 << false << int(UpdateOffer::InvalidUrl);
        QTest::newRow("local file address")
            << QByteArray("{'linux':{'version':'122.R1','url':'file:///etc/passwd'}}") << "121.R1"
            << "12" << id00 << false << int(UpdateOffer::InvalidUrl);
        QTest::newRow("plain http address")
            << QByteArray("{'linux':{'version':'122.R1','url':'http://u.test/quvera-122.zip'}}") << "121.R1"
            << "12" << id00 << false << int(UpdateOffer::InvalidUrl);
        // The scheme is accepted but the three slashes leave the host empty, which is enough to
        // refuse the address.
        QTest::newRow("address without host")
            << QByteArray("{'linux':{'version':'122.R1','url':'https:///q.zip'}}") << "121.R1"
            << "12" << id00 << false << int(UpdateOffer::InvalidUrl);
    }

    void rules()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(QString, running);
        QFETCH(QString, osVersion);
        QFETCH(QUuid, installationId);
        QFETCH(bool, skipThreshold);
        QFETCH(int, expected);
        // The platform name is fixed, so the rows give the same outcomes on whatever system the
        // test runs.
        const UpdateOffer offer = UpdateOffer::evaluate(json(descriptor), QStringLiteral("linux"),
            QVersionNumber::fromString(osVersion), version(running), installationId, skipThreshold);
        QCOMPARE(int(offer.outcome), expected);
    }

    void downloadCarriesTheAddress()
    {
        const UpdateOffer offer = UpdateOffer::evaluate(
            json("{'linux':{'version':'122.R1','url':'https://u.test/images/quvera 122.zip?x=1'}}"),
            QStringLiteral("linux"), QVersionNumber(12), version("121.R1"), installation(0), false);
        // QCOMPARE leaves the function when it fails, so the fields below are only examined on an
        // offer that is a download.
        QCOMPARE(int(offer.outcome), int(UpdateOffer::Download));
        QCOMPARE(offer.url.host(), QStringLiteral("u.test"));
        // The space in the name survives, and the query is not part of the file name.
        QCOMPARE(offer.url.fileName(), QStringLiteral("quvera 122.zip"));
        QCOMPARE(offer.version, QStringLiteral("122.R1"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUpdateOffer)
#include "tst_updateoffer.moc"
