#include "util/file/BoxBlur.h"
#include "util/file/FileUtil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using util::FileUtil;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// A photo-like image: smooth gradients with a little structure, so that JPEG sizes are realistic.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor(20, 80, 160));
    g.setColorAt(1, QColor(240, 200, 90));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, qMax(1, width / 200)));
    for (int i = 0; i < 20; ++i)
        p.drawEllipse(QPoint(width * i / 20, height / 2), width / 10, height / 8);
    return image;
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (rng.generate() & 0xFFFFFF);
    }
    return image;
}

QByteArray encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QSize imageSize(const QByteArray& bytes)
{
    return QImage::fromData(bytes).size();
}

} // namespace

class TestFileUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sanitizeFileName_data();
    void sanitizeFileName();
    void uniqueFileName();
    void toLocalPath_data();
    void toLocalPath();
    void urlsOfChosenFiles_data();
    void urlsOfChosenFiles();
    void fileSize();
    void openWhitelist_data();
    void openWhitelist();

    void whatsappRules_data();
    void whatsappRules();
    void whatsappRefusesWhatIsNoFile();

    void pdfIsSentAsItIs_data();
    void pdfIsSentAsItIs();
    void largePhotoIsReencoded();
    void jpegWithoutSuffixGetsOne();
    void pngKeptUpTo2MiB_data();
    void pngKeptUpTo2MiB();
    void animationKeepsItsBytes();
    void unrecognisedHeicBecomesJpeg();
    void smallImageHasNoPreview();
    void tinyImageSentUnchanged();
    void unreadableFile();
    void pastedImage();
    void rawBytes();
    void compressionNeedsAQuality();

    void thumbnails_data();
    void thumbnails();
    void thumbnailOfBadInput();

    void boxBlur();

private:
    QString write(const QString& name, const QByteArray& bytes, qint64 size = -1);

    QTemporaryDir m_dir;
};

void TestFileUtil::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestFileUtil::write(const QString& name, const QByteArray& bytes, qint64 size)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    if (size >= 0)
        file.resize(size); // sparse: only the head is read
    return path;
}

void TestFileUtil::sanitizeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("device") << u"CON"_s << u"_CON"_s;
    QTest::newRow("device with suffix") << u"COM1.txt"_s << u"_COM1.txt"_s;
    QTest::newRow("device with two suffixes") << u"LPT1.tar.gz"_s << u"_LPT1.tar.gz"_s;
    QTest::newRow("lower-case device") << u"con.txt"_s << u"con.txt"_s;
    QTest::newRow("longer name") << u"COM10.txt"_s << u"COM10.txt"_s;
    QTest::newRow("device prefix") << u"CONFIG.SYS"_s << u"CONFIG.SYS"_s;
    QTest::newRow("blank before device") << u" CON.txt"_s << u"CON.txt"_s;
    QTest::newRow("forbidden characters") << u"a:b?c.txt"_s << u"a_b_c.txt"_s;
    QTest::newRow("path separators") << u"a/b\\c"_s << u"a_b_c"_s;
    QTest::newRow("all forbidden") << u"<>:\"/\\|?*"_s << u"_________"_s;
    QTest::newRow("dot run") << u"file..txt"_s << u"filetxt"_s;
    QTest::newRow("trailing dots") << u"dots..."_s << u"dots_"_s;
    QTest::newRow("trailing dot") << u"name."_s << u"name._"_s;
    QTest::newRow("two dots") << u".."_s << u"_"_s;
    QTest::newRow("parent path") << u"../../etc/passwd"_s << u"__etc_passwd"_s;
    QTest::newRow("outer blanks") << u"  a b.txt \t"_s << u"a b.txt"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestFileUtil::sanitizeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(FileUtil::sanitizeFileName(name), expected);
}

