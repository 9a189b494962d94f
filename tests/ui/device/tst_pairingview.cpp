// The pairing popup from the resource bundle with a stand-in for the pairing controller: it asks for
// a code when it opens, shows the picture the controller made with its countdown, asks again with a
// minute left and on "Regenerate", shows the outcome page on pairingDone, and on a failure closes
// with the warning toast.
#include "../ShellFixture.h"
#include "../ThemeFixture.h"
#include "ui/device/PairingCodeImage.h"
#include "ui/loader/DataModels.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kStandIns = R"(
import QtQuick

QtObject {
    property QtObject theme: QtObject {
        property color text1: "#202020"
        property color text2: "#606060"
        property color highlightGreen: "green"
        property color highlightRed: "red"
    }
    property QtObject pairing: QtObject {
        property string qrImage: ""
        property int lifeTime: 300
        property var requests: []
        property bool fail: false
        signal pairingDone()
        function startPairing(device, callback) {
            requests = requests.concat([device]);
            if (fail)
                callback.failure("Request timeout");
            else
                callback.success({});
        }
    }
}
)";

constexpr const char* kWindow = R"(
import QtQuick
import "qrc:/qt/qml/app/device"

Window {
    property alias popup: popup
    width: 1280
    height: 720
    visible: true
    PairingPopup {
        id: popup
        deviceName: "mobile"
        deviceCaption: "Mobile phone"
    }
}
)";

} // namespace

class TestPairingView : public QObject
{
    Q_OBJECT

    // The views' theme, outliving the engine.
    ThemeFixture m_theme;
    ShellFixture m_shell { &m_theme.registry };
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_standIns;
    std::unique_ptr<QQuickWindow> m_window;

    QObject* standIn(const char* name) const { return m_standIns->property(name).value<QObject*>(); }
    QObject* pairing() const { return standIn("pairing"); }
    QObject* popup() const { return m_window->property("popup").value<QObject*>(); }
    template<typename T = QQuickItem>
    T* child(const char* name) const
    {
        return popup()->findChild<T*>(QLatin1String(name));
    }
    QStringList requests() const { return pairing()->property("requests").toStringList(); }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlComponent standIns(m_engine.get());
        standIns.setData(kStandIns, QUrl(u"qrc:/test/StandIns.qml"_s));
        m_standIns.reset(standIns.create());
        QVERIFY2(m_standIns, qPrintable(standIns.errorString()));
        QQmlContext* context = m_engine->rootContext();
        m_theme.publishTo(context->engine());
        context->setContextProperty(u"PairDeviceController"_s, pairing());
        m_shell.publishTo(context->engine());
    }

    void init()
    {
        pairing()->setProperty("requests", QStringList {});
        pairing()->setProperty("fail", false);
        pairing()->setProperty("lifeTime", 300);
        pairing()->setProperty("qrImage", ui::PairingCodeImage::imageSource(u"quvera-pairing:pbx/mobile/1"_s));
        QQmlComponent component(m_engine.get());
        component.setData(kWindow, QUrl(u"qrc:/test/PairingWindow.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
    }

    void cleanup() { m_window.reset(); }

    void codeThenOutcome()
    {
        QMetaObject::invokeMethod(popup(), "open");
        QTRY_COMPARE(requests(), QStringList { "mobile" });
        QTRY_COMPARE(child("pairingQrCode")->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(child("pairingValidity")->property("text").toString(), u"Still 5:00 minutes valid"_s);
        QVERIFY(child("pairingCodePage")->isVisible());

        QMetaObject::invokeMethod(child("regeneratePairingCode"), "clicked");
        QCOMPARE(requests(), (QStringList { "mobile", "mobile" }));

        QMetaObject::invokeMethod(pairing(), "pairingDone");
        QTRY_VERIFY(child("pairingDonePage")->isVisible());
        QVERIFY(!child("pairingCodePage")->isVisible());
    }

    // With a minute left the popup asks for a new code by itself.
    void renewsWithAMinuteLeft()
    {
        pairing()->setProperty("lifeTime", 61);
        QMetaObject::invokeMethod(popup(), "open");
        QTRY_COMPARE(child("pairingValidity")->property("text").toString(), u"Still 1:01 minutes valid"_s);
        QTRY_COMPARE_WITH_TIMEOUT(requests().size(), 2, 5000);
    }

    void failureClosesWithWarning()
    {
        // The request fails at once, as it does offline.
        pairing()->setProperty("fail", true);
        QMetaObject::invokeMethod(popup(), "open");
        QTRY_COMPARE(requests().size(), 1);
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(m_shell.shownToasts(),
            QStringList {
                u"warning Pairing not possible at the moment, please contact your administrator!"_s });
    }
};

QTEST_MAIN(TestPairingView)
#include "tst_pairingview.moc"
