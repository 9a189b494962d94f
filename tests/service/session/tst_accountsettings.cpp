// The user's password, PIN, call redirection and avatar against the simulator: what is sent, what
// the view that asked hears back (also offline), the toasts, and the local redirection state.
#include "../connection/ConnectionFixture.h"
#include "areas/AccountArea.h"
#include "areas/ContactArea.h"
#include "data/roster/Contact.h"
#include "data/roster/PhoneState.h"
#include "util/ui/Callback.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

using data::Account;
using pbxsim::PbxSimulator;
using service::IdentityService;
using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;

namespace {

// Encodes in memory: save() writes through the buffer straight into bytes, so the array is
// complete when save() returns. The format name picks the encoder and so decides what the service
// later gets to see.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One colour for all pixels, so that even a 2000 x 2000 image becomes a small PNG. It is the
// counterpart of noise() and shows that the file size matters for an upload, not the number of
// pixels.
QImage plain(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// A picture that does not compress well: random pixels.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 keeps one pixel in 32 bits, so a scan line can be written as an array of
        // quint32 with exactly width elements. The format ignores the top byte, so random bits
        // there do no harm.
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        QRandomGenerator::global()->fillRange(line, width);
    }
    return image;
}

constexpr int hostNumber = 83;
// Upper limit for one answer or one reconnection. The waits end as soon as their condition holds,
// so the high value costs time only when a test fails.
constexpr int timeoutMs = 40000;

// What a view's callback heard.
struct Heard
{
    // Lists and counters instead of flags, so that a test can tell one report from two.
    QList<QVariantMap> successes;
    QStringList failures;
    int done = 0;
    int inProgress = 0;

    // True from the first success or failure on. It does not look at done or inProgress, so a test
    // that cares about these has to check them itself after the wait.
    bool ended() const { return !successes.isEmpty() || !failures.isEmpty(); }
};

} // namespace

