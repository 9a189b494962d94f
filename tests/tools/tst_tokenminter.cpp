#include "TokenMinter.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTest>

using pbxsim::TokenMinter;

class TestTokenMinter : public QObject
{
    Q_OBJECT

private:
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

private Q_SLOTS:
    void mintedTokenReadsBack()
    {
        const TokenMinter minter;
        const QJsonObject claims { { "exp", qint64(1700000060) }, { "ws_url", "wss://h:443/ws" },
            { "appliance_id", 4711 }, { "instance", "ünïcode" } };
        const QString token = minter.mint(claims);
        // Compact form of three Base64url parts, no padding.
        QCOMPARE(token.split(QLatin1Char('.')).size(), 3);
        QVERIFY(!token.contains(QLatin1Char('=')) && !token.contains(QLatin1Char('+'))
            && !token.contains(QLatin1Char('/')));
        QCOMPARE(TokenMinter::claims(token), claims);
        QVERIFY(minter.verify(token, now));
    }

    void verify_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("valid");
        QTest::newRow("own") << "own" << true;
        QTest::newRow("expires now") << "expires now" << false;
        QTest::newRow("no exp") << "no exp" << false;
        QTest::newRow("other key") << "other key" << false;
        QTest::newRow("payload swapped") << "payload swapped" << false;
        QTest::newRow("signature cut") << "signature cut" << false;
        QTest::newRow("four parts") << "four parts" << false;
        QTest::newRow("not a token") << "not a token" << false;
        QTest::newRow("empty") << "empty" << false;
    }

    void verify()
    {
        QFETCH(QString, kind);
        QFETCH(bool, valid);

        const TokenMinter minter(QByteArrayLiteral("key one"));
        const QString own = minter.mint({ { "exp", qint64(1700000001) } });
        QString token;
        if (kind == "own") {
            token = own;
        } else if (kind == "expires now") {
            token = minter.mint({ { "exp", qint64(1700000000) } });
        } else if (kind == "no exp") {
            token = minter.mint({ { "identity", "alice" } });
        } else if (kind == "other key") {
            token = TokenMinter(QByteArrayLiteral("key two")).mint({ { "exp", qint64(1700000001) } });
        } else if (kind == "payload swapped") {
            const QStringList parts = own.split(QLatin1Char('.'));
            const QString other
                = minter.mint({ { "exp", qint64(1900000000) } }).split(QLatin1Char('.')).at(1);
            token = parts.at(0) + QLatin1Char('.') + other + QLatin1Char('.') + parts.at(2);
        } else if (kind == "signature cut") {
            token = own.chopped(2);
        } else if (kind == "four parts") {
            token = own + QStringLiteral(".x");
        } else if (kind == "not a token") {
            token = QStringLiteral("garbage");
        }
        QCOMPARE(minter.verify(token, now), valid);
    }

    void claimsOfUnreadableTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("two parts") << "a.b";
        QTest::newRow("payload not base64") << "a.!!!.c";
        QTest::newRow("payload not json") << "a.bm90IGpzb24.c";
        QTest::newRow("payload an array") << "a.WzFd.c";
    }

    void claimsOfUnreadableTokens()
    {
        QFETCH(QString, token);
        QVERIFY(TokenMinter::claims(token).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTokenMinter)
#include "tst_tokenminter.moc"