void TestFileUtil::uniqueFileName()
{
    QTemporaryDir dir;
    const auto touch = [&dir](const QString& name) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    touch(u"report.pdf"_s);
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u"report.pdf"_s)), dir.filePath(u"report (1).pdf"_s));
    touch(u"report (1).pdf"_s);
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u"report.pdf"_s)), dir.filePath(u"report (2).pdf"_s));
    touch(u"archive.tar.gz"_s);
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u"archive.tar.gz"_s)),
        dir.filePath(u"archive (1).tar.gz"_s));
    touch(u"README"_s);
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u"README"_s)), dir.filePath(u"README (1)"_s));
    touch(u".profile"_s);
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u".profile"_s)), dir.filePath(u" (1).profile"_s));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u"folder"_s)), dir.filePath(u"folder (1)"_s));
    QCOMPARE(FileUtil::getUniqueFileName(dir.filePath(u"missing.txt"_s)), dir.filePath(u"missing.txt"_s));
}

void TestFileUtil::toLocalPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file URL with escaped blank") << u"file:///tmp/my%20file.txt"_s << u"/tmp/my file.txt"_s;
    QTest::newRow("upper-case scheme") << u"FILE:///tmp/a.txt"_s << u"FILE:///tmp/a.txt"_s;
    QTest::newRow("plain path") << u"/tmp/a b.txt"_s << u"/tmp/a b.txt"_s;
    QTest::newRow("other scheme") << u"https://example.com/a%20b"_s << u"https://example.com/a%20b"_s;
}

void TestFileUtil::toLocalPath()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FileUtil::toLocalPath(text), expected);
    QCOMPARE(FileUtil::toLocalPath(QUrl(u"https://example.com/a b"_s)), u"https://example.com/a b"_s);
    QCOMPARE(FileUtil::toLocalPath(QUrl::fromLocalFile(u"/tmp/x y"_s)), u"/tmp/x y"_s);
}

// A file dialog's choice reaches the C++ side as one value: as the dialog's own list of URLs, or
// as a script's list; only URLs count.
void TestFileUtil::urlsOfChosenFiles_data()
{
    const QUrl a = QUrl::fromLocalFile(u"/tmp/a b.pdf"_s);
    const QUrl b = QUrl::fromLocalFile(u"/tmp/c#d.png"_s);
    QTest::addColumn<QVariant>("files");
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("dialog's list") << QVariant::fromValue(QList<QUrl> { a, b }) << QList<QUrl> { a, b };
    QTest::newRow("script's list of URLs") << QVariant(QVariantList { a, b }) << QList<QUrl> { a, b };
    QTest::newRow("URL strings") << QVariant(QStringList { a.toString(), b.toString() })
                                 << QList<QUrl> { a, b };
    QTest::newRow("empty entries left out")
        << QVariant(QVariantList { QUrl(), a, QString(), QVariant() }) << QList<QUrl> { a };
    QTest::newRow("other entries left out") << QVariant(QVariantList { 7, a, true }) << QList<QUrl> { a };
    QTest::newRow("nothing chosen") << QVariant::fromValue(QList<QUrl> {}) << QList<QUrl> {};
    QTest::newRow("no value") << QVariant() << QList<QUrl> {};
    QTest::newRow("a single URL is no list") << QVariant(a) << QList<QUrl> {};
}

void TestFileUtil::urlsOfChosenFiles()
{
    QFETCH(QVariant, files);
    QFETCH(QList<QUrl>, urls);
    QCOMPARE(FileUtil::urlsOf(files), urls);
}

void TestFileUtil::fileSize()
{
    QCOMPARE(FileUtil::getFileSize(write(u"size.bin"_s, "12345")), 5);
    QCOMPARE(FileUtil::getFileSize(m_dir.filePath(u"missing"_s)), -1);
}

void TestFileUtil::openWhitelist_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("open");
    QTest::newRow("pdf") << u"pdf"_s << true;
    QTest::newRow("docx") << u"docx"_s << true;
    QTest::newRow("ACCDB") << u"ACCDB"_s << true;
    QTest::newRow("wav") << u"wav"_s << true;
    QTest::newRow("PDF") << u"PDF"_s << false;
    QTest::newRow("accdb") << u"accdb"_s << false;
    QTest::newRow("exe") << u"exe"_s << false;
    QTest::newRow("sh") << u"sh"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestFileUtil::openWhitelist()
{
    QFETCH(QString, suffix);
    QFETCH(bool, open);
    QCOMPARE(FileUtil::suffixIsOnOpenWhitelist(suffix), open);
}

