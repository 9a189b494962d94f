// The video streams that the conference view reports for calls: a stream named after a call
// ("phonecalls/phonecall-<id>...") joins every listed call of that id when this client
// publishes it, and any stream of that name leaves them again.
#include "../connection/ConnectionFixture.h"
#include "data/call/PhonecallList.h"
#include "data/chat/MediaStream.h"
#include "service/call/PhonecallService.h"

using data::MediaStreamPtr;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::ui::MediaStream;

namespace {

// No simulator runs here; the address is this test's own all the same.
constexpr int hostNumber = 200;

MediaStreamPtr stream(int type, const QString& mediaName)
{
    return MediaStreamPtr::create(MediaStream::StreamType(type), QString(), QString(), mediaName);
}

} // namespace

class TestPhonecallStreams : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::PhonecallService* m_service = nullptr;
    data::call::PhonecallList* m_calls = nullptr;

    // Lists one reported call per id, in the given order.
    QList<PhonecallPtr> listCalls(const QList<int>& ids)
    {
        QList<PhonecallPtr> result;
        for (const int id : ids) {
            const PhonecallPtr call(new Phonecall);
            call->initializeId(id);
            m_calls->addNewCall(call);
            result.append(call);
        }
        return result;
    }

    static QList<bool> holdsStreams(const QList<PhonecallPtr>& calls)
    {
        QList<bool> result;
        for (const PhonecallPtr& call : calls)
            result.append(!call->mediaStreams().isEmpty());
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber, false);
        m_service = f->add(new service::PhonecallService, 100);
        f->start();
        m_calls = f->account()->calls();
    }

    void cleanup() { m_calls->clear(); }

    void streamAdded_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("participantName");
        QTest::addColumn<QString>("mediaName");
        QTest::addColumn<QList<bool>>("joined");

        QTest::newRow("own camera joins its call only")
            << QList<int> { 7, 8 } << int(MediaStream::PublishCamera) << ""
            << "phonecalls/phonecall-7/media" << QList<bool> { true, false };
        QTest::newRow("own screen") << QList<int> { 7 } << int(MediaStream::PublishScreen) << ""
                                    << "phonecalls/phonecall-7/media/screen-1" << QList<bool> { true };
        QTest::newRow("named after its participant")
            << QList<int> { 7 } << int(MediaStream::PublishCamera) << "phonecalls/phonecall-7/media"
            << "" << QList<bool> { true };
        QTest::newRow("received camera is not attached")
            << QList<int> { 7 } << int(MediaStream::SubscribeCamera) << ""
            << "phonecalls/phonecall-7/media" << QList<bool> { false };
        QTest::newRow("received screen is not attached")
            << QList<int> { 7 } << int(MediaStream::SubscribeScreen) << ""
            << "phonecalls/phonecall-7/media" << QList<bool> { false };
        QTest::newRow("group stream") << QList<int> { 7 } << int(MediaStream::PublishCamera) << ""
                                      << "groups/group-7/media" << QList<bool> { false };
        QTest::newRow("prefix in other case") << QList<int> { 7 } << int(MediaStream::PublishCamera) << ""
                                              << "Phonecalls/phonecall-7/media" << QList<bool> { false };
        QTest::newRow("id of no listed call") << QList<int> { 7 } << int(MediaStream::PublishCamera) << ""
                                              << "phonecalls/phonecall-70/media" << QList<bool> { false };
        QTest::newRow("two calls with one id")
            << QList<int> { 7, 8, 7 } << int(MediaStream::PublishCamera) << ""
            << "phonecalls/phonecall-7/media" << QList<bool> { true, false, true };
    }

    void streamAdded()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, type);
        QFETCH(QString, participantName);
        QFETCH(QString, mediaName);
        QFETCH(QList<bool>, joined);
        const QList<PhonecallPtr> calls = listCalls(ids);
        const auto added
            = MediaStreamPtr::create(MediaStream::StreamType(type), participantName, QString(), mediaName);
        m_service->onStreamAdded(added);
        QCOMPARE(holdsStreams(calls), joined);
        for (const PhonecallPtr& call : calls) {
            if (!call->mediaStreams().isEmpty())
                QCOMPARE(call->mediaStreams().first(), added);
        }
    }

    // Each call holds a camera stream named after it (by the given pattern); then a stream of
    // the given kind and name is reported gone.
    void streamRemoved_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("heldPattern");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("removedName");
        QTest::addColumn<QList<bool>>("kept");

        const QString callPattern = QStringLiteral("phonecalls/phonecall-%1/media");
        QTest::newRow("own stream leaves its call only")
            << QList<int> { 7, 8 } << callPattern << int(MediaStream::PublishCamera)
            << "phonecalls/phonecall-7/media" << QList<bool> { false, true };
        QTest::newRow("received stream's removal applies")
            << QList<int> { 7, 8 } << callPattern << int(MediaStream::SubscribeCamera)
            << "phonecalls/phonecall-7/media" << QList<bool> { false, true };
        QTest::newRow("group stream is ignored")
            << QList<int> { 7 } << QStringLiteral("groups/group-%1/media") << int(MediaStream::PublishCamera)
            << "groups/group-7/media" << QList<bool> { true };
        QTest::newRow("two calls with one id")
            << QList<int> { 7, 7 } << callPattern << int(MediaStream::PublishCamera)
            << "phonecalls/phonecall-7/media" << QList<bool> { false, false };
        QTest::newRow("other media of the call")
            << QList<int> { 7 } << callPattern << int(MediaStream::PublishCamera)
            << "phonecalls/phonecall-7/media/screen-1" << QList<bool> { true };
    }

    void streamRemoved()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QString, heldPattern);
        QFETCH(int, type);
        QFETCH(QString, removedName);
        QFETCH(QList<bool>, kept);
        const QList<PhonecallPtr> calls = listCalls(ids);
        for (const PhonecallPtr& call : calls)
            call->addMediaStream(stream(MediaStream::PublishCamera, heldPattern.arg(call->id())));
        m_service->onStreamRemoved(stream(type, removedName));
        QCOMPARE(holdsStreams(calls), kept);
        for (int i = 0; i < calls.size(); ++i)
            QCOMPARE(calls.at(i)->mediaCameraAvailable(), kept.at(i));
    }

    // A temporary call has no id yet that a stream could name.
    void temporaryCallGetsNoStream()
    {
        const PhonecallPtr temporary(new Phonecall);
        m_calls->addNewCall(temporary);
        m_service->onStreamAdded(
            stream(MediaStream::PublishCamera, QStringLiteral("phonecalls/phonecall-1/media")));
        m_service->onStreamAdded(
            stream(MediaStream::PublishCamera, QStringLiteral("phonecalls/phonecall-/media")));
        QVERIFY(temporary->mediaStreams().isEmpty());
        m_service->onStreamAdded({});
        m_service->onStreamRemoved({});
    }
};

QTEST_GUILESS_MAIN(TestPhonecallStreams)
#include "tst_phonecallstreams.moc"
