#include "CommandTesting.h"
#include "cmd/mobile/PrepareDial.h"
#include "cmd/mobile/PushInfo.h"
#include "cmd/mobile/ReadyToDial.h"
#include "cmd/mobile/StartPairing.h"
#include "cmd/mobile/StartPairingResponse.h"
#include "cmd/mobile/Unpair.h"

#include <QTest>

using namespace qv::cmd::mobile;
using qv::proto::message::ServerMessage;

class TestMobileCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();
        QTest::newRow("prepare dial: wire order target, viasetting, prefix, device")
            << command<PrepareDial>([](PrepareDial& p) {
                   p.setTarget("205");
                   p.setPrefix("0");
                   p.setViasetting("sales");
                   p.setDevice("17");
               })
            << "prepareDial {\n  target: \"205\"\n  viasetting: \"sales\"\n  prefix: \"0\"\n  device: "
               "\"17\"\n}\n";
        QTest::newRow("push info") << command<PushInfo>([](PushInfo& p) {
            p.setToken("tok");
            p.setSecret("sec");
            p.setVendor("apns");
        }) << "pushInfo {\n  token: \"tok\"\n  secret: \"sec\"\n  vendor: \"apns\"\n}\n";
        QTest::newRow("start pairing")
            << command<StartPairing>([](StartPairing& s) { s.setDevice("Mobile"); })
            << "startPairing {\n  device: \"Mobile\"\n}\n";
        QTest::newRow("start pairing without a device")
            << command<StartPairing>([](StartPairing&) {}) << "startPairing {\n}\n";
        QTest::newRow("unpair") << command<Unpair>([](Unpair& u) { u.setDevice("Mobile"); })
                                << "unpair {\n  device: \"Mobile\"\n}\n";
        QTest::newRow("unpair without a device") << command<Unpair>([](Unpair&) {}) << "unpair {\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    // The pairing password and the QR code that carries it stay out of the log.
    void serverMembers_data()
    {
        addConversionColumns();
        QTest::newRow("ready to dial")
            << serverMessage(71, [](auto& m) { m.mutable_readytodial()->set_gateway("gw1"); })
            << "mobile::ReadyToDial iqId: 71 {gateway: \"gw1\"}";
        QTest::newRow("pairing answer")
            << serverMessage(72,
                   [](auto& m) {
                       auto* r = m.mutable_startpairingresponse();
                       r->set_jid("alice@inst");
                       r->set_password("s3cret");
                       r->set_host("pbx.example.net");
                       r->set_phonenumber("+49170");
                       r->set_qrcode("qv://pair?s3cret");
                       r->set_lifetime(300);
                   })
            << "mobile::StartPairingResponse iqId: 72 {jid: \"alice@inst\", password: <<PASSWORD>>, "
               "host: \"pbx.example.net\", qrcode: <<QRCODE>>, phoneNumber: \"+49170\", lifetime: 300}";
        QTest::newRow("pairing answer without code and lifetime")
            << serverMessage(73, [](auto& m) { m.mutable_startpairingresponse()->set_jid("alice@inst"); })
            << "mobile::StartPairingResponse iqId: 73 {jid: \"alice@inst\", password: \"\", host: \"\", "
               "qrcode: \"\", "
               "phoneNumber: \"\", lifetime: 0}";
    }
    void serverMembers() { compareConversion(); }

    void pairingAnswerFields()
    {
        ServerMessage message;
        auto* r = message.mutable_startpairingresponse();
        r->set_password("s3cret");
        r->set_phonenumber("+49170");
        r->set_qrcode("qv://pair?s3cret");
        const auto answer = convertedAs<StartPairingResponse>(message);
        QCOMPARE(answer->password(), QStringLiteral("s3cret"));
        QCOMPARE(answer->qrcode(), QStringLiteral("qv://pair?s3cret"));
        QCOMPARE(answer->phoneNumber(), QStringLiteral("+49170"));
    }

    void pushInfoDescriptionMasksCredentials()
    {
        PushInfo info;
        info.setToken("tok");
        info.setSecret("sec");
        info.setVendor("apns");
        QCOMPARE(info.description(),
            QStringLiteral("mobile::PushInfo {token: <<TOKEN>>, secret: <<SECRET>>, vendor: \"apns\"}"));
    }
};

QTEST_GUILESS_MAIN(TestMobileCommands)
#include "tst_mobilecommands.moc"
