#pragma once

#include "ui/controller/AbstractController.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QQuickWindow;

namespace service {
class VidoraService;
}

namespace ui {

class UILoader;
class VideoFormController;
namespace mediastream {
class MediaStreamController;
}

// The two web-view windows: the video page of a call and the camera of a door intercom. Each is
// made on first use (the web view's module loads then, never at start), placed where the video
// window controller keeps it and saved there when it closes, with the same rectangle it was
// opened with. Only the video page's own origin may use the camera, the microphone and the
// screen; the intercom's address is opened only over http or https.
class WebViewWindowController : public ui::AbstractController
{
    Q_OBJECT

public:
    explicit WebViewWindowController(QObject* parent = nullptr);
    ~WebViewWindowController() override;

    void initController() override;
    void stop() override;

    QQuickWindow* videoWindow() const;
    QQuickWindow* doorbellWindow() const;

    // Whether an intercom's video address may be opened: http or https with a host.
    static bool isOpenableDoorbellUrl(const QUrl& url);

public Q_SLOTS:
    void showVidora(const QString& url);
    void stopVidora();
    void showDoorbell(const QString& name, const QString& url);
    void stopDoorbellVideo();

private:
    QObject* createWindow(const QVariantMap& properties);
    void updateCloseConfirmation();

    QSharedPointer<service::VidoraService> m_vidora;
    QSharedPointer<VideoFormController> m_videoForm;
    QSharedPointer<mediastream::MediaStreamController> m_streams;
    QPointer<QObject> m_videoWindow;
    QPointer<QObject> m_doorbellWindow;
};

} // namespace ui