void TestFileUtil::whatsappRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("reason");

    const QByteArray jpeg = encode(photo(64, 48), "jpg");
    const QByteArray png = encode(photo(64, 48), "png");
    const QByteArray webp = QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16);
    const QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    const QByteArray mp4 = QByteArray("\x00\x00\x00\x18"
                                      "ftypmp42\x00\x00\x00\x00mp42isom",
        24);
    const QByteArray threeGp = QByteArray("\x00\x00\x00\x14"
                                          "ftyp3gp4\x00\x00\x00\x00"
                                          "3gp4",
        20);
    const QByteArray amr = "#!AMR\n";
    const QByteArray opus = QByteArray("OggS\x00\x02", 6) + QByteArray(22, '\0') + "OpusHead\x01\x01";
    const QByteArray ole = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0');
    const QByteArray zip = QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + QByteArray(20, '\0');
    const QByteArray binary = QByteArray("\x00\x01\x02\x03\xFE\xFF\x00\x9C\x11", 9) + QByteArray(100, '\x7F');

    QTest::newRow("jpeg at the limit") << u"a.jpg"_s << jpeg << 5242880LL << true << QString();
    QTest::newRow("jpeg too large") << u"b.jpg"_s << jpeg << 6000000LL << false
                                    << u"a WhatsApp image may have at most 5 MB, this one has 5.7 MB"_s;
    QTest::newRow("sticker too large")
        << u"c.webp"_s << webp << 600000LL << false
        << u"a WhatsApp sticker may have at most 500 kB, this one has 585.9 kB"_s;
    QTest::newRow("sticker") << u"d.webp"_s << webp << 400000LL << true << QString();
    QTest::newRow("pdf") << u"e.pdf"_s << pdf << 90 * MiB << true << QString();
    QTest::newRow("video too large") << u"f.mp4"_s << mp4 << 20 * MiB << false
                                     << u"a WhatsApp video may have at most 16 MB, this one has 20.0 MB"_s;
    QTest::newRow("gif") << u"g.gif"_s << QByteArray("GIF89a\x01\x00\x01\x00", 10) << -1LL << false
                         << u"unsupported media type for WhatsApp (image/gif)"_s;
    QTest::newRow("unknown content") << u"h.mp3"_s << binary << -1LL << false
                                     << u"unsupported media type for WhatsApp (application/octet-stream)"_s;
    QTest::newRow("plain text") << u"i.dat"_s << QByteArray("just some words\n") << -1LL << true << QString();
    QTest::newRow("png named txt") << u"j.txt"_s << png << 6 * MiB << false
                                   << u"a WhatsApp image may have at most 5 MB, this one has 6.0 MB"_s;
    // The names this platform's MIME database gives these formats are accepted.
    QTest::newRow("amr") << u"k.amr"_s << amr << 1000LL << true << QString();
    QTest::newRow("ogg opus") << u"l.opus"_s << opus << 1000LL << true << QString();
    QTest::newRow("3gp") << u"m.3gp"_s << threeGp << 17 * MiB << false
                         << u"a WhatsApp video may have at most 16 MB, this one has 17.0 MB"_s;
    QTest::newRow("legacy word") << u"n.doc"_s << ole << -1LL << true << QString();
    QTest::newRow("legacy excel") << u"n.xls"_s << ole << -1LL << true << QString();
    QTest::newRow("legacy powerpoint") << u"n.ppt"_s << ole << -1LL << true << QString();
    QTest::newRow("other compound file")
        << u"n.msi"_s << ole << -1LL << false << u"unsupported media type for WhatsApp (application/x-msi)"_s;
    QTest::newRow("word") << u"o.docx"_s << zip << -1LL << true << QString();
    QTest::newRow("spreadsheet") << u"o.xlsx"_s << zip << 101 * MiB << false
                                 << u"a WhatsApp document may have at most 100 MB, this one has 101.0 MB"_s;
    QTest::newRow("plain zip") << u"p.zip"_s << zip << -1LL << false
                               << u"unsupported media type for WhatsApp (application/zip)"_s;
    QTest::newRow("image named docx") << u"q.docx"_s << png << -1LL << true << QString();
    // Each kind's limit and one byte over it, told apart to the byte.
    QTest::newRow("audio at the limit") << u"r.amr"_s << amr << 16 * MiB << true << QString();
    QTest::newRow("audio a byte over")
        << u"r.amr"_s << amr << 16 * MiB + 1 << false
        << u"a WhatsApp audio file may have at most 16 MB (16,777,216 bytes), this one has 16,777,217 bytes"_s;
    QTest::newRow("document at the limit") << u"s.pdf"_s << pdf << 100 * MiB << true << QString();
    QTest::newRow("document a byte over")
        << u"s.pdf"_s << pdf << 100 * MiB + 1 << false
        << u"a WhatsApp document may have at most 100 MB (104,857,600 bytes), this one has 104,857,601 bytes"_s;
    QTest::newRow("image a byte over")
        << u"t.jpg"_s << jpeg << 5 * MiB + 1 << false
        << u"a WhatsApp image may have at most 5 MB (5,242,880 bytes), this one has 5,242,881 bytes"_s;
    QTest::newRow("video at the limit") << u"u.mp4"_s << mp4 << 16 * MiB << true << QString();
    QTest::newRow("video a byte over")
        << u"u.mp4"_s << mp4 << 16 * MiB + 1 << false
        << u"a WhatsApp video may have at most 16 MB (16,777,216 bytes), this one has 16,777,217 bytes"_s;
    QTest::newRow("sticker at the limit") << u"v.webp"_s << webp << 512000LL << true << QString();
    QTest::newRow("sticker a byte over")
        << u"v.webp"_s << webp << 512001LL << false
        << u"a WhatsApp sticker may have at most 500 kB (512,000 bytes), this one has 512,001 bytes"_s;
}

