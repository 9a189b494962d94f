#include "ui/video/VideoFormController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/video/VidoraService.h"
#include "ui/video/VideoFormController.h"
#include "util/file/FileUtil.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QScreen>
#include <QVariantMap>

namespace ui {

Q_LOGGING_CATEGORY(lcVideoForm, "ui.VideoFormController")

namespace {

const QString kWidth = QStringLiteral("videoForm~width");
const QString kHeight = QStringLiteral("videoForm~height");
const QString kX = QStringLiteral("videoForm~xPosition");
const QString kY = QStringLiteral("videoForm~yPosition");
const QString kDoorbellWidth = QStringLiteral("videoForm~doorbellWidth");
const QString kDoorbellHeight = QStringLiteral("videoForm~doorbellHeight");
const QString kDoorbellX = QStringLiteral("videoForm~doorbellXPosition");
const QString kDoorbellY = QStringLiteral("videoForm~doorbellYPosition");
const QString kScreen = QStringLiteral("videoForm~activeScreen");
const QString kBackground = QStringLiteral("video~background");
const QString kCustomBackground = QStringLiteral("video~customBackground");
const QString kCameraId = QStringLiteral("default~cameraId");

QVariantMap background(const char* name, const char* fileName, const QString& tooltip)
{
    return { { QStringLiteral("name"), QLatin1String(name) },
        { QStringLiteral("fileName"), QLatin1String(fileName) }, { QStringLiteral("tooltip"), tooltip } };
}

} // namespace

VideoFormController::VideoFormController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("VideoFormController"));
}

void VideoFormController::initController()
{
    m_settings = getRegistry()->get<service::SettingsStore>();
    m_vidora = getRegistry()->get<service::VidoraService>();
    m_backgrounds = {
        background("none", "no-thumb-240x168.png", tr("No background")),
        background("beach", "beach-thumb-240x168.jpg", tr("Beach")),
        background("cafe", "cafe-thumb-240x168.jpg", tr("Cafe")),
        background("design", "design-thumb-240x168.jpg", tr("Design")),
        background("gradient", "gradient-thumb-240x168.jpg", tr("Gradient")),
        background("sunset", "sunset-thumb-240x168.jpg", tr("Sunset")),
        background("texture", "texture-thumb-240x168.jpg", tr("Texture")),
        background("window", "window-thumb-240x168.jpg", tr("Window")),
        background("workspace", "workspace-thumb-240x168.jpg", tr("Workspace")),
    };
    connect(account()->environment(), &data::Environment::featureFlagsChanged, this,
        &VideoFormController::videoBackgroundChanged);
    m_customBackground = m_settings->getValueAsByteArray(kCustomBackground).toBase64();
    m_cameraId = m_settings->getValueAsString(kCameraId);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(1000);
    connect(&m_saveTimer, &QTimer::timeout, this, &VideoFormController::onSavePosition);
    connect(m_vidora.data(), &service::VidoraService::vidoraWsActiveChanged, this,
        &VideoFormController::vidoraActiveChanged);
    connect(this, &VideoFormController::showVidora, m_vidora.data(), &service::VidoraService::onShowVidora);
    m_vidora->publishObject(QStringLiteral("VideoFormController"), this);
    m_vidora->setVideoBackgroundSource([this] { return videoBackground(); });

    // A door intercom's camera opens by itself once its call is answered.
    connect(account()->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
        [this](const data::call::PhonecallPtr& call) {
            if (!call || !call->isDoorbellCall())
                return;
            QWeakPointer<data::call::Phonecall> weak = call;
            connect(call.data(), &data::call::Phonecall::stateChanged, this, [this, weak] {
                const auto call = weak.toStrongRef();
                if (!call || !call->isBusy() || !call->participant())
                    return;
                const auto item = account()->roster()->findItem(call->participant()->name());
                if (const auto doorbell = item.objectCast<data::Doorbell>())
                    Q_EMIT openVideoUrl(doorbell->fullName(), doorbell->videoUrl());
            });
        });

    m_background = m_settings->getValueAsString(kBackground, QStringLiteral("none"));
    Q_EMIT videoBackgroundChanged();
    restoreGeometry();
}

int VideoFormController::intSetting(const QString& key, int defaultValue) const
{
    const QVariant value = m_settings->getValue(key, defaultValue);
    return value.toString().toInt();
}

