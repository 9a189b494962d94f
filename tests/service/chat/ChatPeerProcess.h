#pragma once

// Two users of one simulator, each with a chat client of their own in a separate process
// (chatpeer): Alice (login "alice", user 7) and Bob (login "bob", user 1), each in the other's
// contact list.
#include "PbxSimulator.h"
#include "areas/ContactArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

struct ChatUser
{
    QString login;
    QString resource; // "users/user-<n>"
    QString displayName;
    int id;
};

inline const ChatUser kAlice { QStringLiteral("alice"), QStringLiteral("users/user-7"),
    QStringLiteral("Alice"), 7 };
inline const ChatUser kBob { QStringLiteral("bob"), QStringLiteral("users/user-1"), QStringLiteral("Bob"),
    1 };

inline pbxsim::PbxSimulator::UserAccount chatAccount(const ChatUser& user, const ChatUser& other)
{
    pbxsim::PbxSimulator::UserAccount account;
    account.resourceName = user.resource;
    auto* info = account.session.mutable_user_info();
    info->set_name(user.displayName.toStdString());
    info->mutable_identity()->set_userid(user.id);
    auto* list = account.contactList.mutable_contactlist();
    list->mutable_me()->set_contact(QStringLiteral("contacts/user-%1").arg(user.id).toStdString());
    auto* folder = list->add_contactfolders();
    folder->set_name("roles/role-1");
    folder->add_contactitems()->set_contact(QStringLiteral("contacts/user-%1").arg(other.id).toStdString());
    return account;
}

inline void setUpTwoUsers(pbxsim::PbxSimulator* sim)
{
    for (const ChatUser* user : { &kAlice, &kBob }) {
        sim->addUser(user->login, QStringLiteral("secret"));
        sim->setUserAccount(user->login, chatAccount(*user, user == &kAlice ? kBob : kAlice));
        qv::proto::contact::Contact contact;
        contact.set_name(QStringLiteral("contacts/user-%1").arg(user->id).toStdString());
        contact.mutable_display_name()->set_value(user->displayName.toStdString());
        contact.mutable_usercontact()->mutable_extension()->set_value(
            QString::number(100 + user->id).toStdString());
        sim->area<pbxsim::ContactArea>()->setContact(contact);
    }
}

// A chatpeer process and what it reported so far. Its client database stays in its user directory
// after it ends: dir, or the directory of an earlier peer that it was started on again.
class ChatPeerProcess : public QObject
{
public:
    ChatPeerProcess(int hostNumber, const ChatUser& user, const QString& userDir = QString())
        : user(user)
        , m_userDir(userDir.isEmpty() ? dir.path() : userDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Warnings only, unless the run asks for more.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
            qEnvironmentVariable("QV_PEER_LOGGING_RULES", QStringLiteral("*.debug=false\n*.info=false")));
        m_process.setProcessEnvironment(environment);
        if (qEnvironmentVariableIsSet("QV_PEER_LOGGING_RULES"))
            m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &ChatPeerProcess::readOutput);
        connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_errors += m_process.readAllStandardError(); });
        m_process.start(
            QStringLiteral(CHAT_PEER_PATH), { QString::number(hostNumber), user.login, m_userDir });
    }

    ~ChatPeerProcess() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    void command(const QString& line) { m_process.write((line + QLatin1Char('\n')).toUtf8()); }
    // Ends the client as the test lets go of it; true when it ended on its own after saying so.
    bool quit(int timeoutMs = 60000)
    {
        command(QStringLiteral("quit"));
        m_process.closeWriteChannel();
        const bool finished = m_process.waitForFinished(timeoutMs);
        readOutput();
        return finished && bye && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    // Ends the client at once, with no chance to finish anything (SIGKILL).
    void kill() { m_process.kill(); }
    QString userDir() const { return m_userDir; }
    QString clientDb() const { return QDir(m_userDir).filePath(QStringLiteral("client.db")); }
    QByteArray errors() const { return m_errors; }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    const ChatUser user;
    QTemporaryDir dir;
    bool online = false;
    bool failed = false;
    bool bye = false;
    int onlineCount = 0;
    int sent = 0;
    int offline = 0;
    QString typing;

private:
    void readOutput()
    {
        m_output += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_output.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_output.left(end));
            m_output.remove(0, end + 1);
            if (!line.startsWith(QLatin1String("peer ")))
                continue;
            const QStringList words = line.mid(5).split(QLatin1Char(' '));
            const QString& what = words.first();
            if (what == QLatin1String("online")) {
                online = true;
                ++onlineCount;
            } else if (what == QLatin1String("offline")) {
                online = false;
            } else if (what == QLatin1String("failed")) {
                failed = true;
            } else if (what == QLatin1String("bye")) {
                bye = true;
            } else if (what == QLatin1String("typing")) {
                typing = words.value(1);
            } else if (what == QLatin1String("messages")) {
                sent = words.value(1).toInt();
                offline = words.value(2).toInt();
            }
        }
    }

    QString m_userDir;
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};
