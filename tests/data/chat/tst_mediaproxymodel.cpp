// The images and files of a chat over the message list model of an SQLite query: which rows each
// kind keeps, the name filter, the order, and the model checks of QAbstractItemModelTester.
#include "data/account/Account.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/MediaProxyModel.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using data::ChatMessage;
using data::ui::MediaProxyModel;

namespace {

const QString kAccount = QStringLiteral("users/user-0");
const QString kBob = QStringLiteral("users/user-1");

// Builds the content as stored for a file message. The preview decides the kind: with one the
// model lists the file as an image, without one as a file, so notes.txt is just
// {"displayName":"notes.txt"}.
QString fileContent(const QString& name, bool preview, bool deleted = false)
{
    QJsonObject object { { "displayName", name } };
    if (preview) {
        // These bytes are no real picture. For sorting the rows it is enough that a preview is
        // present.
        object.insert("preview", QString::fromLatin1(QByteArray("jpeg bytes").toBase64()));
        object.insert("previewFileType", "jpg");
    }
    if (deleted)
        object.insert("deleted", true);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class TestMediaProxyModel : public QObject
{
    Q_OBJECT

private:
    // The account is created in initTestCase() and shared by all tests, as are the database and
    // the message model. The proxies under test are made anew in each test.
    QSharedPointer<data::Account> account;
    QSqlDatabase db;
    data::ui::SQLMessageListModel* messages = nullptr;

    // Each message goes from Bob to the account. Columns that are not named here, such as result
    // and outbound, stay NULL.
    void insert(int id, int type, const QString& content, qint64 tmstmp)
    {
        QSqlQuery query(db);
        query.prepare(
            "INSERT INTO chatmessage (id, event_id, content, tmstmp, type, sender, receiver, reactions) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, '[]')");
        query.addBindValue(id);
        query.addBindValue(QStringLiteral("events/event-%1").arg(id));
        query.addBindValue(content);
        query.addBindValue(tmstmp);
        query.addBindValue(type);
        query.addBindValue(kBob);
        query.addBindValue(kAccount);
        // On failure this returns from insert() only. The test is marked as failed, but the caller
        // carries on with its next step.
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }

    QStringList names(const MediaProxyModel& model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row) {
            // The message model expects an index of its own, so the proxy's row is mapped back
            // first. The caller owns the returned message, hence the unique_ptr; a null one shows
            // up as "?".
            std::unique_ptr<ChatMessage> message(
                model.modelIndexToChatMessage(model.mapToSource(model.index(row, 0))));
            result.append(message ? message->fileName() : QStringLiteral("?"));
        }
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        account = data::Account::create();
        account->setName(kAccount);
        // Bob is in the roster under the name that insert() writes as sender.
        auto bob = data::RosterUser::newShared(kBob);
        bob->setFullName("Bob");
        account->roster()->addItem(bob);

        db = QSqlDatabase::addDatabase("QSQLITE", "media");
        // An in-memory database lasts as long as its connection, so every query has to go through
        // this one.
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        QSqlQuery(db).exec(
            "CREATE TABLE chatmessage (id INTEGER PRIMARY KEY, event_id TEXT, content TEXT, "
            "tmstmp INTEGER, type INTEGER, sender TEXT, receiver TEXT, reactions TEXT, result INTEGER, "
            "outbound INTEGER, seen_event_id TEXT, displayed_event_id TEXT)");
        // Times rise with the ids, so newest first means highest id first. Of the eight rows, 1
        // and 3 are images and 2 and 8 are files; the other four belong to neither kind.
        insert(1, ChatMessage::FileAsset, fileContent("Holiday.JPG", true), 1000);
        insert(2, ChatMessage::FileAsset, fileContent("report.pdf", false), 2000);
        insert(3, ChatMessage::FileAsset, fileContent("beach holiday.png", true), 3000);
        // A text message containing the filter word: it must not turn up among the files.
        insert(4, ChatMessage::Message, "holiday plans", 4000);
        insert(5, ChatMessage::OfflineFileAsset, fileContent("holiday draft.png", true), 5000);
        // The type is still that of a normal file here; only the flag in the content marks it as
        // deleted. The row after it is marked by its type instead.
        insert(6, ChatMessage::FileAsset, fileContent("holiday gone.png", true, true), 6000);
        insert(7, ChatMessage::DeletedFileAsset, fileContent("holiday old.png", true), 7000);
        insert(8, ChatMessage::FileAsset, fileContent("notes.txt", false), 8000);
        messages = new data::ui::SQLMessageListModel(account.data());
        messages->setQuery(QSqlQuery("SELECT * FROM chatmessage ORDER BY tmstmp", db));
        QCOMPARE(messages->rowCount(), 8);
    }

    void cleanupTestCase()
    {
        // The order matters: the model holds a query on the connection, and removeDatabase()
        // expects that neither queries nor QSqlDatabase copies still use it.
        delete messages;
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("media");
    }

    void eachKindKeepsItsFilesNewestFirst_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("images") << int(MediaProxyModel::Image) << ""
                                << QStringList { "beach holiday.png", "Holiday.JPG" };
        QTest::newRow("files") << int(MediaProxyModel::File) << ""
                               << QStringList { "notes.txt", "report.pdf" };
        // The filter ignores case in both directions: "HOLIDAY" finds "beach holiday.png" as well
        // as "Holiday.JPG".
        QTest::newRow("images, any case")
            << int(MediaProxyModel::Image) << "HOLIDAY" << QStringList { "beach holiday.png", "Holiday.JPG" };
        QTest::newRow("images by name")
            << int(MediaProxyModel::Image) << "beach" << QStringList { "beach holiday.png" };
        // Images and a text message contain the word, but no file does, so the kind and the name
        // must both match.
        QTest::newRow("files, no match") << int(MediaProxyModel::File) << "holiday" << QStringList {};
    }

