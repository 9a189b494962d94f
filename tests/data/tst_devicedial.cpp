// A dial request of the views reaches the device's signal from QML without a phonebook entry:
// through dial(), as the views send it, without a warning; the signal called with null still
// arrives, though QML warns that null does not convert to the entry's proxy.
#include "data/device/Device.h"
#include "support/DeviceFixture.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

class TestDeviceDial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialFromQml_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("warningFree");
        QTest::newRow("dial") << QStringLiteral("device.dial(\"0301234567\", \"\")") << QString() << true;
        QTest::newRow("dial with prefix") << QStringLiteral("device.dial(\"0301234567\", \"default\")")
                                          << QStringLiteral("default") << true;
        QTest::newRow("signal with null")
            << QStringLiteral("device.doDial(\"0301234567\", \"\", null)") << QString() << false;
    }

    void dialFromQml()
    {
        QFETCH(QString, script);
        QFETCH(QString, prefix);
        QFETCH(bool, warningFree);
        if (warningFree)
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        data::Device device(DeviceFixture::entry(DeviceFixture::desk(11, QStringLiteral("desk"))));
        QQmlEngine engine;
        QQmlEngine::setObjectOwnership(&device, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("device"), engine.newQObject(&device));
        QSignalSpy dialled(&device, &data::Device::doDial);
        const QJSValue result = engine.evaluate(script);
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(dialled.count(), 1);
        QCOMPARE(dialled.first().at(0).toString(), QStringLiteral("0301234567"));
        QCOMPARE(dialled.first().at(1).toString(), prefix);
        QVERIFY(!dialled.first().at(2).value<data::PhonebookEntryQmlProxy>().item());
    }
};

QTEST_GUILESS_MAIN(TestDeviceDial)
#include "tst_devicedial.moc"
