/*
 * Runs JavaScript expressions in a small QML view and compares what they give with the answers of
 * the C++ converter or with literal values. initTestCase() publishes one converter to the engine
 * and creates the view; evaluate() then runs an expression in the view's context, where the import
 * makes the name TextConverter known. Both sides use the same converter object, so a differing
 * answer points to the passage between C++ and JavaScript: argument conversion, default arguments,
 * result types. insertEmoji() changes that shared object, and its test is the last one to run.
 */
#include "ConverterFixture.h"
#include "ui/controller/ViewSingletons.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The views reach the converter as the singleton TextConverter of net.quvera.shell; every answer
// there must be the one that C++ gets.
class TestTextConverterQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAnswers_data();
    void sameAnswers();
    void convertDefaultsToDetection();
    void convertedMessageProperties();
    void emojiLists();
    void pickedEmojiSignal();

private:
    QVariant evaluate(const QString& expression);

    // Declared before m_view: members are destroyed in reverse order, so the engine outlives the
    // object created from it.
    QQmlEngine m_engine;
    // An object of a view that imports the module: the expressions run in its context.
    std::unique_ptr<QObject> m_view;
    ConverterFixture* m_fixture = nullptr;
    ui::TextConverter* m_converter = nullptr;
};

void TestTextConverterQml::initTestCase()
{
    m_fixture = new ConverterFixture;
    m_converter = m_fixture->newConverter();
    // The object name becomes the QML name below, while the expressions spell out TextConverter.
    // Under another name they would end in a reference error.
    QCOMPARE(m_converter->objectName(), u"TextConverter"_s);
    ui::ViewSingletons::publish(&m_engine, m_converter->objectName(), m_converter);
    m_engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent view(&m_engine);
    view.setData("import QtQml\nimport net.quvera.shell\nQtObject {}\n", QUrl(u"qrc:/test/View.qml"_s));
    m_view.reset(view.create());
    // create() returns null when the import or the text fails to load; stopping here keeps
    // evaluate() from running without a context.
    QVERIFY2(m_view, qPrintable(view.errorString()));
}

void TestTextConverterQml::cleanupTestCase()
{
    m_view.reset();
    delete m_fixture;
}

QVariant TestTextConverterQml::evaluate(const QString& expression)
{
    QQmlExpression expr(qmlContext(m_view.get()), m_view.get(), expression);
    const QVariant result = expr.evaluate();
    // A failed expression gives the caller an invalid QVariant without the reason; the warning
    // puts the JavaScript error in the test log.
    if (expr.hasError())
        qWarning() << expr.error().toString();
    return result;
}

void TestTextConverterQml::sameAnswers_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    ui::TextConverter& c = *m_converter;
    QTest::newRow("materialCodePoint") << u"TextConverter.materialCodePoint('zoom_out_map')"_s
                                       << QVariant(c.materialCodePoint(u"zoom_out_map"_s));
    QTest::newRow("materialCodePoint ERR")
        << u"TextConverter.materialCodePoint('Phone')"_s << QVariant(u"ERR"_s);
    // The plus becomes 00, and blanks, brackets and hyphen go: 00 49 89 12345.
    QTest::newRow("cleanupNumber") << u"TextConverter.cleanupNumber('+49 (89) 123-45')"_s
                                   << QVariant(u"00498912345"_s);
    QTest::newRow("cleanupAndFormatNumber") << u"TextConverter.cleanupAndFormatNumber('089 123456')"_s
                                            << QVariant(c.cleanupAndFormatNumber(u"089 123456"_s));
    QTest::newRow("canonicalizeAndFormatNumber")
        << u"TextConverter.canonicalizeAndFormatNumber(' 12345 ')"_s << QVariant(u" 12345 "_s);
    QTest::newRow("formatNumber") << u"TextConverter.formatNumber('004989123456')"_s
                                  << QVariant(c.formatNumber(u"004989123456"_s));
    QTest::newRow("formatNumberWithLocation") << u"TextConverter.formatNumberWithLocation('004989123456')"_s
                                              << QVariant(c.formatNumberWithLocation(u"004989123456"_s));
    QTest::newRow("formatSecondsAsTimestamp")
        << u"TextConverter.formatSecondsAsTimestamp('3725')"_s << QVariant(u"1 hours 2 min 5 sec"_s);
    QTest::newRow("toPlainText") << u"TextConverter.toPlainText('<b>a</b> &amp; b')"_s
                                 << QVariant(u"a & b"_s);
    // The ampersand and the apostrophe are dropped and the ends trimmed, but the two blanks around
    // the ampersand stay, hence the double space.
    QTest::newRow("toCleanedText") << u"TextConverter.toCleanedText(\" Tom & Jerry's \")"_s
                                   << QVariant(u"Tom  Jerrys"_s);
    // The doubled backslash leaves an escape for JavaScript to turn into a line break; a real one
    // inside the quotes would be a syntax error. The breaks vanish here, while toSingleLine() puts
    // a blank for the break and the tab.
    QTest::newRow("toPlainTextSingleLine")
        << u"TextConverter.toPlainTextSingleLine('a\\n\\nb')"_s << QVariant(u"ab"_s);
    QTest::newRow("toSingleLine") << u"TextConverter.toSingleLine('a\\nb\\tc')"_s << QVariant(u"a b c"_s);
    QTest::newRow("translateEmojis") << u"TextConverter.translateEmojis('hi :)')"_s
                                     << QVariant(u"hi \U0001F642"_s);
    QTest::newRow("variants") << u"TextConverter.getEmojiVariants('\U0001F44D').length"_s << QVariant(6);
    QTest::newRow("no variants") << u"TextConverter.getEmojiVariants('').length"_s << QVariant(0);
    QTest::newRow("people count") << u"TextConverter.peopleEmojis.length"_s << QVariant(330);
    QTest::newRow("flags count") << u"TextConverter.flagsEmojis.length"_s << QVariant(265);
}

