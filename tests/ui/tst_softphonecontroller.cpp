// The softphone registration controller with the engine on the real SIP stack against kamailio
// on pbx171.quvera.test (127.0.0.171): the softphone registers only while the integrated softphone
// is the selected device, re-registers on request, and tells the user through one error toast when
// another client of the user holds the registration.
#include "SipRegistrar.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/toast/Toast.h"
#include "engine/ZkSoftphone.h"
#include "service/store/SettingsStore.h"
#include "support/DeviceFixture.h"
#include "support/StoreFixture.h"
#include "ui/call/SoftphoneController.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using qv::ZkSoftphone;
using qv::test::SipRegistrar;

namespace {

constexpr int hostNumber = 171;
const QString deskName = QStringLiteral("Desk");
const QString softphoneName = QStringLiteral("Softphone");

} // namespace

class TestSoftphoneController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_directory;
    SipRegistrar m_registrar { hostNumber };
    StoreFixture m_store;
    ui::ToastController* m_toasts = nullptr;
    ZkSoftphone* m_phone = nullptr;
    ui::SoftphoneController* m_controller = nullptr;

    template<typename T>
    T* add(T* service)
    {
        m_store.registry.add(service);
        service->setRegistry(&m_store.registry);
        return service;
    }

    data::Account* account() const { return m_store.account(); }

    QStringList lostToasts() const
    {
        QStringList texts;
        for (const QSharedPointer<data::ui::Toast>& toast : m_toasts->toasts()->getToasts()) {
            if (toast->getTag() == QLatin1String("SipConnectionLost"))
                texts << toast->getMessage();
        }
        return texts;
    }

    // The expiry of the next REGISTER of the user that kamailio sees.
    QString nextRegisterExpiry()
    {
        const QRegularExpressionMatch match = m_registrar.waitForLine(
            QRegularExpression(QStringLiteral("^REGISTER user=1001 .*expires=\\[(\\d*)\\]")));
        return match.hasMatch() ? match.captured(1) : QStringLiteral("none");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_directory.isValid());
        QVERIFY2(m_registrar.start(), qPrintable(m_registrar.errorString()));
        m_store.start();
        m_toasts = add(new ui::ToastController);
        m_toasts->initController();
        m_phone = add(new ZkSoftphone);
        m_phone->setDataDirectory(m_directory.filePath(QStringLiteral("sip")));
        m_phone->setUseFiles(true);
        m_phone->init();

        data::Account* user = account();
        DeviceFixture::setDevices(user,
            { DeviceFixture::desk(11, deskName),
                DeviceFixture::softphone(
                    17, softphoneName, QStringLiteral("1001"), m_registrar.password()) });
        user->devices()->selectDevice(softphoneName);
        m_controller = add(new ui::SoftphoneController);
        m_controller->initController();

        user->environment()->setLoginDetailsInstanceName(m_registrar.hostName());
        user->environment()->setCurrentServerAddress(m_registrar.hostName());
        QSignalSpy ready(m_phone, &ZkSoftphone::pjSipReady);
        // The store came up before the engine: it comes up again, as at a sign-in.
        user->setStoreState(data::Account::StoreInitial);
        user->setStoreState(data::Account::StoreReady);
        QVERIFY(ready.wait(10000));
        user->setConnectionState(data::Account::ConnectionSyncing);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->sipRegistered(), 10000);
        QVERIFY(m_controller->thisClientRegistered());
    }

    void init()
    {
        account()->devices()->selectDevice(softphoneName);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->sipRegistered(), 10000);
        m_registrar.lines().skipAll();
        m_toasts->toasts()->clear();
    }

    void cleanupTestCase()
    {
        m_phone->stop();
        m_registrar.stop();
    }

    // A desk phone as the selected device unregisters the softphone and drops the lost-connection
    // toast; the softphone selected again registers.
    void onlyTheSoftphoneRegisters()
    {
        m_toasts->addCustomToast(QLoggingCategory("test"), data::ui::Toast::Error, QStringLiteral("lost"), -1,
            QString(), QStringLiteral("SipConnectionLost"));
        QSignalSpy states(m_controller, &ui::SoftphoneController::sipConnectionStateChanged);
        account()->devices()->selectDevice(deskName);
        QCOMPARE(nextRegisterExpiry(), QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->sipRegistered(), 10000);
        QVERIFY(lostToasts().isEmpty());
        QVERIFY(!states.isEmpty());
        QCOMPARE(states.last(), (QVariantList { false, true }));

        account()->devices()->selectDevice(softphoneName);
        QCOMPARE(nextRegisterExpiry(), QStringLiteral("300"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->sipRegistered(), 10000);
        QTRY_COMPARE(states.last(), (QVariantList { true, true }));
        QVERIFY(lostToasts().isEmpty());
    }

    // "Reconnect now": a registered softphone unregisters, then registers again.
    void reconnectRegistersAgain()
    {
        m_controller->checkSoftphoneRegistration();
        QCOMPARE(nextRegisterExpiry(), QStringLiteral("0"));
        QCOMPARE(nextRegisterExpiry(), QStringLiteral("300"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_controller->sipRegistered() && m_controller->thisClientRegistered(), 10000);
    }

    // The PBX reports that another client of the user registered: one error toast, gone once this
    // client holds the registration again.
    void anotherClientTakesTheRegistration()
    {
        m_phone->onRegisterEvent(QStringLiteral("1001"), QStringLiteral("other-client/1"));
        QVERIFY(!m_controller->thisClientRegistered());
        QCOMPARE(
            lostToasts(), QStringList { QStringLiteral("Another client has registered the SIP connection") });

        m_phone->onRegisterEvent(QStringLiteral("1001"), m_phone->createSipUserAgent());
        QVERIFY(m_controller->thisClientRegistered());
        QVERIFY(lostToasts().isEmpty());
    }

    // While the client is not online the softphone stays unregistered.
    void offlineDoesNotRegister()
    {
        account()->setConnectionState(data::Account::ConnectionConnecting);
        m_controller->checkSoftphoneRegistration();
        QCOMPARE(nextRegisterExpiry(), QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->sipRegistered(), 10000);
        account()->setConnectionState(data::Account::ConnectionSyncing);
        m_controller->checkSoftphoneRegistration();
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->sipRegistered(), 10000);
    }

    // In remote-desktop mode the views hear nothing of the registration.
    void remoteDesktopModeIsSilent()
    {
        QSignalSpy states(m_controller, &ui::SoftphoneController::sipConnectionStateChanged);
        account()->environment()->setIsRdpMode(true);
        Q_EMIT m_phone->registerStateChanged(true, true, false);
        account()->environment()->setIsRdpMode(false);
        Q_EMIT m_phone->registerStateChanged(true, true, false);
        QCOMPARE(states.count(), 1);
    }

    void hdAudioIsStoredOnChangeOnly()
    {
        const bool current = m_controller->hdAudio();
        QSignalSpy changed(m_controller, &ui::SoftphoneController::hdAudioChanged);
        m_controller->setHdAudio(current);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m_store.settings->keyExists(QStringLiteral("zksoftphone~HdAudio")));
        m_controller->setHdAudio(!current);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_controller->hdAudio(), !current);
        QCOMPARE(m_store.settings->getValueAsBool(QStringLiteral("zksoftphone~HdAudio"), current), !current);
        m_controller->setHdAudio(current);
    }

    // The call list's mute requests reach the softphone; a new call keeps the mute as it is.
    void muteStaysWithTheCalls()
    {
        data::call::PhonecallList* calls = account()->calls();
        Q_EMIT calls->doMute();
        QVERIFY(m_phone->isMuted());
        QVERIFY(calls->muted());
        calls->addNewCall(data::call::PhonecallPtr(new data::call::Phonecall(nullptr)));
        QVERIFY(m_phone->isMuted());
        QVERIFY(calls->muted());
        Q_EMIT calls->doUnmute();
        QVERIFY(!m_phone->isMuted());
        QVERIFY(!calls->muted());
        calls->clear();
    }
};

QTEST_MAIN(TestSoftphoneController)
#include "tst_softphonecontroller.moc"