void VideoFormController::restoreGeometry()
{
    m_width = intSetting(kWidth, 1280);
    m_height = intSetting(kHeight, 720);
    m_doorbellWidth = intSetting(kDoorbellWidth, 1280);
    m_doorbellHeight = intSetting(kDoorbellHeight, 720);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int index = intSetting(kScreen, 0);
    m_screen = index >= 0 && index < screens.size() ? screens.at(index)
                                                    : (screens.isEmpty() ? nullptr : screens.first());
    const QRect area = activeScreen();
    const int centreX = area.isNull() ? 0 : area.x() + (area.width() - 1) / 2;
    const int centreY = area.isNull() ? 0 : area.y() + (area.height() - 1) / 2;
    const int defaultX = centreX - m_width / 2;
    const int defaultY = centreY - m_height / 2;
    m_x = intSetting(kX, defaultX);
    m_y = intSetting(kY, defaultY);
    m_doorbellX = intSetting(kDoorbellX, defaultX);
    m_doorbellY = intSetting(kDoorbellY, defaultY);
    if (!area.contains(QPoint(m_x + m_width / 2, m_y + m_height / 2))) {
        m_x = m_doorbellX = centreX;
        m_y = m_doorbellY = centreY;
    }
    Q_EMIT activeScreenChanged();
    Q_EMIT xPositionChanged();
    Q_EMIT yPositionChanged();
    Q_EMIT widthChanged();
    Q_EMIT heightChanged();
    Q_EMIT doorbellXPositionChanged();
    Q_EMIT doorbellYPositionChanged();
    Q_EMIT doorbellWidthChanged();
    Q_EMIT doorbellHeightChanged();
    Q_EMIT videoBackgroundChanged();
}

QRect VideoFormController::activeScreen() const
{
    return m_screen ? m_screen->availableGeometry() : QRect();
}

void VideoFormController::recomputeActiveScreen()
{
    const QPoint centre(m_x + m_width / 2, m_y + m_height / 2);
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(centre)) {
            m_screen = screen;
            Q_EMIT activeScreenChanged();
            return;
        }
    }
}

void VideoFormController::geometryChanged()
{
    if (account()->environment()->hasWindowSupport())
        m_saveTimer.start();
}

#define QV_VIDEO_SETTER(setter, member, signal, recompute)                                                   \
    void VideoFormController::setter(int value)                                                              \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        geometryChanged();                                                                                   \
        if (recompute)                                                                                       \
            recomputeActiveScreen();                                                                         \
        Q_EMIT signal();                                                                                     \
    }

QV_VIDEO_SETTER(setXPosition, m_x, xPositionChanged, true)
QV_VIDEO_SETTER(setYPosition, m_y, yPositionChanged, true)
QV_VIDEO_SETTER(setWidth, m_width, widthChanged, true)
QV_VIDEO_SETTER(setHeight, m_height, heightChanged, true)
QV_VIDEO_SETTER(setDoorbellXPosition, m_doorbellX, doorbellXPositionChanged, false)
QV_VIDEO_SETTER(setDoorbellYPosition, m_doorbellY, doorbellYPositionChanged, false)
QV_VIDEO_SETTER(setDoorbellWidth, m_doorbellWidth, doorbellWidthChanged, false)
QV_VIDEO_SETTER(setDoorbellHeight, m_doorbellHeight, doorbellHeightChanged, false)

#undef QV_VIDEO_SETTER

void VideoFormController::onSavePosition()
{
    const int index = m_screen ? int(QGuiApplication::screens().indexOf(m_screen.data())) : -1;
    m_settings->setIntMap({ { kWidth, m_width }, { kHeight, m_height }, { kX, m_x }, { kY, m_y },
        { kDoorbellWidth, m_doorbellWidth }, { kDoorbellHeight, m_doorbellHeight },
        { kDoorbellX, m_doorbellX }, { kDoorbellY, m_doorbellY }, { kScreen, index } });
}

bool VideoFormController::vidoraActive() const
{
    return m_vidora && m_vidora->wsStarted();
}

QString VideoFormController::videoBackground() const
{
    return account()->environment()->featureFlagBlurBg() ? m_background : QStringLiteral("none");
}

void VideoFormController::setVideoBackground(const QString& name)
{
    if (name == m_background)
        return;
    m_background = name;
    m_settings->setString(kBackground, name);
    Q_EMIT videoBackgroundChanged();
}

void VideoFormController::selectCustomBackground(const QString& imagePath)
{
    if (imagePath.isEmpty()) {
        qCWarning(lcVideoForm) << "image Path for custom Background image is empty";
        return;
    }
    QImageReader reader(util::FileUtil::toLocalPath(imagePath));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    const int longerSide = std::max(image.width(), image.height());
    const QByteArray jpeg = image.isNull()
        ? QByteArray()
        : util::FileUtil::compressUntilTargetSizeReached(image, std::min(longerSide, 1920), 512000, 50, 5);
    if (jpeg.isEmpty()) {
        qCWarning(lcVideoForm) << "compressed custom Backgroundimage is empty";
        return;
    }
    m_settings->setByteArray(kCustomBackground, jpeg);
    m_customBackground = jpeg.toBase64();
    setVideoBackground(QStringLiteral("custom"));
    Q_EMIT customBackgroundChanged();
}

void VideoFormController::setCameraId(const QString& value)
{
    if (value == m_cameraId)
        return;
    m_cameraId = value;
    m_settings->setString(kCameraId, value);
    Q_EMIT cameraIdChanged();
}

void VideoFormController::openDoorbellVideo(const QString& name, const QString& url)
{
    Q_EMIT openVideoUrl(name, url);
}

bool VideoFormController::isWebAddress(const QString& url) const
{
    return url.startsWith(u"http://", Qt::CaseInsensitive)
        || url.startsWith(u"https://", Qt::CaseInsensitive);
}

} // namespace ui
