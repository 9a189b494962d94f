// The open chat's message list is emptied when the chat opens, switches or closes. It is emptied
// with the query its owner hands in, on the owner's connection; without one the list belongs to no
// database: never to the default connection that someone else opened on another file.
#include "data/account/Account.h"
#include "data/chat/Conversation.h"
#include "data/chat/SQLMessageListModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kBob = QStringLiteral("users/user-1");
const QString kCarol = QStringLiteral("users/user-2");

} // namespace

class TestConversationQuery : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_owner;
    QSqlDatabase m_other;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_other = QSqlDatabase::addDatabase("QSQLITE");
        m_other.setDatabaseName(m_dir.filePath("elsewhere.db"));
        QVERIFY(m_other.open());
        m_owner = QSqlDatabase::addDatabase("QSQLITE", "owner");
        m_owner.setDatabaseName(m_dir.filePath("client.db"));
        QVERIFY(m_owner.open());
    }

    void cleanupTestCase()
    {
        m_owner.close();
        m_other.close();
        m_owner = m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase("owner");
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    void emptiedOffTheDefaultConnection_data()
    {
        QTest::addColumn<bool>("handedIn");
        QTest::newRow("owner's empty query") << true;
        QTest::newRow("none handed in") << false;
    }

    void emptiedOffTheDefaultConnection()
    {
        QFETCH(bool, handedIn);
        QSharedPointer<data::Account> account = data::Account::create();
        account->roster()->addItem(data::RosterUser::newShared(kBob));
        account->roster()->addItem(data::RosterUser::newShared(kCarol));
        data::Conversation* conversation = account->conversation();
        data::ui::SQLMessageListModel* messages = conversation->messageModel();
        if (handedIn)
            messages->setEmptyQuery([this] { return QSqlQuery(m_owner); });
        const auto emptiedBy = [&] {
            const QSqlDriver* driver = messages->query().driver();
            QVERIFY(driver != m_other.driver());
            if (handedIn)
                QCOMPARE(driver, m_owner.driver());
            QCOMPARE(messages->rowCount(), 0);
        };

        // The owner's query of a chat, then the switch to another chat and the close empty it.
        messages->setQuery(QSqlQuery("SELECT 1", m_owner));
        conversation->setActiveParticipant(account->roster()->findItem(kBob));
        emptiedBy();
        messages->setQuery(QSqlQuery("SELECT 1", m_owner));
        conversation->setActiveParticipant(account->roster()->findItem(kCarol));
        emptiedBy();
        messages->setQuery(QSqlQuery("SELECT 1", m_owner));
        conversation->closeConversation();
        emptiedBy();
    }
};

QTEST_GUILESS_MAIN(TestConversationQuery)
#include "tst_conversationquery.moc"
