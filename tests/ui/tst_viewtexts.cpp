#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

using namespace Qt::StringLiterals;

// The views' texts with placeholders (qvComponents' Texts.fill): every placeholder filled in one
// pass, so that a value from outside that holds a placeholder itself stays as it is.
class TestViewTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fill_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << uR"(Texts.fill("%1 calls %2 via %3", "Anna", "Ben", "Sales"))"_s
                                  << u"Anna calls Ben via Sales"_s;
        QTest::newRow("another order")
            << uR"(Texts.fill("%2 ruft %1 an", "Anna", "Ben"))"_s << u"Ben ruft Anna an"_s;
        QTest::newRow("a placeholder twice") << uR"(Texts.fill("%1, %1", "Anna"))"_s << u"Anna, Anna"_s;
        QTest::newRow("a name with a placeholder")
            << uR"(Texts.fill("%1 calls %2", "%2 Dr. Who", "Ben"))"_s << u"%2 Dr. Who calls Ben"_s;
        QTest::newRow("numbers") << uR"(Texts.fill("Still %1:%2 minutes valid", 4, "05"))"_s
                                 << u"Still 4:05 minutes valid"_s;
        QTest::newRow("too few values") << uR"(Texts.fill("%1 and %2", "one"))"_s << u"one and %2"_s;
        QTest::newRow("after a plural text")
            << uR"js(Texts.fill(qsTr("Send %1 to %2 in %n second(s)", "", 3), "fax 7", "+49 30"))js"_s
            << u"Send fax 7 to +49 30 in 3 second(s)"_s;
    }

    void fill()
    {
        QFETCH(QString, call);
        QFETCH(QString, filled);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(
            ("import QtQml\nimport qvComponents\nQtObject { property string text: " + call + " }\n").toUtf8(),
            QUrl(u"qrc:/test/ViewTexts.qml"_s));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), filled);
    }
};

QTEST_MAIN(TestViewTexts)
#include "tst_viewtexts.moc"