void TestTextConverterQml::sameAnswers()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    QVariant result = evaluate(expression);
    // A JavaScript number may come back as int or double; the count rows are brought to int so
    // that both sides have one type.
    if (expected.typeId() == QMetaType::Int)
        result.convert(QMetaType::fromType<int>());
    QCOMPARE(result, expected);
}

void TestTextConverterQml::convertDefaultsToDetection()
{
    const QString text = u"call 0891234 or see a.de/xy"_s;
    const auto cpp = m_converter->convert(text).value<util::ConvertedChatMessage>();
    // The text is pasted between single quotes, so it must hold no quote, backslash or line break.
    // Both calls leave out the second argument and so rely on its default.
    QCOMPARE(
        evaluate(u"TextConverter.convert('%1').convertedText"_s.arg(text)).toString(), cpp.convertedText);
    QVERIFY(cpp.convertedText.contains(u"href=\"tel:0891234\""_s));
    QCOMPARE(evaluate(u"TextConverter.convert('<b>', false).convertedText"_s).toString(), u"&lt;b&gt;"_s);
}

void TestTextConverterQml::convertedMessageProperties()
{
    const QString emoji = u"\U0001F601\U0001F642"_s;
    const auto cpp = m_converter->convert(emoji).value<util::ConvertedChatMessage>();
    QCOMPARE(evaluate(u"TextConverter.convert('%1').onlyEmojis"_s.arg(emoji)).toBool(), true);
    QCOMPARE(evaluate(u"TextConverter.convert('%1').textWidth"_s.arg(emoji)).toInt(), cpp.textWidth);
    QCOMPARE(evaluate(u"TextConverter.convert('%1').plainText"_s.arg(emoji)).toString(), emoji);
    QCOMPARE(evaluate(u"TextConverter.fromConvertedText('x').plainText"_s).toString(), u"x"_s);
}

void TestTextConverterQml::emojiLists()
{
    QCOMPARE(evaluate(u"TextConverter.activitiesEmojis"_s).toStringList(), m_converter->activitiesEmojis());
    QCOMPARE(evaluate(u"TextConverter.symbolsEmojis[0]"_s).toString(), u"\U0001F3E7"_s);
}

void TestTextConverterQml::pickedEmojiSignal()
{
    QSignalSpy clicked(m_converter, &ui::TextConverter::clickedOnEmoji);
    evaluate(u"TextConverter.insertEmoji('\U0001F609')"_s);
    // The spy watches the C++ object, so one signal proves that the call reached this very
    // instance. The count is checked first because first() on an empty list is not allowed.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toString(), u"\U0001F609"_s);
    QCOMPARE(evaluate(u"TextConverter.recentEmojis[0]"_s).toString(), u"\U0001F609"_s);
}

QTEST_MAIN(TestTextConverterQml)
#include "tst_textconverterqml.moc"