void TestFileUtil::whatsappRules()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(bool, allowed);
    QFETCH(QString, reason);
    // Sizes are written in the user's language.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    const auto [ok, why] = FileUtil::isWhatsappFileAllowed(write(name, head, size));
    QCOMPARE(why, reason);
    QCOMPARE(ok, allowed);
}

void TestFileUtil::whatsappRefusesWhatIsNoFile()
{
    const QString reason = u"file does not exist or is not a regular file"_s;
    QCOMPARE(FileUtil::isWhatsappFileAllowed(m_dir.path()), qMakePair(false, reason));
    QCOMPARE(FileUtil::isWhatsappFileAllowed(m_dir.filePath(u"missing.jpg"_s)), qMakePair(false, reason));
    const QString target = write(u"linked.jpg"_s, encode(photo(32, 32), "jpg"));
    const QString link = m_dir.filePath(u"link"_s);
    QVERIFY(QFile::link(target, link));
    QCOMPARE(FileUtil::isWhatsappFileAllowed(link), qMakePair(true, QString()));
    QVERIFY(QFile::link(m_dir.filePath(u"nowhere"_s), m_dir.filePath(u"dangling"_s)));
    QCOMPARE(FileUtil::isWhatsappFileAllowed(m_dir.filePath(u"dangling"_s)), qMakePair(false, reason));
}

void TestFileUtil::pdfIsSentAsItIs_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pdf") << u"report.pdf"_s;
    QTest::newRow("upper-case suffix") << u"report.PDF"_s;
}

void TestFileUtil::pdfIsSentAsItIs()
{
    QFETCH(QString, name);
    const QString path = write(name, "%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n");
    const util::FileTransferInfo info
        = FileUtil::prepareFileForTransfer(path, u"users/user-7"_s, QString(), false);
    QCOMPARE(info.localFilePath, path);
    QCOMPARE(info.targetName, u"users/user-7"_s);
    QCOMPARE(info.sanitizedFileName, name);
    QCOMPARE(info.fileSize, QFileInfo(path).size());
    QVERIFY(info.previewImage.isEmpty());
    QVERIFY(info.fullPreviewImage.isEmpty());
    QVERIFY(info.scaledAndCompressedImage.isEmpty());
    QVERIFY(!info.id.isNull());
    QVERIFY(!info.selected);
}

