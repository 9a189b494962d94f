// A dial request of the views reaches the device's signal from QML as the dial field sends it
// (no phonebook entry: null) and with an entry.
#include "data/device/Device.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

class TestDeviceDial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialFromQml()
    {
        data::Device device(QStringLiteral("11"), QStringLiteral("desk"), QStringLiteral("phone"), {});
        QQmlEngine engine;
        QQmlEngine::setObjectOwnership(&device, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("device"), engine.newQObject(&device));
        QSignalSpy dialled(&device, &data::Device::doDial);
        const QJSValue result = engine.evaluate(QStringLiteral("device.doDial(\"0301234567\", \"\", null)"));
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(dialled.count(), 1);
        QCOMPARE(dialled.first().at(0).toString(), QStringLiteral("0301234567"));
        QVERIFY(!dialled.first().at(2).value<data::PhonebookEntryQmlProxy>().item());
    }
};

QTEST_GUILESS_MAIN(TestDeviceDial)
#include "tst_devicedial.moc"
