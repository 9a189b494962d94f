#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::AbstractPhonebookListModel;
using data::PhonebookEntryPtr;
using data::PhonebookModelInformation;
using data::QuveraPhonebookListModel;

namespace {

QList<PhonebookEntryPtr> window(int first, int count)
{
    QList<PhonebookEntryPtr> entries;
    for (int i = first; i < first + count; ++i) {
        auto entry = data::QuveraPhonebookEntry::newShared(
            QString::number(i + 1), false, true, "QuveraGlobalPhonebook");
        entry->setFullName(QStringLiteral("Entry %1").arg(i, 4, 10, QLatin1Char('0')));
        entries.append(entry);
    }
    return entries;
}

PhonebookModelInformation info(int total, int limit, int offset, int scroll = 0)
{
    PhonebookModelInformation i;
    i.total = total;
    i.limit = limit;
    i.offset = offset;
    i.scroll = scroll;
    return i;
}

// A plain model of fixed entries for the base's filling.
class PlainModel : public AbstractPhonebookListModel
{
public:
    int scrollPosition() const override { return 0; }
    void setScrollPosition(int) override { }
};

PhonebookEntryPtr numbered(const QString& phone, const QString& mobile = QString())
{
    auto entry = data::PhonebookEntry::newShared(QString(), true, QString());
    entry->setPhoneNumber(phone);
    entry->setMobileNumber(mobile);
    return entry;
}

QString fullName(const QVariant& value)
{
    data::PhonebookEntry* entry = value.value<data::PhonebookEntryQmlProxy>().item();
    return entry ? entry->fullName() : QStringLiteral("<none>");
}

} // namespace