    void eachKindKeepsItsFilesNewestFirst()
    {
        QFETCH(int, type);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        MediaProxyModel model;
        // Attached before the source model is set, so the tester also watches the rows arrive and
        // each later change of kind, order and filter.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSourceModel(messages);
        model.setMediaType(MediaProxyModel::MediaType(type));
        // Ascending order in this proxy puts the newest first, although the source query delivers
        // the oldest first.
        model.sort(0, Qt::AscendingOrder);
        model.setFilter(filter);
        QCOMPARE(names(model), expected);
        // Back to no filter: every file of the kind again.
        model.setFilter(QString());
        // The table holds two images and two files, so the number fits either kind.
        QCOMPARE(model.rowCount(), 2);
    }

    void settingTheSameValueAgainChangesNothing()
    {
        MediaProxyModel model;
        model.setSourceModel(messages);
        QSignalSpy filter(&model, &MediaProxyModel::filterChanged);
        QSignalSpy type(&model, &MediaProxyModel::mediaTypeChanged);
        model.setFilter("a");
        model.setFilter("a");
        // Image is the kind a new model starts with, so this call emits nothing. The first change
        // to File gives the one signal counted below, and its repetition none.
        model.setMediaType(MediaProxyModel::Image);
        model.setMediaType(MediaProxyModel::File);
        model.setMediaType(MediaProxyModel::File);
        QCOMPARE(filter.size(), 1);
        QCOMPARE(type.size(), 1);
    }

    void aNewQueryIsFollowed()
    {
        MediaProxyModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSourceModel(messages);
        model.sort(0, Qt::AscendingOrder);
        // No kind is set here, so these are the two images of the starting kind.
        QCOMPARE(model.rowCount(), 2);
        // The new row reaches the proxy through the next setQuery(). It stays in the table, and
        // the shared message model ends this test without rows, so a test placed after this one
        // would start from that state.
        insert(9, ChatMessage::FileAsset, fileContent("sunset.jpg", true), 9000);
        messages->setQuery(QSqlQuery("SELECT * FROM chatmessage ORDER BY tmstmp", db));
        QCOMPARE(names(model), QStringList({ "sunset.jpg", "beach holiday.png", "Holiday.JPG" }));
        // A query that was never executed empties the source model, and the proxy has to follow.
        messages->setQuery(QSqlQuery(db));
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestMediaProxyModel)
#include "tst_mediaproxymodel.moc"
