// The audio settings page in the width the settings pane has in a 1280 x 720 window: every text
// (labels, the switch, the names in the device and tone lists) is shown whole, wrapped where it is
// long, never cut.
#include "../AudioFixture.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The texts under item that are cut: a text item that elides, or a combo box too narrow for the
// entry it shows.
QStringList cutTexts(QQuickItem* item)
{
    QStringList cut;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (child->property("truncated").toBool())
            cut << child->property("text").toString();
        if (child->inherits("QQuickComboBox")) {
            // The entry shown is drawn by the box's text field, which scrolls instead of eliding.
            const auto* field = child->property("contentItem").value<QQuickItem*>();
            const double room = field ? field->width() - field->property("leftPadding").toDouble()
                    - field->property("rightPadding").toDouble()
                                      : 0;
            if (field && field->property("contentWidth").toDouble() > room + 0.5)
                cut << child->property("displayText").toString();
        }
        cut << cutTexts(child);
    }
    return cut;
}

} // namespace

class TestAudioSettingsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The faces the client draws with, which decide what fits.
        ui::QuveraTheme::configureApplicationFonts(qApp);
        m_store = new AudioStore;
        m_theme = m_store->add(new ui::QuveraTheme);
        ui::QuveraTheme* theme = m_theme;
        theme->initController();
        ui::registerDataModels();
        m_rig = std::make_unique<AudioFixture>(*m_store);
        m_rig->selectDevice(u"Integrated Softphone"_s);
        m_rig->startController();
        m_rig->stackReady({ AudioFixture::sipDevice(u"USB Headset with a long product name"_s, true, true),
            AudioFixture::sipDevice(u"Dock Speaker"_s, false, true) });
        QVERIFY(m_rig->rescanEnded());
        m_store->account()->environment()->setDesktopAudioControllerAvailable(true);

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, m_store->account());
        ui::ViewSingletons::publish(context->engine(), u"DesktopAudioController"_s, m_rig->controller);
        ui::ViewSingletons::publish(context->engine(), u"QuveraTheme"_s, m_theme);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_rig.reset();
        delete m_store;
    }

    // The page as wide as the settings pane leaves it in a 1280 x 720 window, and wider.
    void nothingIsCut_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("differentRingtones");
        QTest::newRow("1280 x 720") << 320 << false;
        QTest::newRow("1280 x 720, ringtone per kind") << 320 << true;
        QTest::newRow("1920 x 1080") << 760 << false;
    }

    void nothingIsCut()
    {
        QFETCH(int, width);
        QFETCH(bool, differentRingtones);
        m_rig->controller->setUseDifferentRingtones(differentRingtones);
        QQmlComponent component(
            m_engine.get(), QUrl(u"qrc:/qt/qml/app/mainContent/settings/AudioSettings.qml"_s));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setWidth(width);
        page->setHeight(page->implicitHeight());
        QCoreApplication::processEvents();
        const QStringList cut = cutTexts(page.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | "_s)));
    }

private:
    AudioStore* m_store = nullptr;
    ui::QuveraTheme* m_theme = nullptr;
    std::unique_ptr<AudioFixture> m_rig;
    std::unique_ptr<QQmlEngine> m_engine;
};

QTEST_MAIN(TestAudioSettingsView)
#include "tst_audiosettingsview.moc"
