#include "ui/controller/PropertyWriter.h"

#include <QTest>

using namespace Qt::StringLiterals;

// An object with the kinds of property a view may name: writable ones of two types, a read-only one.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool monday MEMBER m_monday)
    Q_PROPERTY(QString smartOffhook MEMBER m_smartOffhook)
    Q_PROPERTY(int fixed READ fixed CONSTANT)

public:
    int fixed() const { return 7; }

    bool m_monday = false;
    QString m_smartOffhook = QStringLiteral("Ctrl+F8");
};

class TestPropertyWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesOnlyWhatTheObjectLetsBeWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("a weekday") << u"monday"_s << QVariant(true) << true << QVariant(true);
        QTest::newRow("a shortcut") << u"smartOffhook"_s << QVariant(u"disabled"_s) << true
                                    << QVariant(u"disabled"_s);
        QTest::newRow("read-only") << u"fixed"_s << QVariant(3) << false << QVariant(7);
        QTest::newRow("no such property") << u"mondy"_s << QVariant(true) << false << QVariant();
    }

    void writesOnlyWhatTheObjectLetsBeWritten()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(bool, written);
        QFETCH(QVariant, after);
        Target target;
        ui::PropertyWriter writer;
        if (!written)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Target has no writable property"_s));
        QCOMPARE(writer.write(&target, name, value), written);
        QCOMPARE(target.property(name.toUtf8().constData()), after);
        QVERIFY(target.dynamicPropertyNames().isEmpty());
    }

    void refusesNoObject()
    {
        ui::PropertyWriter writer;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No object to set"_s));
        QVERIFY(!writer.write(nullptr, u"monday"_s, true));
    }
};

QTEST_GUILESS_MAIN(TestPropertyWriter)
#include "tst_propertywriter.moc"