void TestFileUtil::largePhotoIsReencoded()
{
    const QString path = write(u"holiday.jpeg"_s, encode(photo(4000, 3000), "jpg", 95));
    const util::FileTransferInfo info = FileUtil::prepareFileForTransfer(path, u"t"_s, QString(), false);
    QCOMPARE(imageSize(info.fullPreviewImage), QSize(2048, 1536));
    QCOMPARE(imageSize(info.scaledAndCompressedImage), QSize(2048, 1536));
    QVERIFY(!info.previewImage.isEmpty());
    QVERIFY(info.previewImage.size() <= 25600);
    QVERIFY(imageSize(info.previewImage).width() <= 1024);
    QCOMPARE(info.fileSize, info.scaledAndCompressedImage.size());
    QCOMPARE(info.sanitizedFileName, u"holiday.jpg"_s);
    QCOMPARE(info.localFilePath, path);
}

void TestFileUtil::jpegWithoutSuffixGetsOne()
{
    const QString path = write(u"IMG_0042"_s, encode(photo(300, 200), "jpg", 100));
    const util::FileTransferInfo info = FileUtil::prepareFileForTransfer(path, u"t"_s, QString(), false);
    QCOMPARE(info.sanitizedFileName, u"IMG_0042.jpg"_s);
    QVERIFY(!info.scaledAndCompressedImage.isEmpty());
    // A display name decides the name.
    const util::FileTransferInfo named = FileUtil::prepareFileForTransfer(path, u"t"_s, u"a:b.jpeg"_s, false);
    QCOMPARE(named.sanitizedFileName, u"a_b.jpg"_s);
}

void TestFileUtil::pngKeptUpTo2MiB_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("name");
    QTest::newRow("1.5 MiB") << 700 << true << u"Screenshot.png"_s;
    QTest::newRow("3 MiB") << 1000 << false << u"Screenshot.jpg"_s;
}

void TestFileUtil::pngKeptUpTo2MiB()
{
    QFETCH(int, edge);
    QFETCH(bool, kept);
    QFETCH(QString, name);
    const QString path = write(u"Screenshot.PNG"_s, encode(noise(edge, edge), "png"));
    const qint64 size = QFileInfo(path).size();
    QVERIFY(kept ? size <= 2 * MiB : size > 2 * MiB);
    const util::FileTransferInfo info = FileUtil::prepareFileForTransfer(path, u"t"_s, QString(), false);
    QCOMPARE(info.sanitizedFileName, name);
    QCOMPARE(info.scaledAndCompressedImage.isEmpty(), kept);
    QCOMPARE(info.fileSize, kept ? size : qint64(info.scaledAndCompressedImage.size()));
}

