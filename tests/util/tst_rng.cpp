#include "util/Rng.h"
#include "util/SharedPointerParent.h"

#include <QObject>
#include <QSet>
#include <QTest>
#include <QThread>

class TestRng : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomString_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<int>("expectedLength");
        QTest::newRow("zero") << 0 << "ab" << 0;
        QTest::newRow("negative") << -3 << "ab" << 0;
        QTest::newRow("one letter") << 7 << "a" << 7;
        QTest::newRow("resource") << 4 << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ" << 4;
        QTest::newRow("empty alphabet") << 4 << "" << 0;
    }

    void randomString()
    {
        QFETCH(int, length);
        QFETCH(QString, alphabet);
        QFETCH(int, expectedLength);
        const QString text = util::rng::random_string(length, alphabet);
        QCOMPARE(text.size(), expectedLength);
        for (const QChar c : text)
            QVERIFY(alphabet.contains(c));
    }

    void randomStringUsesWholeAlphabet()
    {
        const QString text = util::rng::random_string(2000, QStringLiteral("abcd"));
        for (const QChar c : QStringLiteral("abcd"))
            QVERIFY(text.count(c) > 300);
    }

    void engineAndParentArePerThread()
    {
        std::mt19937* mainEngine = &util::rng::random_number_generator();
        QObject* mainParent = util::qvSharedPointerParent();
        QCOMPARE(&util::rng::random_number_generator(), mainEngine);
        QCOMPARE(util::qvSharedPointerParent(), mainParent);

        std::mt19937* otherEngine = nullptr;
        QObject* otherParent = nullptr;
        bool parentLivesInThread = false;
        QThread* thread = QThread::create([&] {
            otherEngine = &util::rng::random_number_generator();
            otherParent = util::qvSharedPointerParent();
            parentLivesInThread = otherParent->thread() == QThread::currentThread();
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        QVERIFY(otherEngine && otherEngine != mainEngine);
        QVERIFY(otherParent && otherParent != mainParent);
        QVERIFY(parentLivesInThread);
    }

    // Objects are spread over holders under the thread's parent: each holder belongs to that parent
    // and thread, and consecutive objects do not all share one holder.
    void holdersAreChildrenOfTheThreadsParent()
    {
        QSet<QObject*> holders;
        for (int i = 0; i < 600; ++i) {
            QObject* holder = util::qvSharedPointerHolder();
            QCOMPARE(holder->parent(), util::qvSharedPointerParent());
            holders.insert(holder);
        }
        QVERIFY(holders.size() > 1);
        QVERIFY(holders.size() < 600);

        QObject* otherHolder = nullptr;
        QObject* otherParent = nullptr;
        bool holderLivesInThread = false;
        QThread* thread = QThread::create([&] {
            otherHolder = util::qvSharedPointerHolder();
            otherParent = util::qvSharedPointerParent();
            holderLivesInThread = otherHolder->thread() == QThread::currentThread();
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        QVERIFY(holderLivesInThread);
        QVERIFY(!holders.contains(otherHolder));
        QVERIFY(otherParent != util::qvSharedPointerParent());
    }

    void enginesAreSeededDifferently()
    {
        const std::uint32_t mainFirst = util::rng::random_number_generator()();
        std::uint32_t otherFirst = 0;
        QThread* thread = QThread::create([&] { otherFirst = util::rng::random_number_generator()(); });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        QVERIFY(mainFirst != otherFirst);
    }
};

QTEST_GUILESS_MAIN(TestRng)
#include "tst_rng.moc"
