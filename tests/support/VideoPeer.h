#pragma once

// One client of a video call in a process of its own: the connection services on a user
// directory of the caller's choice, the call, the video page's servers and the media stream
// controller, with the page served from the build tree (VIDEO_PAGE_ROOT, defined by the program
// that includes this). Started as "<program> peer <host number> <login> <user directory> <video
// background>"; it reports on standard output, one line each starting with "peer ": "online",
// "failed", "url <page url>", "closed" (the page's servers stopped), "bye". It reads the commands
// "hangup", "mute" (the call list's microphone) and "quit".
#include "../service/connection/ConnectionFixture.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "service/call/PhonecallService.h"
#include "service/video/MediaStreamService.h"
#include "service/video/VidoraService.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/video/VideoFormController.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstring>
#include <unistd.h>

class VideoPeer : public QObject
{
public:
    static constexpr int timeoutMs = 60000;

    // The peer's main when the arguments ask for it; -1 when they do not.
    static int run(int argc, char** argv)
    {
        if (argc != 6 || std::strcmp(argv[1], "peer") != 0)
            return -1;
        QGuiApplication app(argc, argv);
        ConnectionFixture f(QString::fromLocal8Bit(argv[2]).toInt(), true, QString::fromLocal8Bit(argv[4]));
        f.userName = QString::fromLocal8Bit(argv[3]);
        qApp->setProperty("RESOURCE_PATH", QStringLiteral(VIDEO_PAGE_ROOT));
        VideoPeer peer(&f, QString::fromLocal8Bit(argv[5]));
        if (!peer.start()) {
            report(QStringLiteral("failed"));
            return 1;
        }
        return app.exec();
    }

    VideoPeer(ConnectionFixture* fixture, const QString& background)
        : m_f(fixture)
        , m_background(background)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &VideoPeer::readInput);
    }

    bool start()
    {
        m_f->add(new service::PhonecallService, 100);
        m_vidora = m_f->add(new service::VidoraService, 100);
        m_f->add(new service::MediaStreamService, 100);
        m_f->start();
        auto* mainForm = new ui::MainFormController;
        m_f->registry.add(mainForm);
        mainForm->setRegistry(&m_f->registry);
        m_videoForm = new ui::VideoFormController;
        m_f->registry.add(m_videoForm);
        m_videoForm->setRegistry(&m_f->registry);
        auto* streams = new ui::mediastream::MediaStreamController;
        m_f->registry.add(streams);
        streams->setRegistry(&m_f->registry);
        m_videoForm->initController();
        streams->initController();
        m_videoForm->setVideoBackground(m_background);
        if (!m_f->goOnline(timeoutMs))
            return false;
        report(QStringLiteral("online"));
        m_f->account()->environment()->setVideoAvailable(true);
        connect(m_vidora, &service::VidoraService::vidoraWsActiveChanged, this, [this] {
            if (!m_vidora->wsStarted())
                report(QStringLiteral("closed"));
        });

        // Both clients hold the call under the same name, as the PBX names one call for both.
        const data::call::PhonecallPtr call(new data::call::Phonecall);
        call->initializeId(7);
        call->setInternal(true);
        call->setState(data::call::Phonecall::Busy);
        m_f->account()->calls()->addNewCall(call);
        Q_EMIT m_videoForm->showVidora();
        if (!m_vidora->wsStarted())
            return false;
        report(QStringLiteral("url ") + m_vidora->url());
        return true;
    }

private:
    static void report(const QString& line)
    {
        std::fputs(qPrintable(QStringLiteral("peer %1\n").arg(line)), stdout);
        std::fflush(stdout);
    }

    void readInput()
    {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input.setEnabled(false);
            quit();
            return;
        }
        m_buffer.append(buffer, n);
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(end).trimmed();
            m_buffer.remove(0, end + 1);
            if (line == "hangup")
                m_f->account()->calls()->clear();
            else if (line == "mute")
                m_f->account()->calls()->setMuted(true);
            else if (line == "quit")
                quit();
        }
    }

    void quit()
    {
        report(QStringLiteral("bye"));
        QCoreApplication::quit();
    }

    ConnectionFixture* m_f;
    const QString m_background;
    QSocketNotifier m_input;
    QByteArray m_buffer;
    service::VidoraService* m_vidora = nullptr;
    ui::VideoFormController* m_videoForm = nullptr;
};