void TestFileUtil::animationKeepsItsBytes()
{
    // Two frames of a 1x1 GIF.
    const QByteArray frame(
        "\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 23);
    const QByteArray gif
        = QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00", 19) + frame + frame + ";";
    const QString path = write(u"anim.gif"_s, gif);
    QCOMPARE(QImageReader(path).imageCount(), 2);
    QTest::ignoreMessage(QtWarningMsg, "Failed to compress image within the target size of 25600 bytes");
    QTest::ignoreMessage(
        QtWarningMsg, "Unable to create preview image smaller than 25 kb, continue without preview.");
    const util::FileTransferInfo info = FileUtil::prepareFileForTransfer(path, u"t"_s, QString(), false);
    QCOMPARE(info.sanitizedFileName, u"anim.gif"_s);
    QCOMPARE(info.fileSize, gif.size());
    QVERIFY(info.scaledAndCompressedImage.isEmpty());
    QVERIFY(!info.fullPreviewImage.isEmpty());
}

void TestFileUtil::unrecognisedHeicBecomesJpeg()
{
    // A HEIC name over content that the MIME database knows is treated as that content.
    const QString png = write(u"IMG_1.heic"_s, encode(photo(200, 150), "png"));
    const util::FileTransferInfo kept = FileUtil::prepareFileForTransfer(png, u"t"_s, QString(), false);
    QCOMPARE(kept.sanitizedFileName, u"IMG_1.png"_s);
    QVERIFY(kept.scaledAndCompressedImage.isEmpty());

    // Forced, the same small PNG is re-encoded whatever its size.
    util::FileTransferInfo forced;
    forced.localFilePath = png;
    forced.sanitizedFileName = u"IMG_1.heic"_s;
    forced.fileSize = QFileInfo(png).size();
    FileUtil::processImage(QImage(png), forced, true, false);
    QCOMPARE(forced.sanitizedFileName, u"IMG_1.jpg"_s);
    QCOMPARE(imageSize(forced.scaledAndCompressedImage), QSize(200, 150));
    QCOMPARE(forced.fileSize, forced.scaledAndCompressedImage.size());

    // Kept as the original, nothing is re-encoded.
    util::FileTransferInfo original = forced;
    original.scaledAndCompressedImage.clear();
    original.sanitizedFileName = u"IMG_1.heic"_s;
    FileUtil::processImage(QImage(png), original, true, true);
    QCOMPARE(original.sanitizedFileName, u"IMG_1.heic"_s);
    QVERIFY(original.scaledAndCompressedImage.isEmpty());
}

void TestFileUtil::smallImageHasNoPreview()
{
    QTest::ignoreMessage(QtWarningMsg, "Failed to compress image within the target size of 25600 bytes");
    QTest::ignoreMessage(
        QtWarningMsg, "Unable to create preview image smaller than 25 kb, continue without preview.");
    const util::FileTransferInfo info
        = FileUtil::prepareImageForTransfer(photo(80, 60), u"t"_s, u"small.jpg"_s);
    QVERIFY(info.previewImage.isEmpty());
    QCOMPARE(imageSize(info.fullPreviewImage), QSize(80, 60));
}

void TestFileUtil::tinyImageSentUnchanged()
{
    QTest::ignoreMessage(QtWarningMsg, "Failed to compress image within the target size of 25600 bytes");
    QTest::ignoreMessage(
        QtWarningMsg, "Unable to create preview image smaller than 25 kb, continue without preview.");
    const QString path = write(u"dot.bmp"_s, encode(photo(2, 2), "bmp"));
    const util::FileTransferInfo info = FileUtil::prepareFileForTransfer(path, u"t"_s, QString(), false);
    QCOMPARE(info.sanitizedFileName, u"dot.bmp"_s);
    QCOMPARE(info.fileSize, QFileInfo(path).size());
    QVERIFY(info.scaledAndCompressedImage.isEmpty());
}

void TestFileUtil::unreadableFile()
{
    const util::FileTransferInfo info
        = FileUtil::prepareFileForTransfer(m_dir.filePath(u"gone.jpg"_s), u"t"_s, QString(), false);
    QCOMPARE(info.fileSize, -1);
    QCOMPARE(info.sanitizedFileName, u"gone.jpg"_s);
    QVERIFY(info.previewImage.isEmpty());
}

void TestFileUtil::pastedImage()
{
    const util::FileTransferInfo info
        = FileUtil::prepareImageForTransfer(photo(800, 600), u"t"_s, u"pasted.jpg"_s);
    QCOMPARE(info.sanitizedFileName, u"pasted.jpg"_s);
    QVERIFY(info.localFilePath.isEmpty());
    QVERIFY(!info.scaledAndCompressedImage.isEmpty());
    QCOMPARE(info.fileSize, info.scaledAndCompressedImage.size());
    QVERIFY(!info.previewImage.isEmpty());
    // A pasted PNG name follows the JPEG content.
    QCOMPARE(FileUtil::prepareImageForTransfer(photo(800, 600), u"t"_s, u"clip.png"_s).sanitizedFileName,
        u"clip.jpg"_s);
}

void TestFileUtil::rawBytes()
{
    const QString local = m_dir.filePath(u"raw.bin"_s);
    const util::FileTransferInfo data
        = FileUtil::prepareRawBytesForTransfer("not an image", u"t"_s, u"notes.txt"_s, local);
    QCOMPARE(data.localFilePath, local);
    QCOMPARE(data.fileSize, 12);
    QFile file(local);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not an image"));

    const util::FileTransferInfo image = FileUtil::prepareRawBytesForTransfer(
        encode(photo(400, 300), "png"), u"t"_s, u"shot.png"_s, m_dir.filePath(u"unused"_s));
    QVERIFY(image.localFilePath.isEmpty());
    QVERIFY(!QFile::exists(m_dir.filePath(u"unused"_s)));
    QCOMPARE(image.sanitizedFileName, u"shot.jpg"_s);
    QVERIFY(!image.scaledAndCompressedImage.isEmpty());
}

void TestFileUtil::compressionNeedsAQuality()
{
    QTest::ignoreMessage(QtWarningMsg, "Failed to compress image within the target size of 1000 bytes");
    QVERIFY(FileUtil::compressUntilTargetSizeReached(photo(500, 500), 500, 1000, 0, 5).isEmpty());
    const QByteArray avatar = FileUtil::compressUntilTargetSizeReached(photo(3000, 2000), 4000, 50000, 90, 5);
    QVERIFY(!avatar.isEmpty());
    QVERIFY(avatar.size() <= 50000);
    QVERIFY(imageSize(avatar).width() <= 1024);
}

void TestFileUtil::thumbnails_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << photo(100, 50) << QSize(100, 50);
    QTest::newRow("scaled") << photo(1000, 500) << QSize(128, 64);
    QTest::newRow("noise") << noise(128, 128) << QSize(128, 128);
}

