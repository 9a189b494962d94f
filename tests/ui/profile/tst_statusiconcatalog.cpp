// The status colour, status icon and action icon lists as their owners fill them: rows in the order
// of the values, the roles the views read, the sections kept together, unknown values read as the
// first entry, and colours fixed when the row is made.
#include "data/action/ActionIconList.h"
#include "data/profile/StatusColorList.h"
#include "data/profile/StatusIconList.h"
#include "ui/profile/StatusIconCatalog.h"
#include "ui/theme/QuveraTheme.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using ui::StatusIconCatalog;

namespace {

// Reads a cell by the name of its role, the way a view addresses it, so that the checks below need
// no role numbers.
QVariant cell(const QAbstractItemModel& model, int row, const QByteArray& role)
{
    // key() searches the role table backwards, from name to number. The fallback of -1 matters:
    // without it an unknown name would give 0, which is Qt::DisplayRole, and the cell could be
    // read from a role nobody asked for.
    return model.data(model.index(row, 0), model.roleNames().key(role, -1));
}

} // namespace

// Each test builds its own models and themes on the stack or in a unique_ptr, so the tests share
// nothing and can run alone or in another order.
class TestStatusIconCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each list: its rows in value order, its roles by number and name, nothing outside them.
    void lists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("rows");
        // The value in row 0. The status colours and status icons start at 1, the action icons at
        // 0, so the value expected in a row is the row number plus this.
        QTest::addColumn<int>("firstValue");
        QTest::addColumn<QString>("valueRole");
        // The order of the names counts: name i has to belong to role Qt::UserRole + 1 + i.
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("colours") << "colours" << 5 << 1 << "colorVal"
                                 << QStringList { "name", "color", "colorVal" };
        // 34 rows with the values 1 to 34, so the last row, 33, holds 34.
        QTest::newRow("status icons") << "status icons" << 34 << 1 << "iconVal"
                                      << QStringList { "icon", "iconSection", "iconVal", "iconName" };
        // 21 rows with the values 0 to 20; here the row number and the value are the same.
        QTest::newRow("action icons")
            << "action icons" << 21 << 0 << "iconVal" << QStringList { "icon", "iconVal", "iconName" };
    }

    void lists()
    {
        QFETCH(QString, list);
        QFETCH(int, rows);
        QFETCH(int, firstValue);
        QFETCH(QString, valueRole);
        QFETCH(QStringList, roles);
        // The models are made without a parent, so this pointer is their only owner.
        std::unique_ptr<QAbstractListModel> model;
        if (list == QLatin1String("colours"))
            model = std::make_unique<data::profile::StatusColorList>(nullptr);
        else if (list == QLatin1String("status icons"))
            model = std::make_unique<data::profile::StatusIconList>(nullptr);
        else
            model = std::make_unique<data::action::ActionIconList>(nullptr);
        // Attached while the model is still empty, so that it checks every insertion made by the
        // filling and not just the finished rows. A broken rule of the model interface counts as a
        // test failure.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        // The pointer has the base type, so the cast finds out which list was made and with it the
        // function that fills it. The colours are filled without a theme here, since this test
        // reads their values and roles but not the colours themselves.
        if (auto* colours = qobject_cast<data::profile::StatusColorList*>(model.get()))
            StatusIconCatalog::fillStatusColors(colours, nullptr);
        else if (auto* icons = qobject_cast<data::profile::StatusIconList*>(model.get()))
            StatusIconCatalog::fillStatusIcons(icons);
        else
            StatusIconCatalog::fillActionIcons(qobject_cast<data::action::ActionIconList*>(model.get()));

        QCOMPARE(model->rowCount(), rows);
        // One insertion per row, each at the end.
        QCOMPARE(inserted.count(), rows);
        // Argument 1 of rowsInserted is the first inserted row. With 34 rows the last insertion
        // has to start at row 33.
        QCOMPARE(inserted.last().at(1).toInt(), rows - 1);
        for (int row = 0; row < rows; ++row)
            QCOMPARE(cell(*model, row, valueRole.toLatin1()).toInt(), row + firstValue);

        const QHash<int, QByteArray> names = model->roleNames();
        // The equal size rules out additional roles, such as the default names a model inherits
        // from Qt; the loop then compares name by name.
        QCOMPARE(names.size(), roles.size());
        for (int i = 0; i < roles.size(); ++i)
            QCOMPARE(names.value(Qt::UserRole + 1 + i), roles.at(i).toLatin1());
        // The edges of the valid range: the role just below the first one, the role just above the
        // last one, and the row after the last, for which index() returns an invalid index.
        QVERIFY(!model->data(model->index(0, 0), Qt::UserRole).isValid());
        QVERIFY(!model->data(model->index(0, 0), Qt::UserRole + 1 + int(roles.size())).isValid());
        QVERIFY(!model->data(model->index(rows, 0), Qt::UserRole + 1).isValid());
    }

    // The icon box groups by section: each section once, its rows together, in this order.
    void sectionsAreContiguous()
    {
        data::profile::StatusIconList icons(nullptr);
        StatusIconCatalog::fillStatusIcons(&icons);
        QStringList sections;
        for (int row = 0; row < icons.rowCount(); ++row) {
            const QString section = cell(icons, row, "iconSection").toString();
            // A section is noted where it differs from the row before. If it is already in the
            // list by then, its rows are split: Available, DND, Available would fail at the third
            // row, with the section's name in the message.
            if (sections.isEmpty() || sections.last() != section) {
                QVERIFY2(!sections.contains(section), qPrintable(section));
                sections << section;
            }
        }
        QCOMPARE(sections,
            (QStringList {
                "Available", "DND", "Pause", "Appointments", "Vacation / Non-Work", "Commute", "Symbols" }));
    }

    // Single values, and values outside the tables reading as their first entry.
    void lookups_data()
    {
        // Selects the pair of functions to call: "status" the ones for status icons, "action" the
        // ones for action icons.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("question mark") << "status" << 30 << "help_outline"
                                       << "Help";
        QTest::newRow("meeting") << "status" << 6 << "group"
                                 << "Meeting";
        QTest::newRow("anchor") << "status" << 34 << "anchor"
                                << "Anchor";
        // The status values run from 1 to 34, so 0 and 35 are the nearest ones outside. Both read
        // as value 1.
        QTest::newRow("status 0") << "status" << 0 << "radio_button_unchecked"
                                  << "Available";
        QTest::newRow("status 35") << "status" << 35 << "radio_button_unchecked"
                                   << "Available";
        QTest::newRow("critical") << "action" << 20 << "not_interested"
                                  << "Not interested";
        // The action values run from 0 to 20, so -1 and 21 are the nearest ones outside. Both read
        // as value 0.
        QTest::newRow("action -1") << "action" << -1 << "open_in_new"
                                   << "General";
        QTest::newRow("action 21") << "action" << 21 << "open_in_new"
                                   << "General";
    }

    void lookups()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        if (kind == QLatin1String("status")) {
            QCOMPARE(StatusIconCatalog::getIcon(value), icon);
            QCOMPARE(StatusIconCatalog::getIconName(value), name);
        } else {
            QCOMPARE(StatusIconCatalog::getActionIcon(value), icon);
            QCOMPARE(StatusIconCatalog::getActionIconName(value), name);
        }
    }

    void colours_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        QTest::newRow("green") << 1 << "Green"
                               << "#54d074"
                               << "#54d074";
        QTest::newRow("blue") << 4 << "Blue"
                              << "#7ac0f5"
                              << "#7ac0f5";
        // The one colour in these rows with a different shade in each theme; the others have to
        // stay the same when the theme changes.
        QTest::newRow("purple") << 5 << "Purple"
                                << "#6a0dad"
                                << "#ac6fd6";
        // The values end at 5, so 9 falls back to the first entry, caption and colour alike.
        QTest::newRow("unknown") << 9 << "Green"
                                 << "#54d074"
                                 << "#54d074";
    }

    void colours()
    {
        QFETCH(int, value);
        QFETCH(QString, caption);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        // One theme object is switched between the calls, so getColor() has to look at the theme's
        // present state each time. name() gives the colour as #rrggbb in lower case, which is how
        // the rows write it.
        ui::QuveraTheme theme;
        theme.setTheme(ui::QuveraTheme::Light);
        QCOMPARE(StatusIconCatalog::getColorCaption(value), caption);
        QCOMPARE(StatusIconCatalog::getColor(value, &theme).name(), light);
        theme.setTheme(ui::QuveraTheme::Dark);
        QCOMPARE(StatusIconCatalog::getColor(value, &theme).name(), dark);
    }

    // The purple row keeps the colour of the theme it was made in.
    void purpleRowKeepsItsTheme()
    {
        ui::QuveraTheme theme;
        theme.setTheme(ui::QuveraTheme::Dark);
        data::profile::StatusColorList colours(nullptr);
        StatusIconCatalog::fillStatusColors(&colours, &theme);
        // Switched after the rows were made. Row 4 holds value 5, purple, and has to go on showing
        // the dark shade #ac6fd6 instead of the light #6a0dad.
        theme.setTheme(ui::QuveraTheme::Light);
        QCOMPARE(cell(colours, 4, "color").value<QColor>().name(), QStringLiteral("#ac6fd6"));
        QCOMPARE(cell(colours, 4, "name").toString(), QStringLiteral("Purple"));
    }
};

// The models, QColor and the theme are used here without a window, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestStatusIconCatalog)
#include "tst_statusiconcatalog.moc"
