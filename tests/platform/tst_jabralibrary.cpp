// The run-time look-up of the Jabra headset library against the tests' stand-in of it: the
// functions found by name and called with the integration's arguments, the callbacks coming from
// the library's own threads, and no library (or one that lacks a function) meaning no SDK.
#include "platform/jabra/JabraLibrary.h"
#include "support/jabra/JabraStandIn.h"

#include <QMutex>
#include <QRegularExpression>
#include <QTest>

#include <thread>

using jabra::JabraLibrary;
using jabra::JabraSdk;
using namespace Qt::StringLiterals;

namespace {

// What the callbacks were told, and whether each came on a thread other than the test's.
struct Heard
{
    QMutex mutex;
    QStringList events;
    bool allOffMainThread = true;
    std::thread::id mainThread = std::this_thread::get_id();

    void add(const QString& event)
    {
        const QMutexLocker lock(&mutex);
        events << event;
        allOffMainThread = allOffMainThread && std::this_thread::get_id() != mainThread;
    }

    QStringList take()
    {
        const QMutexLocker lock(&mutex);
        return std::exchange(events, {});
    }

    JabraSdk::Callbacks callbacks()
    {
        JabraSdk::Callbacks c;
        c.firstScanDone = [this] { add(u"scan done"_s); };
        c.deviceAttached = [this](uint16_t id, const QString& name, bool dongle) {
            add(u"attached %1 '%2'%3"_s.arg(id).arg(name, dongle ? u" dongle"_s : QString()));
        };
        c.deviceRemoved = [this](uint16_t id) { add(u"removed %1"_s.arg(id)); };
        c.buttonInput = [this](uint16_t id, unsigned button, bool value) {
            add(u"button %1 %2 %3"_s.arg(id).arg(button).arg(value));
        };
        return c;
    }
};

} // namespace

class TestJabraLibrary : public QObject
{
    Q_OBJECT

