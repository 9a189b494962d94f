// The pairing popup from the resource bundle with the pairing controller against the simulator on
// 127.0.0.187: it asks for a code when it opens, shows the picture the controller made of the PBX's
// code with its countdown, asks again with a minute left and on "Regenerate", shows the outcome page
// once the PBX reports the telephone paired, and on a refusal closes with the warning toast.
#include "../ShellFixture.h"
#include "areas/MobileArea.h"
#include "data/device/DeviceList.h"
#include "service/location/LocationsService.h"
#include "support/ServiceStack.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/device/PairDeviceController.h"
#include "ui/loader/DataModels.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using pbxsim::MobileArea;
using qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 187;
const QString kAccount = u"users/user-1"_s;
const QString kMobile = u"mobile"_s;

// Alice with a desk phone and a mobile telephone used through the mobile application.
qv::proto::api::CreateSessionResponse sessionResponse()
{
    qv::proto::api::CreateSessionResponse response;
    qv::proto::legacy::UserInfo* user = response.mutable_user_info();
    user->set_name("alice");
    user->mutable_identity()->set_userid(1);
    qv::proto::legacy::Location* location = user->mutable_locationlist()->add_locations();
    location->set_id(1);
    location->set_name("Office");
    location->set_isstatic(true);
    const auto add = [location](int id, const char* name, const char* type) {
        qv::proto::legacy::Phonedevice* device = location->add_deviceentries()->mutable_phonedevice();
        device->set_id(id);
        device->set_name(name);
        device->set_caption(name);
        device->set_type(type);
        device->add_capabilities("dial");
    };
    add(11, "desk", "Yealink T54W");
    add(13, "mobile", "Integrated External Phone");
    return response;
}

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

// The section of the user's mobile telephones, as the device settings show it.
constexpr const char* kSectionWindow = R"(
import QtQuick
import "qrc:/qt/qml/app/device"

Window {
    property alias section: section
    width: 1280
    height: 720
    visible: true
    MobileDevices {
        id: section
    }
}
)";

} // namespace

class TestPairingView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceStack> f;
    std::unique_ptr<ShellFixture> m_shell;
    ui::PairDeviceController* m_pairing = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    MobileArea* area() const { return f->sim->area<MobileArea>(); }
    QObject* popup() const { return m_window->property("popup").value<QObject*>(); }
    template<typename T = QQuickItem>
    T* child(const char* name) const
    {
        return popup()->findChild<T*>(QLatin1String(name));
    }
    // The devices of the pairing requests the PBX received, in order.
    QStringList requests() const
    {
        QStringList devices;
        for (const MobileArea::Request& request : area()->requests(ClientMessage::kStartPairing))
            devices << request.device;
        return devices;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        // The locations service takes the PBX's locations, and with them the devices.
        f = std::make_unique<ServiceStack>(
            hostNumber, ServiceStack::Services { { new service::LocationsService, 100 } });
        m_pairing = new ui::PairDeviceController;
        m_pairing->setRegistry(&f->registry);
        QVERIFY(f->startSimulator());
        f->sim->setSessionResponse(sessionResponse());
        QVERIFY(f->startSignedOut(kAccount, [this] {
            f->registry.add(new ui::MainFormController);
            f->registry.add(m_pairing);
            m_pairing->initController();
        }));
        QVERIFY(f->signIn());
        QTRY_VERIFY(f->account()->devices()->at(kMobile));
        m_shell = std::make_unique<ShellFixture>(&f->registry);

        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        ui::ViewSingletons::publish(
            m_engine.get(), u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(m_engine.get(), u"PairDeviceController"_s, m_pairing);
        // The mobile devices section lists the account's devices.
        ui::ViewSingletons::publish(m_engine.get(), u"CurrentAccount"_s, f->account());
        m_shell->publishTo(m_engine.get());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        m_shell.reset();
        f.reset();
    }

    void init()
    {
        // Each test starts with the telephone unpaired and the PBX's default code.
        if (f->account()->devices()->at(kMobile)->paired()) {
            QSignalSpy changed(f->account()->devices(), &data::DeviceList::listChanged);
            area()->setPaired(kMobile, false);
            QVERIFY(changed.wait(10000));
        }
        area()->clearRecord();
        area()->setQrCode(u"quvera-pairing:pbx/mobile/1"_s);
        area()->setLifetime(MobileArea::defaultLifetime);
        m_shell->clearToasts();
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
        QTRY_COMPARE(child("pairingValidity")->property("text").toString(), u"Still 5:00 minutes valid"_s);
        QVERIFY(child("pairingCodePage")->isVisible());

        QMetaObject::invokeMethod(child("regeneratePairingCode"), "clicked");
        QTRY_COMPARE(requests(), (QStringList { "mobile", "mobile" }));

        // The application used the code: the PBX reports the telephone paired.
        area()->completePairing(kMobile);
        QTRY_VERIFY(child("pairingDonePage")->isVisible());
        QVERIFY(!child("pairingCodePage")->isVisible());
    }

    // With a minute left the popup asks for a new code by itself.
    void renewsWithAMinuteLeft()
    {
        area()->setLifetime(61);
        QMetaObject::invokeMethod(popup(), "open");
        QTRY_COMPARE(child("pairingValidity")->property("text").toString(), u"Still 1:01 minutes valid"_s);
        QTRY_COMPARE_WITH_TIMEOUT(requests().size(), 2, 5000);
    }

    void failureClosesWithWarning()
    {
        // The PBX refuses the request.
        area()->failNextPairing(u"Pairing is switched off"_s);
        QMetaObject::invokeMethod(popup(), "open");
        QTRY_COMPARE(requests().size(), 1);
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(m_shell->shownToasts(),
            QStringList {
                u"warning Pairing not possible at the moment, please contact your administrator!"_s });
    }

    // The section lists the mobile telephone alone (not the desk phone) and follows its pairing.
    void mobileDevicesSection()
    {
        QQmlComponent component(m_engine.get());
        component.setData(kSectionWindow, QUrl(u"qrc:/test/MobileDevicesWindow.qml"_s));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        auto* section = window->property("section").value<QQuickItem*>();
        QVERIFY(section);
        QTRY_VERIFY(section->isVisible());
        // The rows are the repeater's items: in the section's visual tree, not among its children.
        const auto items = [section] {
            QList<QQuickItem*> all;
            QList<QQuickItem*> next { section };
            while (!next.isEmpty()) {
                QQuickItem* item = next.takeFirst();
                all << item;
                next << item->childItems();
            }
            return all;
        };
        const auto named = [&items](const QString& name) -> QQuickItem* {
            for (QQuickItem* item : items()) {
                if (item->objectName() == name)
                    return item;
            }
            return nullptr;
        };
        const auto rows = [&items] {
            QStringList names;
            for (const QQuickItem* item : items()) {
                if (item->objectName().startsWith(u"mobileDevice_"_s))
                    names << item->objectName();
            }
            return names;
        };
        const auto state = [&named] {
            QQuickItem* label = named(u"pairingState"_s);
            return label ? label->property("text").toString() : QString();
        };
        QCOMPARE(rows(), QStringList { u"mobileDevice_mobile"_s });
        QCOMPARE(state(), u"Not paired"_s);
        QVERIFY(named(u"pairDevice"_s));

        area()->setPaired(kMobile, true);
        QTRY_COMPARE(state(), u"Paired"_s);
        QTRY_VERIFY(named(u"unpairDevice"_s));
        QCOMPARE(rows(), QStringList { u"mobileDevice_mobile"_s });
    }
};

QTEST_MAIN(TestPairingView)
#include "tst_pairingview.moc"
