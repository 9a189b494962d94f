#include "util/sql/SqlRecordValue.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

namespace {

QSqlRecord record(const QList<std::pair<QString, QVariant>>& columns)
{
    QSqlRecord result;
    for (const auto& [name, value] : columns) {
        QSqlField field(name, value.metaType());
        field.setValue(value);
        result.append(field);
    }
    return result;
}

} // namespace

// Reading by name gives what QSqlRecord::value(name) gives, also when records of different layouts
// follow one another, so that a remembered place is wrong.
class TestSqlRecordValue : public QObject
{
    Q_OBJECT

private slots:
    void sameAsRecordValue()
    {
        const QList<QSqlRecord> records {
            record({ { "name", "users/user-2" }, { "display_name", "Ann" }, { "type", 0 } }),
            record({ { "type", 1 }, { "name", "groups/group-3" } }),
            record({ { "Display_Name", "Bob" }, { "name", "users/user-4" } }),
            record({ { "name", "users/user-5" }, { "display_name", "Cy" }, { "type", 0 } }),
            record({ { "display", "not this" }, { "display_name", "Dee" } }),
            record({}),
        };
        const QStringList names { "name", "display_name", "type", "missing", "NAME" };
        // Twice over, so that every record is read with places remembered from another layout.
        for (int round = 0; round < 2; ++round) {
            for (const QSqlRecord& row : records) {
                for (const QString& name : names)
                    QCOMPARE(util::sqlRecordValue(row, name), row.value(name));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSqlRecordValue)
#include "tst_sqlrecordvalue.moc"
