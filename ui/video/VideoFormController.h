#pragma once

#include "ui/controller/AbstractController.h"

#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>

class QScreen;

namespace service {
class SettingsStore;
class VidoraService;
} // namespace service

namespace ui {

// The settings of the two video windows (the video conference and the door intercom's camera)
// and of the video picture: the windows' geometry, restored at start, saved a second after the
// last change and kept on a visible screen; the virtual background; the camera the video page
// used last. It opens no window itself: the web-view windows read their geometry here.
class VideoFormController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QRect activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(int xPosition READ xPosition WRITE setXPosition NOTIFY xPositionChanged)
    Q_PROPERTY(int yPosition READ yPosition WRITE setYPosition NOTIFY yPositionChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(int doorbellXPosition READ doorbellXPosition WRITE setDoorbellXPosition NOTIFY
            doorbellXPositionChanged)
    Q_PROPERTY(int doorbellYPosition READ doorbellYPosition WRITE setDoorbellYPosition NOTIFY
            doorbellYPositionChanged)
    Q_PROPERTY(int doorbellWidth READ doorbellWidth WRITE setDoorbellWidth NOTIFY doorbellWidthChanged)
    Q_PROPERTY(int doorbellHeight READ doorbellHeight WRITE setDoorbellHeight NOTIFY doorbellHeightChanged)
    Q_PROPERTY(bool vidoraActive READ vidoraActive NOTIFY vidoraActiveChanged)
    Q_PROPERTY(QVariantList videoBackgrounds READ videoBackgrounds CONSTANT)
    Q_PROPERTY(
        QString videoBackground READ videoBackground WRITE setVideoBackground NOTIFY videoBackgroundChanged)
    Q_PROPERTY(QString customBackgroundImage READ customBackgroundImage NOTIFY customBackgroundChanged)
    Q_PROPERTY(QString cameraId READ cameraId NOTIFY cameraIdChanged)

public:
    explicit VideoFormController(QObject* parent = nullptr);

    void initController() override;

    QRect activeScreen() const;
    int xPosition() const { return m_x; }
    int yPosition() const { return m_y; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int doorbellXPosition() const { return m_doorbellX; }
    int doorbellYPosition() const { return m_doorbellY; }
    int doorbellWidth() const { return m_doorbellWidth; }
    int doorbellHeight() const { return m_doorbellHeight; }
    void setXPosition(int value);
    void setYPosition(int value);
    void setWidth(int value);
    void setHeight(int value);
    void setDoorbellXPosition(int value);
    void setDoorbellYPosition(int value);
    void setDoorbellWidth(int value);
    void setDoorbellHeight(int value);

    bool vidoraActive() const;
    QVariantList videoBackgrounds() const { return m_backgrounds; }
    QString videoBackground() const;
    void setVideoBackground(const QString& name);
    // The stored custom picture as Base64, empty when there is none.
    QString customBackgroundImage() const { return QString::fromLatin1(m_customBackground); }
    QString cameraId() const { return m_cameraId; }
    Q_INVOKABLE void setCameraId(const QString& value);

    // Asks for the video window of the active call.
    Q_INVOKABLE void requestVidora() { Q_EMIT showVidora(); }
    Q_INVOKABLE void openDoorbellVideo(const QString& name, const QString& url);
    // An address that the views load from the web: it starts with http:// or https://, in any case.
    // An intercom's video and still picture are shown only from such an address.
    Q_INVOKABLE bool isWebAddress(const QString& url) const;

public Q_SLOTS:
    // Stores the picture of a local path or file URL, made a JPEG of at most 1920 pixels and about
    // 500 kB, as the custom background and selects it.
    void selectCustomBackground(const QString& imagePath);

Q_SIGNALS:
    void activeScreenChanged();
    void xPositionChanged();
    void yPositionChanged();
    void widthChanged();
    void heightChanged();
    void doorbellXPositionChanged();
    void doorbellYPositionChanged();
    void doorbellWidthChanged();
    void doorbellHeightChanged();
    void vidoraActiveChanged();
    void videoBackgroundChanged();
    void customBackgroundChanged();
    void cameraIdChanged();
    void showVidora();
    void openVideoUrl(const QString& name, const QString& url);

private Q_SLOTS:
    void onSavePosition();

private:
    void restoreGeometry();
    void geometryChanged();
    void recomputeActiveScreen();
    int intSetting(const QString& key, int defaultValue) const;

    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::VidoraService> m_vidora;
    QPointer<QScreen> m_screen;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_doorbellX = 0;
    int m_doorbellY = 0;
    int m_doorbellWidth = 0;
    int m_doorbellHeight = 0;
    QString m_background = QStringLiteral("none");
    QVariantList m_backgrounds;
    QByteArray m_customBackground;
    QString m_cameraId;
    QTimer m_saveTimer;
};

} // namespace ui