// All slots share one simulator and one logged-in client, both started in initTestCase(). QtTest
// runs the slots in the order of their declaration, and init() puts back only the connection, the
// record and the toasts. Everything else a slot changes, such as the feature flags, the account
// name or the redirection, stays for the slots after it.
class TestAccountSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    QSharedPointer<IdentityService> identity;
    QStringList toasts; // "<tag>:<text>"

    // Makes a callback that writes what it hears into heard. The lambdas keep the raw pointer, so
    // heard has to outlive the signals of the callback. The callback itself is a child of the test
    // object and needs no deletion by the caller.
    util::ui::Callback* callback(Heard* heard)
    {
        auto* callback = new util::ui::Callback(this);
        connect(callback, &util::ui::Callback::success, this,
            [heard](const QVariantMap& map) { heard->successes << map; });
        connect(callback, &util::ui::Callback::failure, this,
            [heard](const QString& text) { heard->failures << text; });
        connect(callback, &util::ui::Callback::done, this, [heard] { ++heard->done; });
        connect(callback, &util::ui::Callback::inProgress, this, [heard] { ++heard->inProgress; });
        return callback;
    }

    // Counts in the simulator's record, which init() empties before each slot and data row. The
    // result is therefore the number of such requests in the current row.
    int sentOf(ClientMessage::MsgCase msgCase) const
    {
        int count = 0;
        for (const PbxSimulator::Received& received : f->sim->received())
            count += received.message.msg_case() == msgCase ? 1 : 0;
        return count;
    }

    // Runs the event loop until the client has caught up with the server. FastForward is the state
    // the tests take as online. The result is false on a timeout, so callers wrap it in QVERIFY.
    bool waitOnline()
    {
        return QTest::qWaitFor([&] { return f->state() == QLatin1String("FastForward"); }, timeoutMs);
    }

    // The client's own idea of the redirection. What the server holds is read from the simulator's
    // AccountArea instead.
    QString redirectionNow() const { return f->account()->phoneState()->redirection(); }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        f->start();
        auto toastService = f->registry.get<service::ToastService>();
        // Both signals have the same signature, so one loop connects them. The list therefore does
        // not show whether a toast was a warning or a success; the tests tell them apart by tag
        // and text.
        for (auto kind : { &service::ToastService::warning, &service::ToastService::success }) {
            connect(toastService.data(), kind, this,
                [this](const QLoggingCategory&, const QString& text, const QString& tag, int) {
                    // The colon is there even if the tag is empty, which is why the expected text
                    // of a toast without a tag starts with ':'.
                    toasts << tag + ':' + text;
                });
        }
        identity = f->registry.get<IdentityService>();
        QTRY_COMPARE(f->account()->storeState(), Account::StoreReady);
        // The state machine first has to come to rest without a login. Only then are the
        // credentials supplied, so the connection that follows is the one started by
        // connectWithStoredLogin().
        QTRY_COMPARE(f->state(), QStringLiteral("FailurePermanent"));
        QVERIFY(f->connectWithStoredLogin());
        QVERIFY(waitOnline());
    }

    void init()
    {
        // QtTest calls init() before each data row as well, so each row starts with no toasts and
        // an empty record.
        toasts.clear();
        f->sim->clearRecord();
        // A slot that fails between sleep() and wake() leaves the client offline. Connecting again
        // here keeps that failure from spreading to the slots after it.
        if (f->state() != QLatin1String("FastForward")) {
            emit f->machine->enterConnectingState();
            QVERIFY(waitOnline());
        }
    }

    void cleanupTestCase() { f.reset(); }

    // The length limits hold locally; the server's refusal and its confirmation both reach the
    // view and the toasts.
    void changePassword_data()
    {
        // A negative length stands for a password of that many characters which the simulator is
        // told to refuse. The other rows sit on both sides of the limits: 7 and 50 stay local, 8
        // and 49 are sent.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("toast");
        QTest::newRow("7") << 7 << false << false
                           << "passwordAtLeast8:The new password needs to be at least 8 characters in length";
        QTest::newRow("8") << 8 << true << true << ":Password has been changed";
        QTest::newRow("49") << 49 << true << true << ":Password has been changed";
        QTest::newRow("50")
            << 50 << false << false
            << "passwordLess50:The new password needs to be less than 50 characters in length";
        // Twelve characters pass the local check, so the request goes out and the failure can only
        // come from the server.
        QTest::newRow("refused by the server")
            << -12 << true << false
            << "passwordSecurity:Failed to change the password. It may not comply "
               "with the password complexity requirements";
    }

    void changePassword()
    {
        QFETCH(int, length);
        QFETCH(bool, sent);
        QFETCH(bool, succeeds);
        QFETCH(QString, toast);
        // The refusal has to be scripted before the signal is emitted, as the simulator may answer
        // at once.
        if (length < 0)
            f->sim->setFailure(ClientMessage::kChangePasswordRequest);
        // For the row with -12 this gives twelve times the letter p.
        const QString password(qAbs(length), QLatin1Char('p'));
        Heard heard;
        emit f->account()->doChangePassword(password, callback(&heard));
        QTRY_VERIFY_WITH_TIMEOUT(heard.ended(), timeoutMs);
        // Comes before the checks because a failing QCOMPARE returns from the slot at once, and
        // the script would then refuse the password of a later row too.
        f->sim->resetScript(ClientMessage::kChangePasswordRequest);
        QCOMPARE(sentOf(ClientMessage::kChangePasswordRequest), sent ? 1 : 0);
        QCOMPARE(heard.successes.size(), succeeds ? 1 : 0);
        QCOMPARE(heard.failures.size(), succeeds ? 0 : 1);
        // The toast may come after the callback, hence the wait. Comparing the whole list also
        // finds a second toast.
        QTRY_COMPARE(toasts, QStringList { toast });
        // Reads the password back from the simulator, which shows that it arrived unchanged and
        // not merely that some request was confirmed.
        if (succeeds)
            QCOMPARE(f->sim->area<pbxsim::AccountArea>()->password(), password);
    }

    void pin()
    {
        // Goes first on purpose: once the answer to the second request is here, a request caused
        // by this one would already be in the record. The count at the end thus needs no waiting
        // time of its own.
        emit f->account()->doGetPin(nullptr);
        Heard heard;
        emit f->account()->doGetPin(callback(&heard));
        QTRY_VERIFY_WITH_TIMEOUT(heard.ended(), timeoutMs);
        QCOMPARE(heard.successes.size(), 1);
        QCOMPARE(heard.successes.first().value(QStringLiteral("pin")), QVariant(QStringLiteral("4711")));
        // The one without a callback sent nothing.
        QCOMPARE(sentOf(ClientMessage::kGetPinRequest), 1);
    }

    // Offline, every request tells the view at once instead of leaving it waiting.
    void offlineRequestsReportToTheView()
    {
        f->sleepMonitor->sleep();
        // Waits for the disconnection before anything is asked, because a request made earlier
        // could still reach the server.
        QTRY_COMPARE(f->connectionState(), int(Account::ConnectionDisconnected));
        // One record for each request, so that two reports for one view cannot hide a missing
        // report for another.
        Heard password, pin, fetch;
        emit f->account()->doChangePassword(QStringLiteral("a-good-password"), callback(&password));
        emit f->account()->doGetPin(callback(&pin));
        emit f->account()->doFetchRedirection(callback(&fetch));
        QTRY_VERIFY_WITH_TIMEOUT(password.ended() && pin.ended() && fetch.ended(), timeoutMs);
        // The view gets exactly one failure and one done. A missing done would fail here although
        // ended() was already true.
        for (const Heard* heard : { &password, &pin, &fetch }) {
            QCOMPARE(heard->failures, QStringList { QStringLiteral("You're offline") });
            QCOMPARE(heard->done, 1);
        }
        // Waking up reconnects the client, so the next slot starts online.
        f->sleepMonitor->wake();
        QVERIFY(waitOnline());
    }

    // With the enhanced redirection: set, read back, and the local state follows what is in force.
    void redirection()
    {
        // The flag selects the enhanced redirection. Without it doRedirect takes the legacy way
        // that legacyRedirection() tests.
        f->account()->environment()->setFeatureFlags({ QStringLiteral("ZK-15660_redirect_type") });
        Heard empty;
        emit f->account()->doFetchRedirection(callback(&empty));
        QTRY_VERIFY_WITH_TIMEOUT(empty.ended(), timeoutMs);
        // value(0) yields an empty map if there was no success, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(empty.successes.value(0).value("enabled"), QVariant(false));
        QCOMPARE(empty.successes.value(0).value("target"), QVariant(QString()));

        Heard set;
        // The number after the target is the type of the redirection: 1 arrives at the server as
        // NOT_REACHED, and the 2 used further down as ALWAYS.
        emit f->account()->doRedirect(QStringLiteral("+4930123"), 1, true, callback(&set));
        QTRY_VERIFY_WITH_TIMEOUT(set.ended(), timeoutMs);
        QCOMPARE(set.successes.value(0).value("redirectType"), QVariant(1));
        // Compared without waiting: the local state has to be up to date by the time the view
        // hears of the success.
        QCOMPARE(redirectionNow(), QStringLiteral("+4930123"));
        QCOMPARE(f->sim->area<pbxsim::AccountArea>()->redirectionType(),
            qv::proto::call::REDIRECT_TYPE_NOT_REACHED);

        // Switched off: the number stays with the server, the local state is empty.
        Heard off;
        emit f->account()->doRedirect(QStringLiteral("+4930123"), 2, false, callback(&off));
        QTRY_VERIFY_WITH_TIMEOUT(off.ended(), timeoutMs);
        QCOMPARE(
            f->sim->area<pbxsim::AccountArea>()->redirectionType(), qv::proto::call::REDIRECT_TYPE_ALWAYS);
        Heard read;
        emit f->account()->doFetchRedirection(callback(&read));
        QTRY_VERIFY_WITH_TIMEOUT(read.ended(), timeoutMs);
        QCOMPARE(read.successes.value(0).value("enabled"), QVariant(false));
        // The stored target comes back although the redirection is off, so a view can offer the
        // number again. A target alone does not mean that calls are redirected; enabled decides
        // that.
        QCOMPARE(read.successes.value(0).value("target"), QVariant(QStringLiteral("+4930123")));
        QCOMPARE(redirectionNow(), QString());
        // Takes the flag away again, since the environment outlives this slot and
        // legacyRedirection() depends on its absence.
        f->account()->environment()->setFeatureFlags({});
    }

    // The answers the reading can get, and what the view hears of each.
    void fetchOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("failure");
        QTest::newRow("failed") << 1 << "Failed to load redirection settings";
        QTest::newRow("error") << 0 << "Unexpected error while loading redirection settings";
        QTest::newRow("unknown") << 9 << "Unknown redirection response";
    }

    void fetchOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(QString, failure);
        // Replaces the simulator's own answer. The reply carries the id of the request, which is
        // what links the two.
        f->sim->setHandler(ClientMessage::kGetRedirectNumberRequest, [outcome](const ClientMessage& request) {
            ServerMessage reply;
            reply.set_id(request.id());
            // The cast accepts a plain number from the table, so a row can also send one like 9,
            // which the client reports as unknown.
            reply.mutable_getredirectnumberresponse()->set_outcome(
                qv::proto::call::GetRedirectNumberResponse::Outcome(outcome));
            return QList<ServerMessage> { reply };
        });
        Heard heard;
        emit f->account()->doFetchRedirection(callback(&heard));
        QTRY_VERIFY_WITH_TIMEOUT(heard.ended(), timeoutMs);
        // Removed before the check, so that a failed comparison cannot leave the handler to a
        // later row.
        f->sim->resetScript(ClientMessage::kGetRedirectNumberRequest);
        QCOMPARE(heard.failures, QStringList { failure });
    }

    // A small picture goes as it is, whatever its size in pixels; a big one as a JPEG of at most
    // 512 px; bytes that are no picture go nowhere. A picture chosen in the views comes as the
    // account's own roster entry's avatar change and takes the same way.
    void avatarUpload_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format"); // of the upload, empty for none
        QTest::addColumn<bool>("chosenInView");
        // Four million pixels, but in one colour and therefore a small file: the bytes have to
        // arrive unchanged, without any scaling.
        QTest::newRow("small PNG of many pixels")
            << encoded(plain(2000, 2000), "PNG") << QByteArray("png") << false;
        // Random pixels keep the PNG above maxAvatarBytes, which forces the conversion.
        // avatarUpload() checks that this holds.
        QTest::newRow("big photo") << encoded(noise(1600, 1200), "PNG") << QByteArray("jpg") << false;
        QTest::newRow("no picture") << QByteArray("not a picture at all") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << QByteArray() << false;
        QTest::newRow("small PNG chosen in the view")
            << encoded(plain(96, 96), "PNG") << QByteArray("png") << true;
        QTest::newRow("big photo chosen in the view")
            << encoded(noise(1600, 1200), "PNG") << QByteArray("jpg") << true;
        QTest::newRow("no picture chosen in the view") << QByteArray("not a picture") << QByteArray() << true;
    }

    void avatarUpload()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(bool, chosenInView);
        auto* area = f->sim->area<pbxsim::ContactArea>();
        // The upload goes to the contact with the same id as the account, so users/user-7 has to
        // turn up as contacts/user-7 below.
        f->account()->setName(QStringLiteral("users/user-7"));
        // The two ways into the same upload: the signal that the account emits for the views, and
        // the direct call of the service.
        if (chosenInView)
            emit f->account()->doChangeAvatar(bytes);
        else
            identity->updateAvatar(bytes);
        if (format.isEmpty()) {
            // Nothing goes out: the simulator would have answered a request at once.
            QCOMPARE(sentOf(ClientMessage::kUpdateUserContactRequest), 0);
            return;
        }
        // Exactly one upload is expected per row, so the list of avatars has to be empty when a
        // row starts. The only reset between rows is clearRecord() in init().
        QTRY_COMPARE_WITH_TIMEOUT(area->avatars().size(), 1, timeoutMs);
        const QByteArray uploaded = area->avatars().first();
        QCOMPARE(area->avatarContactName(), QStringLiteral("contacts/user-7"));
        if (format == "png") {
            // Equal bytes, not merely an equal picture: a small file must not be encoded again.
            QCOMPARE(uploaded, bytes);
        } else {
            // Guards the test data. If the picture were within the limit, the checks below would
            // say nothing about the conversion.
            QVERIFY(bytes.size() > IdentityService::maxAvatarBytes);
            QVERIFY(uploaded.size() <= IdentityService::maxAvatarBytes);
            // A JPEG file starts with the bytes FF D8, so this checks the format by content.
            QVERIFY(uploaded.startsWith("\xff\xd8"));
            const QImage image = QImage::fromData(uploaded);
            QVERIFY(qMax(image.width(), image.height()) <= 512);
        }
    }

    void avatarUploadOfflineIsShown()
    {
        f->sleepMonitor->sleep();
        QTRY_COMPARE(f->connectionState(), int(Account::ConnectionDisconnected));
        // updateAvatar() takes no callback, so the toast is what tells the user of the failure.
        identity->updateAvatar(encoded(plain(64, 64), "PNG"));
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.isEmpty(), timeoutMs);
        QCOMPARE(toasts, QStringList { QStringLiteral(":The avatar could not be changed: You're offline") });
        f->sleepMonitor->wake();
        QVERIFY(waitOnline());
    }

    void initials_data()
    {
        // Two words or more give the first character of the first two, so the third word does not
        // count. A single word gives its first two characters. The result is in capitals, a hyphen
        // does not split a word, and leading spaces are skipped.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("three words") << "Anna Maria Smith"
                                     << "AM";
        QTest::newRow("one word") << "madonna"
                                  << "MA";
        QTest::newRow("two letters") << "Al"
                                     << "AL";
        QTest::newRow("hyphenated") << "Jean-Luc Picard"
                                    << "JP";
        QTest::newRow("only a number") << "+49 30 1234567"
                                       << "+3";
        QTest::newRow("leading spaces") << "   Bob"
                                        << "BO";
    }

    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(IdentityService::avatarInitials(name), initials);
    }

    // A contact's colour follows the last three characters of its number.
    void contactAvatarColour_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("hue");
        // The hue is an angle, so the number is reduced modulo 360: 567 - 360 = 207. A number of
        // fewer than three characters gives 1 rather than its own value, and an ending that is not
        // numeric gives 0.
        QTest::newRow("ends in 567") << "+4930567" << 207;
        QTest::newRow("two characters") << "12" << 1;
        QTest::newRow("no digits at the end") << "sip:bob" << 0;
    }

    void contactAvatarColour()
    {
        QFETCH(QString, number);
        QFETCH(int, hue);
        auto contact = QSharedPointer<data::Contact>::create(QStringLiteral("contacts/user-9"));
        contact->setFullName(QStringLiteral("Bob Example"));
        contact->setPhoneNumber(number);
        QSignalSpy changed(contact.data(), &data::Contact::avatarChanged);
        IdentityService::generateContactAvatar(contact);
        QVERIFY(changed.count() >= 1);
        const QImage image = QImage::fromData(contact->avatar());
        QCOMPARE(image.size(), QSize(512, 512));
        // Drawing is deterministic for a name and a hue.
        QCOMPARE(contact->avatar(), IdentityService::generateAvatarImage(contact->fullName(), hue));
        // Shows that the hue has an effect at all; otherwise the comparison above would hold for
        // any hue. For 207 the opposite one is (207 + 180) % 360 = 27.
        QVERIFY(contact->avatar()
            != IdentityService::generateAvatarImage(contact->fullName(), (hue + 180) % 360));
    }

    void contactWithoutNameGetsNoAvatar()
    {
        auto contact = QSharedPointer<data::Contact>::create(QStringLiteral("contacts/user-9"));
        // An avatar has to be there first, so that the empty one afterwards proves a removal and
        // there is a change to signal.
        contact->setAvatar(QByteArray("old"));
        QSignalSpy changed(contact.data(), &data::Contact::avatarChanged);
        IdentityService::generateContactAvatar(contact);
        QVERIFY(contact->avatar().isEmpty());
        QVERIFY(changed.count() >= 1);
    }

    // Without the feature flag, the legacy command goes only when the redirection changes.
    void legacyRedirection_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("sent");
        // Enabled with a target equal to the current number, or disabled with no current number,
        // changes nothing and is not sent. The comparison is case-sensitive, so sip:Bob and
        // sip:bob count as different.
        QTest::newRow("already set") << "+4930123"
                                     << "+4930123" << true << false;
        QTest::newRow("already off") << ""
                                     << "+4930123" << false << false;
        QTest::newRow("only the case differs") << "sip:Bob"
                                               << "sip:bob" << true << true;
        QTest::newRow("switched off") << "+4930123"
                                      << "+4930123" << false << true;
    }

    void legacyRedirection()
    {
        QFETCH(QString, current);
        QFETCH(QString, target);
        QFETCH(bool, enabled);
        QFETCH(bool, sent);
        // Sets the starting point of the row directly in the local state, without the server.
        f->account()->phoneState()->setRedirection(current);
        Heard heard;
        emit f->account()->doRedirect(target, 0, enabled, callback(&heard));
        // With nothing to send, the success is reported during the emit itself, so it is checked
        // without running the event loop.
        if (!sent) {
            QCOMPARE(heard.successes.size(), 1);
            QCOMPARE(heard.successes.first().value("target"), QVariant(target));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(heard.ended(), timeoutMs);
        }
        QCOMPARE(sentOf(ClientMessage::kModifyOwn) > 0, sent);
        // Holds for the sent rows too: a confirmed legacy command alone does not touch the local
        // redirection.
        QCOMPARE(redirectionNow(), current);
    }
};

QTEST_MAIN(TestAccountSettings)
#include "tst_accountsettings.moc"
