#include "data/account/Environment.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/Conversation.h"
#include "service/chat/FileTransferService.h"
#include "service/platform/PlatformService.h"
#include "support/FakeDesktop.h"
#include "support/StoreFixture.h"
#include "ui/chat/ChatController.h"
#include "ui/client/CleanUpWorker.h"
#include "ui/client/ClientController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// A file with the given age in days (its modification time now minus the days, at the given hour).
bool makeFile(const QString& path, int ageDays, int hour = 12)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("x");
    file.flush(); // a later flush would stamp the file with the present time
    const QDateTime when(QDate::currentDate().addDays(-ageDays), QTime(hour, 0));
    return file.setFileTime(when, QFileDevice::FileModificationTime);
}

QStringList entries(const QString& directory)
{
    QStringList names = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// The client controller behind the general settings page, and its clean-up worker.
class TestClientController : public QObject
{
    Q_OBJECT

private:
    // A controller that takes the given languages for complete, all of them unless told.
    ui::ClientController* newController(
        const QStringList& complete = ui::ClientController::SUPPORTED_LANGUAGES)
    {
        auto* controller = new ui::ClientController(complete);
        m_fixture->registry.add(controller);
        controller->setRegistry(&m_fixture->registry);
        controller->initController();
        return controller;
    }

    QList<QSharedPointer<data::ui::Toast>> toasts() const { return m_toasts->toasts()->getToasts(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        m_fixture->registry.add(new service::PlatformService);
        service::Registry& registry = m_fixture->registry;
        registry.add(new ui::QuveraTheme);
        m_toasts = new ui::ToastController;
        registry.add(m_toasts);
        m_toasts->setRegistry(&registry);
        m_toasts->initController();
        registry.add(new ui::UILoader);
        m_transfers = new service::FileTransferService;
        registry.add(m_transfers);
        m_chat = new ui::ChatController;
        registry.add(m_chat);
        m_mainForm = new ui::MainFormController;
        registry.add(m_mainForm);
        m_mainForm->setRegistry(&registry);
        m_mainForm->initController();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        m_fixture->settings->deleteAny(u"client~"_s);
        m_fixture->settings->deleteAny(u"language~"_s);
        m_toasts->toasts()->clear();
    }

    void detectLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Swiss German first") << QStringList { u"de-CH"_s, u"en-US"_s } << u"de"_s;
        QTest::newRow("Brazilian Portuguese") << QStringList { u"pt-BR"_s } << u"en"_s;
        QTest::newRow("two characters") << QStringList { u"fr"_s } << u"fr"_s;
        QTest::newRow("first supported wins")
            << QStringList { u"pt-PT"_s, u"it-IT"_s, u"es-ES"_s } << u"it"_s;
        QTest::newRow("case matters") << QStringList { u"NL-nl"_s } << u"en"_s;
        QTest::newRow("none") << QStringList() << u"en"_s;
    }

    void detectLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(ui::ClientController::detectLanguage(uiLanguages), expected);
    }

    void languageAtStartAndItsChange()
    {
        m_fixture->settings->setString(u"language~suffix"_s, u"nl"_s);
        ui::ClientController* controller = newController();
        QCOMPARE(controller->currentLanguage(), u"nl"_s);
        QCOMPARE(qApp->property("QV_LANGUAGE").toString(), u"nl"_s);

        // The same language again still stores it and asks for the restart, once.
        QSignalSpy changed(controller, &ui::ClientController::currentLanguageChanged);
        controller->setCurrentLanguage(u"nl"_s);
        controller->setCurrentLanguage(u"de"_s);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_fixture->settings->getValueAsString(u"language~suffix"_s), u"de"_s);
        QCOMPARE(toasts().size(), 1);
        // In the language of the start (Dutch, loaded at the controller's start).
        QCOMPARE(toasts().first()->getMessage(), u"Start de client opnieuw om de taal te wijzigen."_s);
        QCOMPARE(toasts().first()->getQmlPath(), u"qvComponents/RestartToast.qml"_s);
        // The translation stays the start's until the next start.
        QCOMPARE(qApp->property("QV_LANGUAGE").toString(), u"nl"_s);
    }

    // Only complete languages are offered, in the supported order, English always; the build's
    // list holds English.
    void offeredLanguages_data()
    {
        QTest::addColumn<QStringList>("complete");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("none") << QStringList() << QStringList { u"en"_s };
        QTest::newRow("in the supported order")
            << QStringList { u"es"_s, u"de"_s } << QStringList { u"de"_s, u"en"_s, u"es"_s };
        QTest::newRow("unknown language") << QStringList { u"pt"_s, u"en"_s } << QStringList { u"en"_s };
        QTest::newRow("all") << ui::ClientController::SUPPORTED_LANGUAGES
                             << ui::ClientController::SUPPORTED_LANGUAGES;
        QTest::newRow("the build's") << ui::ClientController::COMPLETE_LANGUAGES
                                     << ui::ClientController::offeredLanguages(
                                            ui::ClientController::COMPLETE_LANGUAGES
                                            + QStringList { u"en"_s });
    }

    void offeredLanguages()
    {
        QFETCH(QStringList, complete);
        QFETCH(QStringList, offered);
        QCOMPARE(ui::ClientController::offeredLanguages(complete), offered);
        ui::ClientController* controller = newController(complete);
        QStringList codes;
        for (const QVariant& entry : controller->languages()) {
            const QVariantMap language = entry.toMap();
            codes.append(language.value(u"code"_s).toString());
            QCOMPARE(language.value(u"name"_s).toString(), ui::ClientController::languageName(codes.last()));
        }
        QCOMPARE(codes, offered);
        QCOMPARE(ui::ClientController::languageName(u"fr"_s), u"Français"_s);
    }

    // A language that is not complete is not used: the client starts in English (and detects only
    // complete languages), and the stored choice stays for the day its translation is complete.
    void languageThatIsNotCompleteStartsInEnglish_data()
    {
        QTest::addColumn<QStringList>("complete");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("used");
        QTest::newRow("complete") << QStringList { u"de"_s } << u"de"_s << u"de"_s;
        QTest::newRow("not complete") << QStringList { u"fr"_s } << u"de"_s << u"en"_s;
        QTest::newRow("only English") << QStringList() << u"nl"_s << u"en"_s;
    }

    void languageThatIsNotCompleteStartsInEnglish()
    {
        QFETCH(QStringList, complete);
        QFETCH(QString, stored);
        QFETCH(QString, used);
        m_fixture->settings->setString(u"language~suffix"_s, stored);
        ui::ClientController* controller = newController(complete);
        QCOMPARE(controller->currentLanguage(), used);
        QCOMPARE(qApp->property("QV_LANGUAGE").toString(), used);
        QCOMPARE(QLocale().language(), QLocale(used).language());
        QCOMPARE(m_fixture->settings->getValueAsString(u"language~suffix"_s), stored);
        QVERIFY(toasts().isEmpty());
        const QStringList system { u"fr-FR"_s, u"de-DE"_s, u"en-US"_s };
        QCOMPARE(
            ui::ClientController::detectLanguage(system, ui::ClientController::offeredLanguages(complete)),
            complete.contains(u"fr"_s)       ? u"fr"_s
                : complete.contains(u"de"_s) ? u"de"_s
                                             : u"en"_s);
    }

    // The locale of a language: the system's where it speaks the language, else the language with
    // the system's region where Qt knows the pair, else the language's own.
    void localeOfALanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German, C") << u"de"_s << u"C"_s << u"de_DE"_s;
        QTest::newRow("German, Swiss system") << u"de"_s << u"de_CH"_s << u"de_CH"_s;
        QTest::newRow("English, C") << u"en"_s << u"C"_s << u"en_US"_s;
        QTest::newRow("English, British system") << u"en"_s << u"en_GB"_s << u"en_GB"_s;
        QTest::newRow("English, German system") << u"en"_s << u"de_DE"_s << u"en_DE"_s;
        QTest::newRow("French, German system") << u"fr"_s << u"de_DE"_s << u"fr_FR"_s;
        QTest::newRow("Dutch, Belgian French system") << u"nl"_s << u"fr_BE"_s << u"nl_BE"_s;
        QTest::newRow("Italian, C") << u"it"_s << u"C"_s << u"it_IT"_s;
        QTest::newRow("Spanish, C") << u"es"_s << u"C"_s << u"es_ES"_s;
    }

    void localeOfALanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QCOMPARE(ui::ClientController::localeFor(language, QLocale(system)).name(), locale);
    }

    // The views' dates, times and numbers follow the language chosen: Qt.locale() in a view and
    // QLocale() in the controllers are the language's locale from the start on.
    void viewsFormatInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("twelveHour");
        QTest::newRow("de") << u"de"_s << u"Freitag, 18. Dezember 2026"_s << u"20:20"_s << u"1.234,5"_s
                            << false;
        QTest::newRow("en") << u"en"_s << u"Friday, December 18, 2026"_s << u"8:20 PM"_s << u"1,234.5"_s
                            << true;
        QTest::newRow("fr") << u"fr"_s << u"vendredi 18 décembre 2026"_s << u"20:20"_s << u"1\u202f234,5"_s
                            << false;
        QTest::newRow("nl") << u"nl"_s << u"vrijdag 18 december 2026"_s << u"20:20"_s << u"1.234,5"_s
                            << false;
        QTest::newRow("it") << u"it"_s << u"venerdì 18 dicembre 2026"_s << u"20:20"_s << u"1.234,5"_s
                            << false;
        QTest::newRow("es") << u"es"_s << u"viernes, 18 de diciembre de 2026"_s << u"20:20"_s << u"1234,5"_s
                            << false;
    }

    void viewsFormatInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, number);
        QFETCH(bool, twelveHour);
        const QLocale before;
        m_fixture->settings->setString(u"language~suffix"_s, language);
        newController();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\n"
            "QtObject {\n"
            "    readonly property date when: new Date(2026, 11, 18, 20, 20)\n"
            "    property string date: when.toLocaleDateString(Qt.locale(), Locale.LongFormat)\n"
            "    property string time: when.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)\n"
            "    property string number: Number(1234.5).toLocaleString(Qt.locale(), 'f', 1)\n"
            "}\n",
            QUrl());
        QScopedPointer<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        const QDateTime when(QDate(2026, 12, 18), QTime(20, 20));
        const QString shownTime = QLocale().toString(when.time(), QLocale::ShortFormat);
        const bool amPm = m_fixture->account()->environment()->amPm();
        QLocale::setDefault(before);
        QCOMPARE(view->property("date").toString(), date);
        QCOMPARE(view->property("time").toString(), time);
        QCOMPARE(view->property("number").toString(), number);
        QCOMPARE(shownTime, time);
        QCOMPARE(amPm, twelveHour);
    }

    void foldersFollowTheSettings()
    {
        QTemporaryDir folder;
        const QString url = QUrl::fromLocalFile(folder.path()).toString();
        m_fixture->settings->setString(u"client~downloadFolder"_s, url);
        m_fixture->settings->setBool(u"client~showAdvancedSettings"_s, true);
        ui::ClientController* controller = newController();
        QVERIFY(controller->downloadFolder().isEmpty()); // nothing read before the first connection

        QSignalSpy configuration(controller, &ui::ClientController::configurationChanged);
        m_fixture->account()->setConnectionState(data::Account::ConnectionConnecting);
        QCOMPARE(configuration.count(), 1);
        QCOMPARE(controller->downloadFolder(), url);
        QCOMPARE(controller->displayDownloadFolder(), QDir::toNativeSeparators(folder.path()));
        QVERIFY(controller->showAdvancedSettings());
        QCOMPARE(controller->faxFolder(), QUrl::fromLocalFile(QDir::homePath()).toString());

        // Writing the value it has changes nothing.
        controller->setDownloadFolder(url);
        controller->setShowAdvancedSettings(true);
        QCOMPARE(configuration.count(), 1);

        // A folder that is gone loses its setting, and the desktop's download folder, made when a
        // new home lacks it, takes its place (also at the next connection).
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(u".config"_s).toLocal8Bit());
        const QString standard = QUrl::fromLocalFile(home.filePath(u"Downloads"_s)).toString();
        folder.remove();
        QCOMPARE(controller->downloadFolder(), standard);
        QVERIFY(QFileInfo(home.filePath(u"Downloads"_s)).isDir());
        QCOMPARE(configuration.count(), 2);
        QCOMPARE(m_fixture->settings->getValueAsString(u"client~downloadFolder"_s, u"<none>"_s), u"<none>"_s);
        QVERIFY(QDir(home.filePath(u"Downloads"_s)).removeRecursively());
        m_fixture->account()->setConnectionState(data::Account::ConnectionSyncing);
        m_fixture->account()->setConnectionState(data::Account::ConnectionConnecting);
        QCOMPARE(controller->property("downloadFolder").toString(), standard);
        QVERIFY(QFileInfo(home.filePath(u"Downloads"_s)).isDir());
    }

    void scrollInertiaFlag()
    {
        ui::ClientController* controller = newController();
        QSignalSpy changed(controller, &ui::ClientController::scrollInertiaReducedChanged);
        controller->setScrollInertiaReduced(true);
        controller->setScrollInertiaReduced(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_fixture->settings->getValueAsBool(u"flickable~scrollInertiaReduced"_s, false));
    }

    // What the desktop is asked to open: the file itself for the suffixes on the open list, else
    // its folder.
    void openFileOrFolder_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pdf") << u"file:///tmp/a b/report.pdf"_s << u"file:///tmp/a%20b/report.pdf"_s;
        QTest::newRow("PDF in capitals") << u"file:///tmp/a/REPORT.PDF"_s << u"file:///tmp/a"_s;
        QTest::newRow("zip") << u"file:///tmp/a/x.zip"_s << u"file:///tmp/a"_s;
        QTest::newRow("plain path") << u"/tmp/a/report.pdf"_s << u"file:///tmp/a/report.pdf"_s;
        QTest::newRow("plain path, zip") << u"/tmp/a/x.zip"_s << u"file:///tmp/a"_s;
    }

    void openFileOrFolder()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        const FakeDesktop desktop;
        ui::ClientController* controller = newController();
        controller->doOpenFile(QUrl(url));
        QTRY_COMPARE(desktop.opened(), QStringList({ expected }));
        // A download with an event id belongs to its chat message: nothing opens. The same
        // download without one, after it, opens: the one before had opened nothing.
        emit m_transfers->openFile(url, u"event-1"_s);
        emit m_transfers->openFile(url, QString());
        QTRY_COMPARE(desktop.opened().size(), 2);
        QCOMPARE(desktop.opened(), QStringList({ expected, expected }));
    }

    void chatMessageFileIsDownloadedFirst()
    {
        const FakeDesktop desktop;
        ui::ClientController* controller = newController();
        QSignalSpy download(m_chat, &ui::ChatController::assetDownloadRequested);
        data::ChatMessage message;
        message.setEventId(u"event-7"_s);
        controller->doOpenFileForChatMessage(&message);
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.first().at(1).toBool(), true);

        QTemporaryDir folder;
        const QString path = folder.filePath(u"photo.pdf"_s);
        QVERIFY(makeFile(path, 0));
        emit m_transfers->openFile(path, u"event-other"_s);
        QCOMPARE(message.localFile(), QString());
        emit m_transfers->openFile(path, u"event-7"_s);
        QCOMPARE(message.localFile(), path);
        QTRY_COMPARE(
            desktop.opened(), QStringList({ QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) }));

        // With the local copy there, the folder opens without a download.
        controller->doOpenFolderForChatMessage(&message);
        QCOMPARE(download.count(), 1);
        QTRY_COMPARE(desktop.opened().size(), 2);
        QCOMPARE(desktop.opened().last(), QUrl::fromLocalFile(folder.path()).toString(QUrl::FullyEncoded));
    }

    void savedFileToasts()
    {
        newController();
        emit m_transfers->fileDownloaded(u"/tmp/a/one.pdf"_s, QString());
        emit m_transfers->fileDownloaded(u"/tmp/a/one.pdf"_s, QString());
        emit m_transfers->fileDownloaded(u"/tmp/b/two.pdf"_s, QString());
        emit m_transfers->fileDownloaded(u"/tmp/c/chat.pdf"_s, u"event-1"_s);
        QCOMPARE(toasts().size(), 2);
        const QSharedPointer<data::ui::Toast> toast = toasts().first();
        QCOMPARE(toast->getMessage(), u"Saved file one.pdf"_s);
        QCOMPARE(toast->getTag(), u"downloadedFile/tmp/a/one.pdf"_s);
        QCOMPARE(toast->getQmlPath(), u"qvComponents/FileToast.qml"_s);
        QCOMPARE(toast->getInterval(), -1);
        QCOMPARE(toast->getType(), int(data::ui::Toast::Success));
        QCOMPARE(toast->getOptions(), QVariantMap({ { u"fileUrl"_s, u"file:///tmp/a/one.pdf"_s } }));
    }

    // The toast's buttons hand its URL text back as a QUrl: it names the saved file, whatever
    // characters the file name holds.
    void savedFileToastUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("hash") << u"/tmp/a/one #2.pdf"_s;
        QTest::newRow("question mark") << u"/tmp/a/why?.pdf"_s;
        QTest::newRow("percent") << u"/tmp/a/100%25.pdf"_s;
        QTest::newRow("umlaut and space") << u"/tmp/Ä b/über.pdf"_s;
    }

    void savedFileToastUrl()
    {
        QFETCH(QString, path);
        newController();
        emit m_transfers->fileDownloaded(path, QString());
        QCOMPARE(toasts().size(), 1);
        const QUrl url(toasts().first()->getOptions().value(u"fileUrl"_s).toString());
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), path);
    }

    void clipboard()
    {
        ui::ClientController* controller = newController();
        QVERIFY(QMetaObject::invokeMethod(controller, "copyTextToClipboard", Q_ARG(QString, u"hello"_s)));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"hello"_s);
        QCOMPARE(toasts().size(), 1);
        QCOMPARE(toasts().first()->getMessage(), u"Copied to clipboard"_s);
        QCOMPARE(toasts().first()->getTag(), u"CopiedToClipboard"_s);
        controller->copyTextToClipboard(u"quiet"_s, false);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"quiet"_s);
        QCOMPARE(toasts().size(), 1);
    }

    void feedbackUrlAndUuid_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("german");
        QTest::newRow("de") << u"de"_s << true;
        for (const char* language : { "en", "fr", "nl", "it", "es" })
            QTest::newRow(language) << QString::fromLatin1(language) << false;
    }

    void feedbackUrlAndUuid()
    {
        QFETCH(QString, language);
        QFETCH(bool, german);
        ui::ClientController* controller = newController();
        controller->setCurrentLanguage(language);
        const QUrl url = controller->createFeedbackUrl();
        QCOMPARE(url.path().endsWith(u"/de"_s), german);
        QCOMPARE(QUrlQuery(url).queryItemValue(u"clientid"_s),
            service::SettingsStore::installationId().toString(QUuid::WithBraces));
        QVERIFY(QRegularExpression(u"^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"_s)
                    .match(controller->createUuid())
                    .hasMatch());
    }

    void filesHandedToTheClient()
    {
        ui::ClientController* controller = newController();
        QSignalSpy opened(m_mainForm, &ui::MainFormController::openView);
        const QString existing = QDir(m_fixture->dir.path()).filePath(u"shared file.txt"_s);
        QVERIFY(makeFile(existing, 0));
        const QString json = uR"([{"fileUri":"%1","fileDisplayName":"Shared"},
            {"fileUri":"/nowhere/gone.txt","fileDisplayName":"Gone"}])"_s.arg(
            QString::fromLatin1(QUrl::toPercentEncoding(existing, "/")));
        controller->handleOpenText(u"text first"_s);
        controller->handleOpenFiles(json);
        QCOMPARE(controller->pendingFiles().size(), 1);
        QCOMPARE(controller->pendingFiles().first().localFilePath, existing);
        QCOMPARE(controller->pendingText(), u"text first"_s);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.last().first().toString(), u"SelectFileTransferTargetView"_s);

        // Files win over text, and wait in the chat's list of files to send; the copy of an upload
        // in the queue stays.
        const QString temporary = QDir(m_fixture->dir.path()).filePath(u"tmp~123.png"_s);
        QVERIFY(makeFile(temporary, 0));
        QSignalSpy conversation(m_chat, &ui::ChatController::conversationOpened);
        controller->startFileTransferForFileOpenedWith(u"users/user-2"_s);
        QCOMPARE(conversation.count(), 1);
        const QList<util::FileTransferInfo> staged
            = m_fixture->account()->conversation()->fileTransferInfoModel()->allFileTransferInfos();
        QCOMPARE(staged.size(), 1);
        QCOMPARE(staged.first().localFilePath, existing);
        QCOMPARE(staged.first().targetName, u"users/user-2"_s);
        QVERIFY(controller->pendingFiles().isEmpty());
        QVERIFY(m_fixture->account()->conversation()->text(u"users/user-2"_s).isEmpty());
        QVERIFY(QFile::exists(temporary));
        QVERIFY(QFile::exists(existing));

        // A JSON text that is no array leaves nothing pending; the text goes to the chat once.
        controller->handleOpenFiles(u"{\"fileUri\":\"x\"}"_s);
        QVERIFY(controller->pendingFiles().isEmpty());
        controller->startFileTransferForFileOpenedWith(u"users/user-3"_s);
        QCOMPARE(m_fixture->account()->conversation()->text(u"users/user-3"_s), u"text first"_s);
        QVERIFY(controller->pendingText().isEmpty());

        controller->startFileTransferForFileOpenedWith(u"users/user-3"_s);
        QCOMPARE(toasts().size(), 1);
        QCOMPARE(
            toasts().first()->getMessage(), u"Something went wrong, no files/text were given to send."_s);
        QCOMPARE(toasts().first()->getType(), int(data::ui::Toast::Warning));
    }

    void initialisedFlagIsMirrored()
    {
        newController();
        data::Environment* environment = m_fixture->account()->environment();
        environment->setIsInitialized(!environment->isInitialized());
        QCOMPARE(
            m_fixture->settings->getValueAsBool(u"client~isInitialized"_s, !environment->isInitialized()),
            environment->isInitialized());
    }

    // The worker deletes old "*.dot*" and "*.log" files of the directory, nothing else.
    void cleanUpWorker()
    {
        QTemporaryDir directory;
        const QString root = directory.path();
        const QList<QPair<QString, int>> files {
            { u"old.log"_s, 31 },
            { u"border.log"_s, 30 },
            { u"old.dot"_s, 40 },
            { u"old.dot.1"_s, 40 },
            { u"OLD.LOG"_s, 40 },
            { u"client.db"_s, 90 },
            { u"notes.txt"_s, 90 },
            { u".hidden.log"_s, 90 },
            { u"new.log"_s, 0 },
        };
        for (const auto& [name, age] : files)
            QVERIFY(makeFile(QDir(root).filePath(name), age, name == u"border.log"_s ? 0 : 12));
        // The border file's date is the limit's date: it stays whatever its time of day.
        QVERIFY(makeFile(QDir(root).filePath(u"border late.log"_s), 30, 23));
        QVERIFY(QDir(root).mkdir(u"folder.log"_s));
        QVERIFY(makeFile(QDir(root).filePath(u"folder.log/inner.log"_s), 90));

        ui::CleanUpWorker worker(root);
        QSignalSpy done(&worker, &ui::CleanUpWorker::cleanupDone);
        worker.run();
        QCOMPARE(done.count(), 1);
        QCOMPARE(entries(root),
            QStringList({ u".hidden.log"_s, u"border late.log"_s, u"border.log"_s, u"client.db"_s,
                u"folder.log"_s, u"new.log"_s, u"notes.txt"_s }));
        QCOMPARE(entries(QDir(root).filePath(u"folder.log"_s)), QStringList({ u"inner.log"_s }));
    }

    // A clean-up run of the user directory follows each store-ready state after the delay; two
    // within the delay give one run.
    void cleanUpAfterStoreReady()
    {
        ui::ClientController* controller = newController();
        controller->setCleanUpDelay(200);
        const QString old = QDir(m_fixture->dir.path()).filePath(u"stale.log"_s);
        QVERIFY(makeFile(old, 45));
        QSignalSpy finished(controller, &ui::ClientController::cleanUpFinished);
        for (const auto state : { data::Account::StoreMigrating, data::Account::StoreReady,
                 data::Account::StoreMigrating, data::Account::StoreReady })
            m_fixture->account()->setStoreState(state);
        QVERIFY(finished.wait(5000));
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(m_fixture->dbPath()));
        QTest::qWait(400);
        QCOMPARE(finished.count(), 1);
    }

private:
    StoreFixture* m_fixture = nullptr;
    ui::ToastController* m_toasts = nullptr;
    service::FileTransferService* m_transfers = nullptr;
    ui::ChatController* m_chat = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
};

QTEST_MAIN(TestClientController)
#include "tst_clientcontroller.moc"
