// The desktop's entry of the client as the build's install step lays it down: a launcher entry
// that starts the program with the link it is given, declares the link schemes the client dials
// (and its own), and names an icon that the install step puts into the desktop's icon theme.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString buildDir = QStringLiteral(QV_BUILD_DIR);

// The keys of the entry's one group.
QHash<QString, QString> entryKeys(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]"_s;
        else if (inEntry && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;

private Q_SLOTS:
    // What the install step of the program's folder lays down, into a folder of the test's own.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(u"cmake"_s,
            { u"-DCMAKE_INSTALL_PREFIX="_s + m_prefix.path(), u"-P"_s,
                buildDir + u"/desktop-app/cmake_install.cmake"_s });
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void entry()
    {
        const QString path = m_prefix.filePath(u"share/applications/quveraClient.desktop"_s);
        const QHash<QString, QString> keys = entryKeys(path);
        QCOMPARE(keys.value(u"Type"_s), u"Application"_s);
        QCOMPARE(keys.value(u"Exec"_s), u"quveraClient %u"_s);
        QVERIFY(QFile::exists(m_prefix.filePath(u"bin/quveraClient"_s)));
        QStringList schemes = keys.value(u"MimeType"_s).split(u';', Qt::SkipEmptyParts);
        schemes.sort();
        QCOMPARE(schemes,
            (QStringList { u"x-scheme-handler/callto"_s, u"x-scheme-handler/quvera"_s,
                u"x-scheme-handler/sip"_s, u"x-scheme-handler/tel"_s }));
        // The desktop's own check of the entry, where it is installed.
        const QString validate = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
        if (!validate.isEmpty()) {
            QProcess check;
            check.setProcessChannelMode(QProcess::MergedChannels);
            check.start(validate, { path });
            QVERIFY(check.waitForFinished(30000));
            QVERIFY2(check.exitCode() == 0, check.readAll().constData());
        }
    }

    // The icon the entry names is in the icon theme, a picture of the size its folder says.
    void icon()
    {
        const QString name
            = entryKeys(m_prefix.filePath(u"share/applications/quveraClient.desktop"_s)).value(u"Icon"_s);
        QCOMPARE(name, u"quveraClient"_s);
        const QImage image(m_prefix.filePath(u"share/icons/hicolor/256x256/apps/"_s + name + u".png"_s));
        QCOMPARE(image.size(), QSize(256, 256));
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
