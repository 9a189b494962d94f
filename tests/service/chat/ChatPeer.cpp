// One chat client in a process of its own, for the tests that chat between two users: the
// client's connection and chat services on a user directory of the test's choice, driven by
// lines on standard input and reporting on standard output.
//
//   chatpeer <host number> <login> <user directory>
//
// Commands: "send <target> <text>", "seen <target>", "open <target>", "typing", "quit".
// Reports, each on a line of its own starting with "peer ": "online", "offline", "failed",
// "typing <names>", "messages <sent> <offline>" (the stored texts and the offline rows, whenever
// they change), "bye".
#include "../connection/ConnectionFixture.h"
#include "data/chat/Conversation.h"
#include "data/roster/RosterList.h"
#include "service/store/ChatMessageStore.h"

#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void report(const QString& line)
{
    std::fputs(qPrintable(QStringLiteral("peer %1\n").arg(line)), stdout);
    std::fflush(stdout);
}

class Peer : public QObject
{
public:
    explicit Peer(ConnectionFixture* fixture)
        : m_f(fixture)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Peer::readInput);
        data::Account* account = m_f->account();
        connect(account, &data::Account::connectionStateChanged, this, [this, account] {
            const bool online = account->connectionState().value() == data::Account::ConnectionFastForward;
            if (online != m_online) {
                m_online = online;
                report(online ? QStringLiteral("online") : QStringLiteral("offline"));
            }
        });
        data::Conversation* conversation = account->conversation();
        connect(conversation, &data::Conversation::typingParticipantsChanged, this, [conversation] {
            QStringList names;
            for (const QVariant& name : conversation->typingParticipantNames())
                names.append(name.toString());
            report(QStringLiteral("typing ") + names.join(QLatin1Char(',')));
        });
        m_counts.setInterval(50);
        connect(&m_counts, &QTimer::timeout, this, &Peer::countMessages);
        m_counts.start();
    }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input.setEnabled(false);
            quit();
            return;
        }
        m_buffer.append(buffer, n);
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
            run(line);
        }
    }

    void run(const QString& line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString target = line.section(QLatin1Char(' '), 1, 1);
        const auto chat = m_f->registry.get<service::ChatService>();
        data::Conversation* conversation = m_f->account()->conversation();
        if (command == QLatin1String("send"))
            chat->sendMessage(target, line.section(QLatin1Char(' '), 2));
        else if (command == QLatin1String("seen"))
            chat->markAllRead(target);
        else if (command == QLatin1String("open"))
            conversation->setActiveParticipant(m_f->account()->roster()->findItem(target));
        else if (command == QLatin1String("typing"))
            conversation->sendTypingEvent();
        else if (command == QLatin1String("quit"))
            quit();
        else
            qWarning() << "Unknown command" << line;
    }

    void countMessages()
    {
        if (!m_db.isOpen()) {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer-counts"));
            m_db.setDatabaseName(m_f->account()->environment()->clientDbPath());
            m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
            if (!m_db.open())
                return;
        }
        QSqlQuery query(m_db);
        if (!query.exec(
                QStringLiteral("SELECT SUM(type = 0), SUM(type IN (5, 6, 7, 10, 12)) FROM chatmessage;"))
            || !query.next())
            return;
        const QString counts
            = QStringLiteral("%1 %2").arg(query.value(0).toInt()).arg(query.value(1).toInt());
        if (counts != m_lastCounts) {
            m_lastCounts = counts;
            report(QStringLiteral("messages ") + counts);
        }
    }

    void quit()
    {
        m_counts.stop();
        countMessages();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("peer-counts"));
        report(QStringLiteral("bye"));
        QCoreApplication::quit();
    }

    ConnectionFixture* m_f;
    QSocketNotifier m_input;
    QByteArray m_buffer;
    QTimer m_counts;
    QSqlDatabase m_db;
    QString m_lastCounts;
    bool m_online = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: chatpeer <host number> <login> <user directory>\n", stderr);
        return 2;
    }
    ConnectionFixture f(QString::fromLocal8Bit(argv[1]).toInt(), true, QString::fromLocal8Bit(argv[3]));
    f.userName = QString::fromLocal8Bit(argv[2]);
    f.add(new service::store::ChatMessageStore, 100);
    f.registry.get<service::ChatService>()->setQueueRetryInterval(200);
    // The roster follows the stored contacts, as the roster view's controller keeps it.
    const auto contacts = f.registry.get<service::ContactService>();
    QObject::connect(contacts.data(), &service::ContactService::contactsUpdated, &app, [&f] {
        f.account()->roster()->init(f.registry.get<service::store::RosterStore>()->selectAllRosterItems());
    });
    f.start();
    Peer peer(&f);
    if (!f.goOnline(60000)) {
        report(QStringLiteral("failed"));
        return 1;
    }
    return app.exec();
}
