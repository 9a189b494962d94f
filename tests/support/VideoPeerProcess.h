#pragma once

// A video peer (support/VideoPeer.h) run by the program itself in a process of its own, and what
// it reported; and the two users of a simulator whose clients call each other with video.
#include "PbxSimulator.h"
#include "areas/ContactArea.h"

#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

class VideoPeerProcess : public QObject
{
public:
    struct User
    {
        QString login;
        QString resource;
        int id;
    };

    static inline const User alice { QStringLiteral("alice"), QStringLiteral("users/user-7"), 7 };
    static inline const User bob { QStringLiteral("bob"), QStringLiteral("users/user-1"), 1 };

    // Alice and Bob, who know each other, each with an account of their own.
    static void addUsers(pbxsim::PbxSimulator* sim)
    {
        for (const User* user : { &alice, &bob }) {
            const User& other = user == &alice ? bob : alice;
            pbxsim::PbxSimulator::UserAccount account;
            account.resourceName = user->resource;
            account.session.mutable_user_info()->set_name(user->login.toStdString());
            account.session.mutable_user_info()->mutable_identity()->set_userid(user->id);
            auto* list = account.contactList.mutable_contactlist();
            list->mutable_me()->set_contact(QStringLiteral("contacts/user-%1").arg(user->id).toStdString());
            auto* folder = list->add_contactfolders();
            folder->set_name("roles/role-1");
            folder->add_contactitems()->set_contact(
                QStringLiteral("contacts/user-%1").arg(other.id).toStdString());
            sim->addUser(user->login, QStringLiteral("secret"));
            sim->setUserAccount(user->login, account);
            qv::proto::contact::Contact contact;
            contact.set_name(QStringLiteral("contacts/user-%1").arg(user->id).toStdString());
            contact.mutable_display_name()->set_value(user->login.toStdString());
            sim->area<pbxsim::ContactArea>()->setContact(contact);
        }
    }

    VideoPeerProcess(int hostNumber, const User& user, const QString& background)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Warnings only, unless the run asks for more.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
            qEnvironmentVariable("QV_PEER_LOGGING_RULES", QStringLiteral("*.debug=false\n*.info=false")));
        // The peer keeps its registry and services until the process ends: no leak check for it
        // (the program that runs the test keeps its own).
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &VideoPeerProcess::readOutput);
        m_process.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("peer"), QString::number(hostNumber), user.login, m_dir.path(), background });
    }

    ~VideoPeerProcess() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    void command(const QByteArray& line) { m_process.write(line + '\n'); }

    bool failed = false;
    // The page's servers stopped.
    bool closed = false;
    QUrl url;

private:
    void readOutput()
    {
        m_output += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_output.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_output.left(end));
            m_output.remove(0, end + 1);
            if (line == QLatin1String("peer failed"))
                failed = true;
            else if (line == QLatin1String("peer closed"))
                closed = true;
            else if (line.startsWith(QLatin1String("peer url ")))
                url = QUrl(line.mid(9));
        }
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_output;
};
