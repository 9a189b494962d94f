// What the SIP stack does to its log lines before they leave it, what it accepts as input, and
// which descriptors it keeps out of the programs the client starts.
#include "sipstack/CloseOnExecMarker.h"
#include "sipstack/SipLogMasker.h"
#include "sipstack/SipStack.h"

#include <QTemporaryFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace qv;

class TestSipStackRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mask_data();
    void mask();
    void userUri_data();
    void userUri();
    void acceptsUri_data();
    void acceptsUri();
    void acceptsHeader_data();
    void acceptsHeader();
    void acceptsDtmf_data();
    void acceptsDtmf();
    void closeOnExec_data();
    void closeOnExec();
};

void TestSipStackRules::mask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("crypto attribute")
        << "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:4FF+A50DQytYUk66W56iobb6GRyv+V8//cilSbB+"
        << "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:***";
    QTest::newRow("crypto with lifetime and MKI")
        << "a=crypto:3 AES_256_CM_HMAC_SHA1_80 "
           "inline:a1EtCJxlV19XxOvi2QhdoSFF58rhac8Zcw3Rs+o0vV4FBWUtPXDlrKNp2hwGwQ==|2^20|1:4"
        << "a=crypto:3 AES_256_CM_HMAC_SHA1_80 inline:***|2^20|1:4";
    QTest::newRow("library's own crypto line")
        << "Using crypto 1 AES_CM_128_HMAC_SHA1_80 inline:ABCDEF0123 for stream"
        << "Using crypto 1 AES_CM_128_HMAC_SHA1_80 inline:*** for stream";
    QTest::newRow("master key") << "Found crypto algorithm matching tag 1: algorithm 1 master key "
                                   "oyxTxBcDIHy/Joaln1r9o6PoHH5fF7KdF8LJVlcG"
                                << "Found crypto algorithm matching tag 1: algorithm 1 master key ***";
    QTest::newRow("authorization")
        << "Authorization:  Digest realm=\"pbx\", nonce=\"abc\", username=\"1001\", response=\"93d6\""
        << "Authorization:  Digest ***";
    QTest::newRow("proxy authorization") << "Proxy-Authorization: Digest username=\"1001\", response=\"93d6\""
                                         << "Proxy-Authorization: Digest ***";
    QTest::newRow("header name in lower case") << "authorization: digest username=\"1001\""
                                               << "authorization: digest ***";
    QTest::newRow("challenge stays") << "WWW-Authenticate: Digest realm=\"pbx\", nonce=\"abc\""
                                     << "WWW-Authenticate: Digest realm=\"pbx\", nonce=\"abc\"";
    QTest::newRow("media key bytes")
        << "media_stream_set_srtp_recv_key(): key 1a..f3 stream sessions is [0x1]"
        << "media_stream_set_srtp_recv_key(): key **..** stream sessions is [0x1]";
    QTest::newRow("plain line") << "Registration successful"
                                << "Registration successful";
    QTest::newRow("message dump") << "channel [0x1]: message sent to [TLS://pbx:5061], size: [900] bytes\r\n"
                                     "REGISTER sip:pbx SIP/2.0\r\n"
                                     "Authorization: Digest realm=\"pbx\", response=\"93d6\"\r\n"
                                     "Contact: <sip:1001@127.0.0.1;p-xs=abc>\r\n"
                                     "\r\n"
                                     "v=0\r\n"
                                     "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:4FF+A50DQ\r\n"
                                     "a=crypto:2 AES_CM_128_HMAC_SHA1_32 inline:88vZD2i5h1\r\n"
                                  << "channel [0x1]: message sent to [TLS://pbx:5061], size: [900] bytes\r\n"
                                     "REGISTER sip:pbx SIP/2.0\r\n"
                                     "Authorization: Digest ***\r\n"
                                     "Contact: <sip:1001@127.0.0.1;p-xs=abc>\r\n"
                                     "\r\n"
                                     "v=0\r\n"
                                     "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:***\r\n"
                                     "a=crypto:2 AES_CM_128_HMAC_SHA1_32 inline:***\r\n";
}

void TestSipStackRules::mask()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SipLogMasker::mask(text), expected);
    QCOMPARE(SipLogMasker::needsMasking(text), text != expected);
    // Masking a masked line changes nothing.
    QCOMPARE(SipLogMasker::mask(expected), expected);
}

