// What the log may show of a message: secrets masked, bulky fields shortened, the message itself
// untouched.
#include "message.pb.h"
#include "util/log/Redaction.h"

#include <QTest>

using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;
using service::maskNameForLog;
using service::maskNumberForLog;
using service::redactMessageForLog;
using service::redactTokenForLog;
using service::redactUrlUserInfo;

class TestRedaction : public QObject
{
    Q_OBJECT

    template<typename M>
    static std::string logged(const M& message)
    {
        M copy = message;
        redactMessageForLog(copy);
        return copy.DebugString();
    }

private Q_SLOTS:
    void tokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no dot") << QStringLiteral("opaque") << QStringLiteral("opaque");
        QTest::newRow("jwt") << QStringLiteral("hdr.payload.sig")
                             << QStringLiteral("REDACTED:hdr.payload.NOSIG");
    }

    void tokens()
    {
        QFETCH(QString, token);
        QFETCH(QString, logged);
        QCOMPARE(redactTokenForLog(token), logged);
    }

    void urls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no user") << QStringLiteral("https://cam.example/x?y=1")
                                 << QStringLiteral("https://cam.example/x?y=1");
        QTest::newRow("user and password")
            << QStringLiteral("https://bob:pw@cam.example/live")
            << QStringLiteral("https://REDACTED_USER:REDACTED_PW@cam.example/live");
        QTest::newRow("not a url") << QStringLiteral("::not a url") << QStringLiteral("::not a url");
    }

    void urls()
    {
        QFETCH(QString, url);
        QFETCH(QString, logged);
        QCOMPARE(redactUrlUserInfo(url), logged);
    }

    void callerNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("logged");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("national") << QStringLiteral("0301234567") << QStringLiteral("********67");
        QTest::newRow("international keeps its signs")
            << QStringLiteral("+49 30 1234-567") << QStringLiteral("+** ** ****-*67");
        QTest::newRow("two digits") << QStringLiteral("42") << QStringLiteral("42");
        QTest::newRow("no digits") << QStringLiteral("anonymous") << QStringLiteral("anonymous");
    }

    void callerNumbers()
    {
        QFETCH(QString, number);
        QFETCH(QString, logged);
        QCOMPARE(maskNumberForLog(number), logged);
    }

    // Names keep each word's first letter, so that lines about one call can still be matched.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logged");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("two words") << QStringLiteral("Bob Baker") << QStringLiteral("B** B****");
        QTest::newRow("hyphen and dot")
            << QStringLiteral("Dr. Anna-Lena Wei\u00df") << QStringLiteral("D*. A***-L*** W***");
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, logged);
        QCOMPARE(maskNameForLog(name), logged);
    }

    // Passwords, PINs, push secrets, token signatures, fax numbers and relayed credentials never
    // reach the log, at any depth.
    void secrets()
    {
        ClientMessage password;
        password.mutable_change_password_request()->set_password("hunter2");
        QVERIFY(logged(password).find("hunter2") == std::string::npos);
        QVERIFY(logged(password).find("<<PASSWORD>>") != std::string::npos);

        ClientMessage pin;
        pin.mutable_change_pin_request()->set_pin("4711");
        QVERIFY(logged(pin).find("4711") == std::string::npos);

        ServerMessage pinAnswer;
        pinAnswer.mutable_getpinresponse()->set_pin("8642");
        QVERIFY(logged(pinAnswer).find("8642") == std::string::npos);
        QVERIFY(logged(pinAnswer).find("<<PIN>>") != std::string::npos);

        ServerMessage refresh;
        refresh.mutable_apitokenrefreshevent()->set_api_token("hdr.payload.SIGNATURE");
        QVERIFY(logged(refresh).find("SIGNATURE") == std::string::npos);
        QVERIFY(logged(refresh).find("REDACTED:hdr.payload.NOSIG") != std::string::npos);

        ClientMessage push;
        push.mutable_pushinfo()->set_token("device-token");
        push.mutable_pushinfo()->set_secret("push-secret");
        QVERIFY(logged(push).find("push-secret") == std::string::npos);
        QVERIFY(logged(push).find("device-token") == std::string::npos);

        // A fax number as a caller's; the credentials a relayed request carries, whatever their case.
        ClientMessage fax;
        fax.mutable_newjobinfo()->set_fax("0301234567");
        QVERIFY(logged(fax).find("0301234567") == std::string::npos);
        QVERIFY(logged(fax).find("********67") != std::string::npos);
        ServerMessage relay;
        auto* header = relay.mutable_httprequest()->add_headers();
        header->set_key("authorization");
        header->set_value("Digest YWRtaW46c2VjcmV0");
        auto* plain = relay.mutable_httprequest()->add_headers();
        plain->set_key("Accept");
        plain->set_value("text/html");
        QVERIFY(logged(relay).find("YWRtaW46c2VjcmV0") == std::string::npos);
        QVERIFY(logged(relay).find("<<AUTHORIZATION>>") != std::string::npos);
        QVERIFY(logged(relay).find("text/html") != std::string::npos);

        // An empty secret stays empty; the message itself is not changed by logging it.
        ClientMessage empty;
        empty.mutable_change_password_request();
        QVERIFY(logged(empty).find("PASSWORD") == std::string::npos);
        QCOMPARE(password.change_password_request().password(), std::string("hunter2"));
    }

    // TURN credentials of a media answer and the ICE password inside session descriptions.
    void mediaSecrets()
    {
        ServerMessage created;
        qv::proto::rtc::IceServer* turn = created.mutable_createmediaresponse()->add_iceservers();
        turn->set_url("turn:turn.example:3478");
        turn->mutable_username()->set_value("turn-user");
        turn->mutable_credential()->set_value("turn-secret");
        const std::string answer = logged(created);
        QVERIFY(answer.find("turn-secret") == std::string::npos);
        QVERIFY(answer.find("turn-user") == std::string::npos);
        QVERIFY(answer.find("turn:turn.example:3478") != std::string::npos);

        const std::string sdp = "v=0\r\na=ice-ufrag:abcd\r\na=ice-pwd:icesecret\r\n";
        ClientMessage offer;
        offer.mutable_offerevent()->set_media("phonecalls/phonecall-7/media/media-1");
        offer.mutable_offerevent()->set_sdp(sdp);
        QVERIFY(logged(offer).find("icesecret") == std::string::npos);
        QVERIFY(logged(offer).find("media-1") != std::string::npos);
        ServerMessage remote;
        remote.mutable_answerevent()->set_sdp(sdp);
        QVERIFY(logged(remote).find("icesecret") == std::string::npos);
    }

    void bytesAndTexts()
    {
        ServerMessage events;
        qv::proto::event::Event* event = events.mutable_eventsevent()->add_events();
        event->mutable_payload()->mutable_chat_textmessage()->set_message("äb");
        const std::string text = logged(events);
        QVERIFY(text.find("<<TEXT Length: 3>>") != std::string::npos);
        QVERIFY(text.find("äb") == std::string::npos);

        // Bytes: ten stay, eleven become their length, wrapped ones too.
        qv::proto::chat::Group group;
        group.set_avatar(std::string(10, 'x'));
        QVERIFY(logged(group).find("xxxxxxxxxx") != std::string::npos);
        group.set_avatar(std::string(11, 'x'));
        QVERIFY(logged(group).find("<<BYTES Length: 11>>") != std::string::npos);
        ClientMessage upload;
        upload.mutable_updateusercontactrequest()->mutable_avatar()->set_value(std::string(11, 'x'));
        QVERIFY(logged(upload).find("<<BYTES Length: 11>>") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestRedaction)
#include "tst_redaction.moc"