    JabraStandIn m_standIn;

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_standIn.isLoaded(), qPrintable(JabraStandIn::fileName())); }

    void init() { m_standIn.reset(); }

    // The file that QV_JABRA_LIBRARY names comes first; without it the library's usual names.
    void fileNames()
    {
        QCOMPARE(JabraLibrary::defaultFileNames(), QStringList { JabraStandIn::fileName() });
        const QByteArray kept = qgetenv("QV_JABRA_LIBRARY");
        qunsetenv("QV_JABRA_LIBRARY");
        const QStringList usual = JabraLibrary::defaultFileNames();
        qputenv("QV_JABRA_LIBRARY", kept);
        QVERIFY(usual.contains(u"libjabra.so"_s));
    }

    // The functions as the integration calls them, and what the library reports back from its
    // threads: the devices present when it starts, then the scan's end; names read as Latin-1.
    void callsAndCallbacks()
    {
        m_standIn.setPresent(3, "Evolve2 65");
        m_standIn.setPresent(9, "Link 380", true);
        m_standIn.setPresent(4, nullptr);
        std::unique_ptr<JabraSdk> sdk = JabraLibrary::load();
        QVERIFY(sdk);
        Heard heard;
        sdk->setAppId("app-id");
        QVERIFY(sdk->initialize(heard.callbacks()));
        QCOMPARE(heard.take(),
            (QStringList { u"attached 3 'Evolve2 65'"_s, u"attached 9 'Link 380' dongle"_s,
                u"attached 4 ''"_s, u"scan done"_s }));

        m_standIn.setMuteSupported(3, false);
        QVERIFY(sdk->isRingerSupported(3) && sdk->isHoldSupported(3) && sdk->isOffHookSupported(3));
        QVERIFY(!sdk->isMuteSupported(3));
        QVERIFY(sdk->isMuteSupported(9));
        sdk->setHidWorkingState(3, 2);
        sdk->setRinger(3, true);
        sdk->setHold(3, false);
        sdk->setOffHook(9, true);
        sdk->setMute(9, false);
        QCOMPARE(m_standIn.takeCalls(),
            (QStringList { u"app id app-id"_s, u"initialize"_s, u"working state 3 2"_s, u"ringer 3 on"_s,
                u"hold 3 off"_s, u"offhook 9 on"_s, u"mute 9 off"_s }));

        m_standIn.attach(5, "Speak\xE9 750");
        m_standIn.button(5, 1, true);
        m_standIn.remove(5);
        QCOMPARE(heard.take(),
            (QStringList { u"attached 5 'Speak\u00e9 750'"_s, u"button 5 1 1"_s, u"removed 5"_s }));
        QVERIFY(heard.allOffMainThread);
    }

    // A library that refuses to start: false, and no callback is kept from it.
    void refusedInitialisation()
    {
        m_standIn.reset(false);
        m_standIn.setPresent(3, "Evolve2 65");
        std::unique_ptr<JabraSdk> sdk = JabraLibrary::load();
        QVERIFY(sdk);
        Heard heard;
        QVERIFY(!sdk->initialize(heard.callbacks()));
        QVERIFY(heard.take().isEmpty());
        QCOMPARE(m_standIn.takeCalls(), QStringList { u"initialize"_s });
    }

    // Once the instance is gone the library's callbacks reach nothing; the instance that
    // initialised the library last is the one that hears it.
    void callbacksEndWithTheInstance()
    {
        Heard first;
        Heard second;
        std::unique_ptr<JabraSdk> one = JabraLibrary::load();
        std::unique_ptr<JabraSdk> other = JabraLibrary::load();
        QVERIFY(one && other);
        QVERIFY(one->initialize(first.callbacks()));
        QVERIFY(other->initialize(second.callbacks()));
        // Each heard the end of its own first scan.
        QCOMPARE(first.take(), QStringList { u"scan done"_s });
        QCOMPARE(second.take(), QStringList { u"scan done"_s });
        m_standIn.button(2, 3, false);
        QVERIFY(first.take().isEmpty());
        QCOMPARE(second.take(), QStringList { u"button 2 3 0"_s });
        one.reset(); // not the one that hears: changes nothing
        m_standIn.remove(2);
        QCOMPARE(second.take(), QStringList { u"removed 2"_s });
        other.reset();
        m_standIn.button(2, 1, true);
        m_standIn.firstScanDone();
        QVERIFY(second.take().isEmpty());
    }

    // No usable library: no SDK, and one line in the log that says why.
    void noLibrary_data()
    {
        QTest::addColumn<QStringList>("fileNames");
        QTest::addColumn<QString>("why");
        QTest::newRow("no such file") << QStringList { u"/nonexistent/libjabra.so"_s } << u"libjabra.so"_s;
        QTest::newRow("a function missing")
            << QStringList { QStringLiteral(QV_JABRA_INCOMPLETE) } << u"lacks Jabra_SetMute"_s;
        QTest::newRow("no name at all") << QStringList() << QString();
    }

    void noLibrary()
    {
        QFETCH(QStringList, fileNames);
        QFETCH(QString, why);
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression(u"^No Jabra headset library on this computer, no Jabra headsets:.*"_s
                + QRegularExpression::escape(why)));
        QVERIFY(!JabraLibrary::load(fileNames));
    }

    // Present and complete, but later in the list: the first file that works is taken.
    void firstWorkingFile()
    {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Jabra headset library loaded from"_s));
        const std::unique_ptr<JabraSdk> sdk = JabraLibrary::load(
            { u"/nonexistent/libjabra.so"_s, QStringLiteral(QV_JABRA_INCOMPLETE), JabraStandIn::fileName() });
        QVERIFY(sdk);
        QCOMPARE(static_cast<JabraLibrary*>(sdk.get())->fileName(), JabraStandIn::fileName());
    }
};

QTEST_GUILESS_MAIN(TestJabraLibrary)
#include "tst_jabralibrary.moc"
