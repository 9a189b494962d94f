// Settings > Video in the width the settings pane has in a 1280 x 720 window and in a 1920 x 1080
// one: the background tiles (none, blur, the eight built-in pictures and, once there is one, the
// user's own picture), each with its thumbnail and its name shown whole; a click on a tile chooses
// that background. With QV_SCREENSHOT_DIR set it keeps a picture of the page at each width.
#include "service/video/VidoraService.h"
#include "support/StoreFixture.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/video/VideoFormController.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The texts under item that are cut.
QStringList cutTexts(QQuickItem* item)
{
    QStringList cut;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("truncated").toBool())
            cut << child->property("text").toString();
        cut << cutTexts(child);
    }
    return cut;
}

QQuickItem* find(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestVideoSettingsView : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    ui::VideoFormController* m_form = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    QTemporaryDir m_files;

    // The page in a window of that width, as tall as the page wants.
    std::unique_ptr<QQuickWindow> show(int width, QQuickItem** page)
    {
        QQmlComponent component(
            m_engine.get(), QUrl(u"qrc:/qt/qml/app/mainContent/settings/VideoSettings.qml"_s));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (!item) {
            qWarning() << component.errorString();
            return nullptr;
        }
        auto window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        item->setParentItem(window->contentItem());
        item->setParent(window.get());
        item->setX(16);
        item->setY(16);
        item->setWidth(width);
        window->resize(width + 32, int(item->implicitHeight()) + 32);
        window->show();
        *page = item;
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        f = std::make_unique<StoreFixture>();
        f->registry.add(new service::VidoraService);
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        // The controllers after the services, as the client starts them.
        auto* theme = new ui::QuveraTheme;
        f->registry.add(theme);
        theme->setRegistry(&f->registry);
        theme->initController();
        m_form = new ui::VideoFormController;
        f->registry.add(m_form);
        m_form->setRegistry(&f->registry);
        m_form->initController();
        ui::registerDataModels();
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(context->engine(), u"VideoFormController"_s, m_form);
        ui::ViewSingletons::publish(context->engine(), u"QuveraTheme"_s, theme);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        f.reset();
    }

    void tiles_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("ownPicture");
        QTest::newRow("1280 x 720") << 320 << false;
        QTest::newRow("1920 x 1080") << 760 << false;
        QTest::newRow("1280 x 720, own picture") << 320 << true;
        QTest::newRow("1920 x 1080, own picture") << 760 << true;
    }

    void tiles()
    {
        QFETCH(int, width);
        QFETCH(bool, ownPicture);
        if (ownPicture && m_form->customBackgroundImage().isEmpty()) {
            QImage picture(1600, 900, QImage::Format_RGB32);
            picture.fill(QColor(0x2e, 0x7d, 0x32));
            const QString path = m_files.filePath(u"holiday.png"_s);
            QVERIFY(picture.save(path));
            m_form->selectCustomBackground(path);
        }
        m_form->setVideoBackground(u"none"_s);
        QQuickItem* page = nullptr;
        const auto window = show(width, &page);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QStringList names { u"none"_s, u"blur"_s, u"beach"_s, u"cafe"_s, u"design"_s, u"gradient"_s,
            u"sunset"_s, u"texture"_s, u"window"_s, u"workspace"_s };
        if (ownPicture)
            names << u"custom"_s;
        for (const QString& name : names) {
            QQuickItem* tile = find(page, u"videoBackground_"_s + name);
            QVERIFY2(tile, qPrintable(name));
            QQuickItem* thumbnail = find(tile, u"thumbnail"_s);
            QVERIFY(thumbnail);
            // Ready: the thumbnail is among the client's resources (or the stored picture).
            QTRY_COMPARE(thumbnail->property("status").toInt(), 1);
        }
        QVERIFY(!find(page, u"videoBackground_custom"_s) || ownPicture);
        // The tiles wrap in the page's width: the window as tall as the page then is.
        QTest::qWait(100);
        page->setHeight(page->implicitHeight());
        window->resize(width + 32, int(page->implicitHeight()) + 32);
        QTRY_COMPARE(window->height(), int(page->implicitHeight()) + 32);
        const QStringList cut = cutTexts(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | "_s)));
        const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window->grabWindow().save(QDir(shots).filePath(
                u"settings-video-%1%2.png"_s.arg(width).arg(ownPicture ? u"-own"_s : QString())));

        // A click on a tile chooses its background.
        const QString chosen = ownPicture ? u"custom"_s : u"beach"_s;
        QQuickItem* tile = find(page, u"videoBackground_"_s + chosen);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
            tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
        QTRY_COMPARE(m_form->videoBackground(), chosen);
        QCOMPARE(f->settings->getValueAsString(u"video~background"_s), chosen);
    }
};

QTEST_MAIN(TestVideoSettingsView)
#include "tst_videosettingsview.moc"
