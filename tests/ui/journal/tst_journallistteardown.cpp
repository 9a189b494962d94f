// The call-history list at quit: views laid out as the client lays them out (the root view opens
// the main window through the loader, whose layout shows its views in nested Loaders), a list whose
// rows hand their entries to the views in script values, and the loader's stop() as the registry
// runs it at quit. The rows' entries are let go in the engine's sweep of script values; no binding
// that watches one may then be left to run in an engine half torn down.
#include "data/account/Account.h"
#include "data/journal/JournalEntry.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/store/registry/Registry.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The never shown root view: opens the main window, as the client's does.
const QByteArray kMain = R"(
import QtQuick
import net.quvera.shell
Window {
    visible: false
    property var mainForm: null
    Component.onCompleted: mainForm = UILoader.openWindow("Form.qml")
}
)";

// The main window: a layout in a Loader, whose content is another Loader.
const QByteArray kForm = R"(
import QtQuick
Window {
    width: 320
    height: 420
    visible: true
    Loader {
        anchors.fill: parent
        source: Qt.resolvedUrl("Layout.qml")
    }
}
)";

const QByteArray kLayout = R"(
import QtQuick
Item {
    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(Qt.resolvedUrl("ListOfCalls.qml"), { "title": "History" })
    }
}
)";

// The list as the history shows it: each row keeps its entry in a property and binds to it.
const QByteArray kList = R"(
import QtQuick
ListView {
    property string title
    objectName: "list"
    width: 300
    height: 400
    model: journal
    delegate: Item {
        required property var journalEntry
        property var entry: journalEntry.item
        readonly property bool unread: entry !== null && entry.annotatable && entry.handled < 1
        width: 300
        height: 20
        Text { text: parent.entry ? parent.entry.displayName + (parent.unread ? " *" : "") : "" }
    }
}
)";

} // namespace

class TestJournalListTeardown : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    bool write(const QString& name, const QByteArray& text)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(write(QStringLiteral("Main.qml"), kMain));
        QVERIFY(write(QStringLiteral("Form.qml"), kForm));
        QVERIFY(write(QStringLiteral("Layout.qml"), kLayout));
        QVERIFY(write(QStringLiteral("ListOfCalls.qml"), kList));
        qApp->setProperty("RESOURCE_URL", QUrl::fromLocalFile(m_dir.path() + QLatin1Char('/')).toString());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("rows.db")));
        QVERIFY(db.open());
        QSqlQuery create(db);
        QVERIFY(create.exec(QStringLiteral("CREATE TABLE journal (name TEXT, displayName TEXT, time INTEGER, "
                                           "annotatable INTEGER, handled INTEGER)")));
        for (int i = 1; i <= 30; ++i) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO journal VALUES (?, ?, ?, 1, 0)"));
            insert.addBindValue(QStringLiteral("events/event-%1").arg(i));
            insert.addBindValue(QStringLiteral("Caller %1").arg(i));
            insert.addBindValue(1700000000 + i);
            QVERIFY(insert.exec());
        }
    }

    void stopTearsDownTheViewsBeforeTheEngine()
    {
        service::Registry registry;
        auto* loader = new ui::UILoader;
        loader->setPriority(20);
        registry.add(loader);
        registry.add(new ui::QuveraTheme);
        registry.initServices();
        data::Account* account = registry.accountShared().data();
        auto* journal = new data::ui::SqlJournal(account);
        journal->setQuery(QSqlQuery(QStringLiteral("SELECT * FROM journal ORDER BY time DESC"),
            QSqlDatabase::database(QStringLiteral("rows"))));
        loader->getContext()->setContextProperty(QStringLiteral("journal"), journal);
        QSignalSpy opened(loader, &ui::UILoader::windowOpened);
        loader->startQmlMain();

        QTRY_COMPARE(opened.size(), 1);
        QPointer<QObject> form = opened.constFirst().constFirst().value<QObject*>();
        QVERIFY(form);
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = form->findChild<QQuickItem*>(QStringLiteral("list"))));
        const auto itemAt = [list](int row) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
            return item;
        };
        QTRY_VERIFY(itemAt(0));
        // The rows in view hold entries that only their script values keep.
        QPointer<data::JournalEntry> entry = qvariant_cast<data::JournalEntry*>(itemAt(0)->property("entry"));
        QVERIFY(entry);
        QCOMPARE(entry->name(), QStringLiteral("events/event-30"));
        QPointer<QObject> row(itemAt(0));

        loader->stop();
        // The window and its rows are gone with the engine, and so are the entries they held.
        QVERIFY(!form);
        QVERIFY(!row);
        QVERIFY(!loader->getEngine());
        QVERIFY(!entry);
    }
};

QTEST_MAIN(TestJournalListTeardown)
#include "tst_journallistteardown.moc"