void TestSipStackRules::userUri_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("uri");
    QTest::newRow("number") << "0301234"
                            << "pbx.example"
                            << "sip:0301234@pbx.example";
    QTest::newRow("service code") << "***#17"
                                  << "pbx.example"
                                  << "sip:***%2317@pbx.example";
    QTest::newRow("international") << "+49301234"
                                   << "pbx.example"
                                   << "sip:+49301234@pbx.example";
    QTest::newRow("parameter slipped in") << "123;transport=udp"
                                          << "pbx.example"
                                          << "sip:123%3Btransport=udp@pbx.example";
    QTest::newRow("header slipped in") << "123?Replaces=x"
                                       << "pbx.example"
                                       << "sip:123%3FReplaces=x@pbx.example";
    QTest::newRow("second address") << "123@evil.example"
                                    << "pbx.example"
                                    << "sip:123%40evil.example@pbx.example";
    QTest::newRow("line break and bracket") << "1>\r\nVia: x"
                                            << "pbx.example"
                                            << "sip:1%3E%0D%0AVia%3A%20x@pbx.example";
    QTest::newRow("percent") << "50%"
                             << "pbx.example"
                             << "sip:50%25@pbx.example";
    QTest::newRow("IPv6 host") << "100"
                               << "2001:db8::1"
                               << "sip:100@[2001:db8::1]";
}

void TestSipStackRules::userUri()
{
    QFETCH(QString, user);
    QFETCH(QString, host);
    QFETCH(QString, uri);
    QCOMPARE(SipStack::userUri(user, host), uri);
    QVERIFY(SipStack::isAcceptableUri(SipStack::userUri(user, host)));
}

void TestSipStackRules::acceptsUri_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("number") << "sip:0301234@pbx.example" << true;
    QTest::newRow("service code") << "sip:***#17@pbx.example" << true;
    QTest::newRow("sips") << "sips:alice@pbx.example" << true;
    QTest::newRow("line break") << "sip:1@pbx.example\r\nVia: x" << false;
    QTest::newRow("blank") << "sip:1 2@pbx.example" << false;
    QTest::newRow("angle bracket") << "sip:1@pbx.example>;x" << false;
    QTest::newRow("other scheme") << "tel:0301234" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSipStackRules::acceptsUri()
{
    QFETCH(QString, uri);
    QFETCH(bool, accepted);
    QCOMPARE(SipStack::isAcceptableUri(uri), accepted);
}

void TestSipStackRules::acceptsHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ordinary") << "P-OFFHOOK-CHANNEL"
                              << "SIP/pbx-0000001a" << true;
    QTest::newRow("value with blanks and tab") << "X-Info"
                                               << "a b\tc" << true;
    QTest::newRow("line break in value") << "X-Info"
                                         << "a\r\nVia: evil" << false;
    QTest::newRow("line feed alone") << "X-Info"
                                     << "a\nb" << false;
    QTest::newRow("colon in name") << "X-Info:"
                                   << "a" << false;
    QTest::newRow("blank in name") << "X Info"
                                   << "a" << false;
    QTest::newRow("empty name") << ""
                                << "a" << false;
}

void TestSipStackRules::acceptsHeader()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QCOMPARE(SipStack::isAcceptableHeader({ name, value }), accepted);
}

void TestSipStackRules::acceptsDtmf_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digits and signs") << "0123456789*#" << true;
    QTest::newRow("letters A-D") << "ABCD" << true;
    QTest::newRow("lower case") << "a" << false;
    QTest::newRow("blank") << "1 2" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSipStackRules::acceptsDtmf()
{
    QFETCH(QString, digits);
    QFETCH(bool, accepted);
    QCOMPARE(SipStack::isAcceptableDtmf(digits), accepted);
}

void TestSipStackRules::closeOnExec_data()
{
    QTest::addColumn<bool>("openedBefore");
    QTest::addColumn<bool>("numberTakenAgain");
    QTest::addColumn<bool>("marked");

    QTest::newRow("open before the stack began") << true << false << false;
    QTest::newRow("opened since") << false << false << true;
    QTest::newRow("number of an earlier one taken again") << true << true << true;
}

void TestSipStackRules::closeOnExec()
{
    QFETCH(bool, openedBefore);
    QFETCH(bool, numberTakenAgain);
    QFETCH(bool, marked);

    QTemporaryFile other;
    QVERIFY(other.open());
    const QByteArray otherPath = QFile::encodeName(other.fileName());
    CloseOnExecMarker marker;
    int descriptor = openedBefore ? ::open("/dev/null", O_RDONLY) : -1;
    marker.begin();
    if (!openedBefore)
        descriptor = ::open("/dev/null", O_RDONLY);
    if (numberTakenAgain) {
        ::close(descriptor);
        QCOMPARE(::open(otherPath.constData(), O_RDONLY), descriptor);
    }
    QVERIFY(descriptor > 2);
    QVERIFY(!CloseOnExecMarker::isCloseOnExec(descriptor));
    marker.markNew();
    QCOMPARE(CloseOnExecMarker::isCloseOnExec(descriptor), marked);
    ::close(descriptor);
}

QTEST_GUILESS_MAIN(TestSipStackRules)
#include "tst_sipstackrules.moc"