// The windowed model of a PBX phonebook and the base's number map.
class TestPhonebookListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Growing, shrinking, clearing and reloading keep the model contract: the row count always
    // matches what was announced.
    void windowedModelKeepsTheContract()
    {
        QuveraPhonebookListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPhonebookEntries(window(120, 60), info(500, 60, 120));
        QCOMPARE(model.rowCount(), 500);
        model.setPhonebookEntries(window(0, 60), info(150, 60, 0));
        QCOMPARE(model.rowCount(), 150);
        model.setState(AbstractPhonebookListModel::PhonebookIsReady);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(2).toInt(), 149);
        // More entries than the window's limit never become rows of it.
        model.setPhonebookEntries(window(0, 12), info(10, 10, 0));
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(fullName(model.data(model.index(9), AbstractPhonebookListModel::ItemRole)), "Entry 0009");
        // The views read the row's entry under the name the filter's hits give theirs.
        QCOMPARE(model.roleNames().value(AbstractPhonebookListModel::PhonebookEntryRole), "phonebookEntry");
        QCOMPARE(fullName(model.data(model.index(9), AbstractPhonebookListModel::PhonebookEntryRole)),
            "Entry 0009");
        // A book emptied on the server leaves no rows and no window behind.
        model.setPhonebookEntries({}, info(0, 0, 0));
        QCOMPARE(model.rowCount(), 0);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void cachedRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("outOfRange");
        QTest::newRow("first cached") << 120 << true << "Entry 0120" << -1;
        QTest::newRow("last cached") << 179 << true << "Entry 0179" << -1;
        QTest::newRow("after the window, ready") << 180 << true << "<none>" << 180;
        QTest::newRow("before the window, ready") << 5 << true << "<none>" << 5;
        QTest::newRow("after the window, fetching") << 180 << false << "<none>" << -1;
        QTest::newRow("beyond the book") << 500 << true << "<none>" << -1;
    }

    // Rows inside the window answer from the cache; a row outside asks for a new window, but only
    // once the model is ready.
    void cachedRows()
    {
        QFETCH(int, row);
        QFETCH(bool, ready);
        QuveraPhonebookListModel model;
        model.setPhonebookEntries(window(120, 60), info(500, 60, 120));
        if (ready)
            model.setState(AbstractPhonebookListModel::PhonebookIsReady);
        QSignalSpy out(&model, &QuveraPhonebookListModel::indexOutOfCachedRange);
        if (ready && row == 180)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index out of range"));
        if (ready && row == 5)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index out of range"));
        QFETCH(QString, name);
        QCOMPARE(fullName(model.data(model.index(row), AbstractPhonebookListModel::ItemRole)), name);
        QFETCH(int, outOfRange);
        QCOMPARE(out.size(), outOfRange < 0 ? 0 : 1);
        if (outOfRange >= 0)
            QCOMPARE(out.first().first().toInt(), outOfRange);
    }

    // The last window of a book ends at its last row.
    void dataChangedCoversTheWindow()
    {
        QuveraPhonebookListModel model;
        model.setPhonebookEntries(window(0, 60), info(130, 60, 0));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setPhonebookEntries(window(100, 30), info(130, 60, 100));
        QCOMPARE(model.lastCachedRow(), 129);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 100);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 129);
    }

    // A window that follows the view does not move it; one the view asked for does.
    void scrollOnlyWhenAsked()
    {
        QuveraPhonebookListModel model;
        model.setPhonebookEntries(window(0, 60), info(500, 60, 0));
        model.setState(AbstractPhonebookListModel::PhonebookIsReady);
        QSignalSpy scrolled(&model, &AbstractPhonebookListModel::scrollPositionChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("index out of range"));
        model.data(model.index(200), AbstractPhonebookListModel::ItemRole);
        model.setPhonebookEntries(window(170, 60), info(500, 60, 170, 200));
        QCOMPARE(scrolled.size(), 0);
        emit model.doFetchFromLetter(QLatin1Char('M'));
        model.setPhonebookEntries(window(300, 60), info(500, 60, 300, 330));
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(model.scrollPosition(), 330);
    }

    // Every number is found under its canonical and its short form; a short form equal to the
    // canonical one is kept once; entries sharing a number are both found.
    void numberMap()
    {
        // The short forms follow the system locale: LANG=de_DE.UTF-8 (see CMakeLists.txt).
        QCOMPARE(QLocale::system().territory(), QLocale::Germany);
        PlainModel model;
        const PhonebookEntryPtr anna = numbered("+49 30 123456", "0171 555");
        const PhonebookEntryPtr office = numbered("030 123456");
        const PhonebookEntryPtr internal = numbered("42");
        QSignalSpy changed(&model, &AbstractPhonebookListModel::entriesChanged);
        model.setEntries({ anna, office, internal, PhonebookEntryPtr() });
        QCOMPARE(model.rowCount(), 3);
        const auto map = model.numberMap();
        QCOMPARE(map.values("004930123456"), QList<PhonebookEntryPtr>({ anna }));
        QCOMPARE(map.values("0171555"), QList<PhonebookEntryPtr>({ anna }));
        QCOMPARE(map.values("171555"), QList<PhonebookEntryPtr>({ anna }));
        QCOMPARE(map.values("30123456").size(), 2);
        QVERIFY(map.values("30123456").contains(office));
        QCOMPARE(map.values("42").size(), 1);
        QCOMPARE(changed.size(), 1);
        model.setEntries({});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.numberMap().isEmpty());
        QCOMPARE(changed.size(), 2);
    }

    void firstLetter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("lower case accented") << QString::fromUtf8("élise") << QString::fromUtf8("É");
        QTest::newRow("empty") << QString() << " ";
        QTest::newRow("plain") << "Bob"
                               << "B";
    }

    void firstLetter()
    {
        QFETCH(QString, name);
        PlainModel model;
        auto entry = numbered(QString());
        entry->setFullName(name);
        model.setEntries({ entry });
        QTEST(model.data(model.index(0), AbstractPhonebookListModel::FirstLetterRole).toString(), "letter");
    }

    // Choosing an entry in the list reaches the model's selection signal.
    void selectionFromEntry()
    {
        PlainModel model;
        auto entry = numbered("1");
        model.setEntries({ entry });
        QSignalSpy selected(&model, &AbstractPhonebookListModel::selectedEntryChanged);
        emit entry->doSelect();
        QCOMPARE(selected.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPhonebookListModel)
#include "tst_phonebooklistmodel.moc"