void TestFileUtil::thumbnails()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    const QByteArray thumbnail = FileUtil::prepareThumbnailForTransfer(image);
    QVERIFY(thumbnail.size() <= 1024);
    if (!thumbnail.isEmpty())
        QCOMPARE(imageSize(thumbnail), size);
    else
        QVERIFY(image.width() == 128); // only noise may fail even blurred
    QCOMPARE(FileUtil::prepareThumbnailForTransfer(encode(image, "png")), thumbnail);
}

void TestFileUtil::thumbnailOfBadInput()
{
    QTest::ignoreMessage(QtWarningMsg, "Cannot create thumbnail");
    QVERIFY(FileUtil::prepareThumbnailForTransfer(QImage()).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Cannot create thumbnail: input QByteArray is empty");
    QVERIFY(FileUtil::prepareThumbnailForTransfer(QByteArray()).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Failed to decode image bytes: \".+\"$"_s));
    QVERIFY(FileUtil::prepareThumbnailForTransfer(QByteArray("garbage")).isEmpty());
}

void TestFileUtil::boxBlur()
{
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, qRgba(10, 20, 30, 200));
    QCOMPARE(util::applyBoxBlur(one, 1).pixel(0, 0), qRgba(10, 20, 30, 200));

    QImage row(3, 1, QImage::Format_ARGB32);
    row.setPixel(0, 0, qRgb(0, 7, 7));
    row.setPixel(1, 0, qRgb(0, 7, 7));
    row.setPixel(2, 0, qRgb(255, 7, 7));
    const QImage blurred = util::applyBoxBlur(row, 1);
    QCOMPARE(blurred.format(), QImage::Format_ARGB32);
    QCOMPARE(QList<int>({ qRed(blurred.pixel(0, 0)), qRed(blurred.pixel(1, 0)), qRed(blurred.pixel(2, 0)) }),
        QList<int>({ 0, 85, 170 }));
    QCOMPARE(qGreen(blurred.pixel(1, 0)), 7);
    QCOMPARE(qAlpha(blurred.pixel(1, 0)), 255);

    // The vertical pass works on columns.
    const QImage column = util::applyBoxBlur(row.transformed(QTransform().rotate(90)), 1);
    QCOMPARE(column.size(), QSize(1, 3));
    QCOMPARE(qRed(column.pixel(0, 1)), 85);

    const QImage rgb = photo(4, 4).convertToFormat(QImage::Format_RGB888);
    const QImage unchanged = util::applyBoxBlur(rgb, 0);
    QCOMPARE(unchanged.format(), QImage::Format_RGB888);
    QCOMPARE(unchanged, rgb);
    QVERIFY(util::applyBoxBlur(QImage(), 2).isNull());
}

QTEST_MAIN(TestFileUtil)
#include "tst_fileutil.moc"
