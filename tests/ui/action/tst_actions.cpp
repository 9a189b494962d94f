// The user's actions: filling placeholders, the records and how they are read back, the programs
// and web addresses a run starts, the list and its proxies, the controller that stores, imports
// and exports them and runs them for the calls that the simulator rings in on 127.0.0.223, and the
// settings page, the editor and the action buttons on that controller.
#include "../../service/call/CallSession.h"
#include "../ClientFixture.h"
#include "../ShellFixture.h"
#include "areas/CallArea.h"
#include "data/action/ActionIconList.h"
#include "data/action/AppAction.h"
#include "data/action/UrlAction.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/journal/JournalEntry.h"
#include "data/label/Label.h"
#include "service/call/PhonecallService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "support/FakeDesktop.h"
#include "support/ShownItem.h"
#include "ui/action/ActionList.h"
#include "ui/action/ActionsController.h"
#include "ui/action/ActionsListProxyModel.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using data::Action;
using data::ActionPtr;
using data::AppAction;
using data::UrlAction;
using pbxsim::CallArea;

namespace {

constexpr int hostNumber = 223;

// The log lines of one category while the object lives.
class LogCapture
{
public:
    explicit LogCapture(const char* category)
        : m_category(category)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines(QtMsgType type) const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines.value(type);
    }
    QStringList all() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList result;
        for (const QStringList& list : m_lines)
            result += list;
        return result;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_current && context.category && qstrcmp(context.category, s_current->m_category) == 0) {
            QMutexLocker lock(&s_current->m_mutex);
            s_current->m_lines[type].append(message);
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }

    static inline LogCapture* s_current = nullptr;
    const char* m_category;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QHash<QtMsgType, QStringList> m_lines;
};

ActionPtr urlAction(const QString& name, const QString& url, QDateTime time = QDateTime::currentDateTime())
{
    return ActionPtr(new UrlAction(Action::Web, name, Action::OpenInNew, false, false, false, 0, Action::Both,
        true, false, url, time, nullptr));
}

ActionPtr appAction(const QString& path, const QString& parameters)
{
    return ActionPtr(new AppAction(Action::App, QStringLiteral("Program"), Action::OpenInNew, false, false,
        false, 0, Action::Both, true, false, path, parameters, QDateTime::currentDateTime(), nullptr));
}

QStringList names(const QAbstractItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data(ui::ActionList::DisplayRole).toString();
    return result;
}

QString nameOf(const Action* action)
{
    return action ? action->name() : QStringLiteral("<none>");
}

// A record as the settings and the files hold it.
QJsonObject record(const QString& name, const QJsonValue& favorite, const QJsonValue& enabled,
    const QJsonValue& type, const QString& url = QStringLiteral("https://crm.example.com/"),
    qint64 timestamp = 1000)
{
    QJsonObject json { { QStringLiteral("name"), name }, { QStringLiteral("favorite"), favorite },
        { QStringLiteral("enabled"), enabled }, { QStringLiteral("timestamp"), timestamp },
        { QStringLiteral("action"), QJsonObject { { QStringLiteral("url"), url } } } };
    if (!type.isUndefined())
        json.insert(QStringLiteral("type"), type);
    return json;
}

// Every shown item of that name under item, in depth-first order.
void collectShown(QQuickItem* item, const QString& name, QList<QQuickItem*>* found)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found->append(child);
        collectShown(child, name, found);
    }
}

const QString idA = QStringLiteral("{00000000-0000-0000-0000-00000000000a}");
const QString idB = QStringLiteral("{00000000-0000-0000-0000-00000000000b}");
const QString idC = QStringLiteral("{00000000-0000-0000-0000-00000000000c}");

} // namespace

class TestActions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    std::unique_ptr<FakeDesktop> m_desktop;
    ui::ActionsController* m_controller = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    CallArea* m_area = nullptr;
    int m_connection = -1;
    QList<QPair<QString, QString>> m_toasts; // message, tag
    QTemporaryDir m_files;
    std::unique_ptr<QAbstractItemModelTester> m_testers[3];
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<QQuickWindow> m_window;

    // A window with the QML content (module "app" and the shared components imported).
    bool show(const QString& content)
    {
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral("import QtQuick\nimport app\nimport qvComponents\n"
                                         "Window { width: 900; height: 700; visible: true\n %1 }")
                              .arg(content)
                              .toUtf8(),
            QUrl(QStringLiteral("qrc:/test/Actions.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!m_window)
            qWarning().noquote() << component.errorString();
        return m_window != nullptr;
    }
    QList<QQuickItem*> shownAll(const QString& name) const
    {
        QList<QQuickItem*> found;
        collectShown(m_window->contentItem(), name, &found);
        return found;
    }
    QQuickItem* shown(const QString& name) const { return findShown(m_window->contentItem(), name); }
    static bool press(QQuickItem* item)
    {
        return item && item->isEnabled() && QMetaObject::invokeMethod(item, "clicked");
    }
    // Types the text into the focused field, as the user's keys give it.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The toasts shown, each as "message|tag".
    QStringList viewToasts() const
    {
        QStringList shown;
        for (const QSharedPointer<data::ui::Toast>& toast : m_shell->toasts->toasts()->getToasts())
            shown << toast->getMessage() + u'|' + toast->getTag();
        return shown;
    }

    QString stored() const
    {
        return f->registry.get<service::SettingsStore>()->getValueAsString(
            QString(service::keys::clientActions));
    }
    bool hasStored() const
    {
        return f->registry.get<service::SettingsStore>()->keyExists(QString(service::keys::clientActions));
    }
    void store(const QJsonObject& document)
    {
        f->registry.get<service::SettingsStore>()->setJsonObject(
            QString(service::keys::clientActions), document);
        m_controller->restoreActions();
    }
    Action* action(int row) const { return m_controller->actions()->actions().at(row).data(); }
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return path;
    }
    // A program that writes its arguments, one a line, to the file and exits with the code.
    QString recordingProgram(const QString& output, int exitCode)
    {
        const QString path = writeFile(QStringLiteral("record-%1.sh").arg(exitCode),
            QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit %2\n")
                .arg(output)
                .arg(exitCode)
                .toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    static QStringList readLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    data::call::PhonecallPtr ringIn(CallArea::Call call)
    {
        const quint64 id = m_area->ringIn(m_connection, call);
        data::call::PhonecallPtr found;
        [&] { QTRY_VERIFY((found = f->account()->calls()->findPhonecall(int(id)))); }();
        return found;
    }
    static CallArea::Call caller(const QString& name, const QString& number, bool internal = false)
    {
        CallArea::Call call;
        call.sourceName = name;
        call.sourceNumber = number;
        call.internal = internal;
        call.channels.append({ calltest::desk, QString(), QString() });
        return call;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_desktop = std::make_unique<FakeDesktop>();
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        m_connection = calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), false));
        QVERIFY(m_connection >= 0);
        m_mainForm = new ui::MainFormController; // only its request signals are used
        f->registry.add(m_mainForm);
        m_controller = new ui::ActionsController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->configure();
        m_controller->initController();
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& message, const QString& tag) {
                m_toasts.append({ message, tag });
            });
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::success, this,
            [this](const QLoggingCategory&, const QString& message, const QString& tag) {
                m_toasts.append({ message, tag });
            });
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        m_testers[0] = std::make_unique<QAbstractItemModelTester>(m_controller->actions(), Mode::QtTest);
        m_testers[1]
            = std::make_unique<QAbstractItemModelTester>(m_controller->actionsProxyModel(), Mode::QtTest);
        m_testers[2]
            = std::make_unique<QAbstractItemModelTester>(m_controller->actionsMenuProxyModel(), Mode::QtTest);

        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        auto* theme = new ui::QuveraTheme;
        f->registry.add(theme);
        theme->setRegistry(&f->registry);
        theme->initController();
        m_shell = std::make_unique<ShellFixture>(&f->registry);
        m_client = std::make_unique<ClientFixture>(&f->registry);
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QQuickStyle::setStyle(QStringLiteral("quvera"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("QuveraTheme"), theme);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("ActionsController"), m_controller);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("MainFormController"), m_mainForm);
        m_shell->publishTo(context->engine());
        m_client->publishTo(context->engine());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
    }

    void init()
    {
        m_controller->resetActions();
        m_toasts.clear();
        m_shell->clearToasts();
    }

    void cleanup()
    {
        m_window.reset();
        m_area->reset();
        f->account()->calls()->clear();
    }

    // Placeholders are filled in one pass; the call's values are encoded for addresses, the labels'
    // values never.
    void fillParameters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("encode");
        QTest::addColumn<QString>("expected");

        QTest::newRow("name twice, encoded") << "https://crm/?a=${name}&b=${name}"
                                             << "Bob Baker"
                                             << "" << true << "https://crm/?a=Bob%20Baker&b=Bob%20Baker";
        QTest::newRow("name twice, plain") << "--a=${name} ${name}"
                                           << "Bob Baker"
                                           << "" << false << "--a=Bob Baker Bob Baker";
        QTest::newRow("reserved characters") << "${name}"
                                             << "a&b=c/d?é~"
                                             << "" << true << "a%26b%3Dc%2Fd%3F%C3%A9~";
        QTest::newRow("number forms")
            << "${number}|${number_e123}|${number_display}"
            << ""
            << "00493012345678" << false << "00493012345678|+493012345678|+49 30 12345678";
        QTest::newRow("number forms, encoded")
            << "${number_e123}|${number_display}"
            << ""
            << "00493012345678" << true << "%2B493012345678|%2B49%2030%2012345678";
        QTest::newRow("a value is not filled again") << "${name}/${number}"
                                                     << "${number}"
                                                     << "0301234567" << false << "${number}/0301234567";
        QTest::newRow("a value is not filled again, encoded") << "${name}"
                                                              << "${number}"
                                                              << "0301234567" << true << "%24%7Bnumber%7D";
        QTest::newRow("unknown and open placeholders") << "${nam}${name}${"
                                                       << "Bob"
                                                       << "" << false << "${nam}Bob${";
        QTest::newRow("nested braces") << "${a${name}}"
                                       << "Bob"
                                       << "" << false << "${aBob}";
        QTest::newRow("letter case counts") << "${Name}"
                                            << "Bob"
                                            << "" << false << "${Name}";
        QTest::newRow("labels unencoded") << "https://crm/?p=${ZKC_LABEL-7}&s=${ZKC_SKILL-9}&n=${name}"
                                          << "Bob B"
                                          << "" << true << "https://crm/?p=a&b c&s=${name}&n=Bob%20B";
    }

    void fillParameters()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, encode);
        QFETCH(QString, expected);
        const QList<data::LabelPtr> labels {
            data::Label::newShared(QStringLiteral("labels/label-7"), QStringLiteral("Priority"),
                QStringLiteral("a&b c"), data::Label::TypeGeneric, true),
            // A second label of the same variable: the first one's value counts.
            data::Label::newShared(QStringLiteral("labels/label-7"), QStringLiteral("Priority"),
                QStringLiteral("later"), data::Label::TypeGeneric, true),
            // A value that looks like a placeholder stays as it is.
            data::Label::newShared(QStringLiteral("labels/label-9"), QStringLiteral("Skill"),
                QStringLiteral("${name}"), data::Label::TypeSkill, true),
            nullptr,
        };
        QCOMPARE(Action::fillParameters(text, name, number, labels, encode, QString()), expected);
    }

    // Flags are written as 1 and 0; a record is read back with the defaults of what it lacks, and
    // only the number 1 sets a flag.
    void records()
    {
        const ActionPtr fresh = urlAction(QStringLiteral("CRM"), QStringLiteral("https://crm.example.com/"),
            QDateTime::fromMSecsSinceEpoch(1700000000123));
        const QJsonObject json = fresh->toJson();
        QCOMPARE(json.value(QLatin1String("enabled")), QJsonValue(1));
        for (const char* flag : { "internal", "external", "team", "favorite" })
            QCOMPARE(json.value(QLatin1String(flag)), QJsonValue(0));
        QCOMPARE(json.value(QLatin1String("timestamp")).toInteger(), 1700000000123);
        QCOMPARE(json.value(QLatin1String("action")).toObject(),
            QJsonObject({ { QStringLiteral("url"), QStringLiteral("https://crm.example.com/") } }));
        QCOMPARE(json.keys().size(), 12);
        QCOMPARE(appAction(QStringLiteral("/bin/true"), QStringLiteral("-v"))
                     .data()
                     ->toJson()
                     .value(QLatin1String("action"))
                     .toObject()
                     .keys(),
            QStringList({ QStringLiteral("appParameters"), QStringLiteral("appPath") }));

        const ActionPtr boolFlags = m_controller->fromJson(record(QStringLiteral("B"), true, true, 1), idA);
        QVERIFY(!boolFlags->favorite());
        QVERIFY(!boolFlags->enabled());
        const ActionPtr numberFlags = m_controller->fromJson(record(QStringLiteral("N"), 1, 1, 0), idA);
        QVERIFY(numberFlags->favorite());
        QVERIFY(numberFlags->enabled());
        QVERIFY(qobject_cast<AppAction*>(numberFlags.data()));
        QCOMPARE(numberFlags->id(), QUuid::fromString(idA));

        const ActionPtr typeTwo = m_controller->fromJson(record(QStringLiteral("T"), 0, 1, 2), idA);
        QVERIFY(qobject_cast<UrlAction*>(typeTwo.data()));
        QCOMPARE(typeTwo->toJson().value(QLatin1String("type")), QJsonValue(1));
        const ActionPtr noType
            = m_controller->fromJson(record(QStringLiteral("T"), 0, 1, QJsonValue::Undefined), idA);
        QVERIFY(qobject_cast<UrlAction*>(noType.data()));
        const ActionPtr empty = m_controller->fromJson(QJsonObject(), QStringLiteral("not a uuid"));
        QVERIFY(empty->id().isNull());
        QCOMPARE(empty->timestamp().toMSecsSinceEpoch(), 0);
        QVERIFY(empty->name().isEmpty());
    }

    // Setters announce only changes; the three call kinds also announce `manual`.
    void setters()
    {
        const ActionPtr action = urlAction(QStringLiteral("CRM"), QStringLiteral("https://crm.example.com/"));
        QVERIFY(action->manual());
        QStringList order;
        connect(
            action.data(), &Action::internalChanged, this, [&order] { order << QStringLiteral("internal"); });
        connect(action.data(), &Action::manualChanged, this, [&order] { order << QStringLiteral("manual"); });
        connect(
            action.data(), &Action::favoriteChanged, this, [&order] { order << QStringLiteral("favorite"); });
        action->setInternal(true);
        action->setInternal(true);
        QCOMPARE(order, QStringList({ QStringLiteral("internal"), QStringLiteral("manual") }));
        QVERIFY(!action->manual());
        action->setFavorite(true);
        action->setFavorite(true);
        QCOMPARE(order.count(QStringLiteral("favorite")), 1);
    }

    void urlAndPathChecks()
    {
        const ActionPtr action = urlAction(QStringLiteral("CRM"), QStringLiteral("https://crm.example.com/"));
        auto* url = qobject_cast<UrlAction*>(action.data());
        url->setUrl(QStringLiteral("HTTPS://CRM.EXAMPLE.COM/?n=${number}"));
        QCOMPARE(url->url(), QStringLiteral("HTTPS://CRM.EXAMPLE.COM/?n=${number}"));
        for (const QString& refused :
            { QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                QStringLiteral(" https://crm.example.com/"), QStringLiteral("crm.example.com") }) {
            QTest::ignoreMessage(QtWarningMsg, "Error: URL must start with 'http://' or 'https://'");
            url->setUrl(refused);
        }
        QCOMPARE(url->url(), QStringLiteral("HTTPS://CRM.EXAMPLE.COM/?n=${number}"));
        QCOMPARE(UrlAction::forLog(QUrl(
                     QStringLiteral("https://user:pw@crm.example.com:8443/c/0301234567?n=0301234567#x"))),
            QStringLiteral("https://crm.example.com"));

        const ActionPtr program = appAction(QString(), QString());
        auto* app = qobject_cast<AppAction*>(program.data());
        QSignalSpy changed(app, &AppAction::appPathChanged);
        app->setAppPath(QStringLiteral("  /opt/crm/bin/crm tool  "));
        QCOMPARE(app->appPath(), QStringLiteral("/opt/crm/bin/crm tool"));
        app->setAppPathFromUrl(QUrl::fromLocalFile(QStringLiteral("/opt/a#b/tool")));
        QCOMPARE(app->appPath(), QStringLiteral("/opt/a#b/tool"));
        QCOMPARE(changed.count(), 2);
    }

    // The parameters are split into arguments before they are filled: a name with blanks stays in
    // its one argument.
    void commands_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("option and quoted display number")
            << "/usr/bin/crm"
            << "--caller=${name} \"${number_display}\""
            << "/usr/bin/crm" << QStringList { "--caller=Bob \"The\" Baker; rm -rf ~", "+49 30 12345678" };
        QTest::newRow("no parameters") << "/usr/bin/crm"
                                       << ""
                                       << "/usr/bin/crm" << QStringList {};
    }

    void commands()
    {
        QFETCH(QString, path);
        QFETCH(QString, parameters);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const ActionPtr action = appAction(path, parameters);
        const AppAction::Command command = qobject_cast<AppAction*>(action.data())
                                               ->command(QStringLiteral("Bob \"The\" Baker; rm -rf ~"),
                                                   QStringLiteral("00493012345678"), {}, QString());
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);
    }

    // The favourite and the second action follow the list order and the marks.
    void favoriteAndSecond_data()
    {
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QList<bool>>("favorite");
        QTest::addColumn<QString>("expectedFavorite");
        QTest::addColumn<QString>("expectedSecond");
        QTest::addColumn<QStringList>("menu");

        QTest::newRow("marked one listed second")
            << QList<bool> { true, true } << QList<bool> { false, true } << "1"
            << "0" << QStringList { "0" };
        QTest::newRow("none marked") << QList<bool> { true, true } << QList<bool> { false, false } << "0"
                                     << "1" << QStringList { "0", "1" };
        QTest::newRow("three enabled")
            << QList<bool> { true, true, true } << QList<bool> { true, false, false } << "0"
            << "<none>" << QStringList { "1", "2" };
        QTest::newRow("marked one disabled")
            << QList<bool> { false, true, true } << QList<bool> { true, false, false } << "1"
            << "2" << QStringList { "1", "2" };
        QTest::newRow("none enabled")
            << QList<bool> { false, false } << QList<bool> { true, false } << "<none>"
            << "<none>" << QStringList {};
    }

    void favoriteAndSecond()
    {
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<bool>, favorite);
        QFETCH(QString, expectedFavorite);
        QFETCH(QString, expectedSecond);
        QFETCH(QStringList, menu);
        ui::ActionList list;
        ui::ActionsListProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setFilterType(ui::ActionsListProxyModel::MenuActions);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QDateTime start = QDateTime::currentDateTime();
        for (int i = 0; i < enabled.size(); ++i) {
            const ActionPtr action
                = urlAction(QString::number(i), QStringLiteral("https://a.example/"), start.addSecs(i));
            action->setEnabled(enabled.at(i));
            action->setFavorite(favorite.at(i));
            list.addAction(action, true);
        }
        proxy.refresh();
        QCOMPARE(nameOf(list.favoriteAction().data()), expectedFavorite);
        QCOMPARE(nameOf(list.secondAction().data()), expectedSecond);
        QCOMPARE(names(&proxy), menu);
    }

    // Rows outside the list give nothing; removing what is not there and clearing an empty list
    // say nothing; the proxies sort by creation time; setting the filter always announces it.
    void listEdges()
    {
        ui::ActionList list;
        ui::ActionsListProxyModel proxy;
        proxy.setSourceModel(&list);
        QSignalSpy size(&list, &ui::ActionList::sizeChanged);
        list.clear();
        list.removeActionById(QUuid::createUuid());
        QCOMPARE(size.count(), 0);

        const QDateTime now = QDateTime::currentDateTime();
        const ActionPtr first = urlAction(QStringLiteral("first"), QStringLiteral("https://a.example/"), now);
        list.addAction(first, false);
        QVERIFY(first->favorite());
        const ActionPtr older
            = urlAction(QStringLiteral("older"), QStringLiteral("https://a.example/"), now.addDays(-1));
        list.addAction(older, false);
        QVERIFY(!older->favorite());
        QCOMPARE(size.count(), 2);
        QVERIFY(!list.data(list.index(-1, 0), ui::ActionList::DisplayRole).isValid());
        QVERIFY(!list.data(list.index(2, 0), ui::ActionList::DisplayRole).isValid());
        QCOMPARE(list.rowCount(list.index(0, 0)), 0);
        QCOMPARE(list.roleNames().value(256), QByteArray("action"));
        const int userActionRole = list.roleNames().key("userAction");
        QCOMPARE(list.index(1, 0).data(userActionRole).value<data::Action*>(), older.data());
        proxy.refresh();
        QCOMPARE(names(&proxy), QStringList({ QStringLiteral("older"), QStringLiteral("first") }));
        QCOMPARE(ui::ActionsListProxyModel::indexToEntry(list.index(1, 0)), older.data());

        QSignalSpy filter(&proxy, &ui::ActionsListProxyModel::filterTypeChanged);
        proxy.setFilterType(ui::ActionsListProxyModel::MenuActions);
        proxy.setFilterType(ui::ActionsListProxyModel::MenuActions);
        QCOMPARE(filter.count(), 2);
        QCOMPARE(names(&proxy), QStringList({ QStringLiteral("older") }));
    }

    // The first action is the favourite, an added action opens the editor and reaches the setting
    // only with a save; a restore drops it again.
    void addSaveRestore()
    {
        QSignalSpy popup(m_mainForm, &ui::MainFormController::openPopup);
        QSignalSpy configured(m_controller, &ui::ActionsController::configuredChanged);
        m_controller->addUrlAction();
        QVERIFY(m_controller->configured());
        QCOMPARE(configured.count(), 0);
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.at(0).at(0).toString(), QStringLiteral("mainContent/settings/ActionPopup.qml"));
        QCOMPARE(m_controller->selectedAction(), action(0));
        QVERIFY(action(0)->favorite());
        QVERIFY(!hasStored());

        m_controller->saveActions();
        QCOMPARE(configured.count(), 1);
        m_controller->addAppAction();
        QVERIFY(!action(1)->favorite());
        m_controller->restoreActions();
        QCOMPARE(m_controller->actions()->size(), 1);
        QVERIFY(!m_controller->selectedAction()); // the popup's unsaved action went with the restore

        m_controller->resetActions();
        QVERIFY(!hasStored());
        m_controller->saveActions();
        QCOMPARE(stored(), QStringLiteral("{}"));
    }

    // A restore keeps the favourite the user chose, also when another id sorts first.
    void restoreKeepsFavorite()
    {
        store({ { idA, record(QStringLiteral("A"), 0, 1, 1) }, { idB, record(QStringLiteral("B"), 1, 1, 1) },
            { idC, record(QStringLiteral("C"), 0, 1, 1) } });
        QCOMPARE(nameOf(m_controller->favoriteAction()), QStringLiteral("B"));
        QVERIFY(!action(0)->favorite());
        QCOMPARE(names(m_controller->actionsMenuProxyModel()),
            QStringList({ QStringLiteral("A"), QStringLiteral("C") }));
        // Stored compact, members by name.
        QVERIFY(stored().startsWith(QStringLiteral("{\"") + idA + QStringLiteral("\":{\"action\":")));
    }

    // Deleting hands the favourite on; the star moves it; enabling saves at once.
    void deleteAndFavorite()
    {
        store({ { idA, record(QStringLiteral("A"), 1, 1, 1) }, { idB, record(QStringLiteral("B"), 0, 0, 1) },
            { idC, record(QStringLiteral("C"), 0, 1, 1) } });
        m_controller->setSelectedAction(QUuid::fromString(idA));
        QSignalSpy selected(m_controller, &ui::ActionsController::selectedActionChanged);
        Q_EMIT action(0)->doRemove(action(0)->id());
        QVERIFY(!m_controller->selectedAction());
        QCOMPARE(selected.count(), 0);
        QCOMPARE(nameOf(m_controller->favoriteAction()), QStringLiteral("C")); // the enabled one
        QVERIFY(action(1)->favorite());
        QVERIFY(!stored().contains(idA));

        action(0)->setFavorite(true);
        QVERIFY(!action(1)->favorite());
        action(0)->setEnabled(true); // B
        const QJsonObject savedB = QJsonDocument::fromJson(stored().toUtf8()).object().value(idB).toObject();
        QCOMPARE(savedB.value(QLatin1String("enabled")), QJsonValue(1));
        QCOMPARE(savedB.value(QLatin1String("favorite")), QJsonValue(1));
        Q_EMIT action(1)->doRemove(action(1)->id());
        QVERIFY(action(0)->favorite());
        Q_EMIT action(0)->doRemove(action(0)->id());
        QVERIFY(!m_controller->favoriteAction());
        QCOMPARE(stored(), QStringLiteral("{}"));

        m_controller->setSelectedAction(QUuid::createUuid());
        QVERIFY(!m_controller->selectedAction());
    }

    // The views select and delete an action by the object they hold; null selects none.
    void selectAndRemoveByObject()
    {
        store(
            { { idA, record(QStringLiteral("A"), 1, 1, 1) }, { idB, record(QStringLiteral("B"), 0, 1, 1) } });
        Action* kept = action(1);
        m_controller->selectAction(kept);
        QCOMPARE(m_controller->selectedAction(), kept);
        m_controller->selectAction(nullptr);
        QVERIFY(!m_controller->selectedAction());

        const QUuid removed = action(0)->id();
        action(0)->remove();
        QCOMPARE(m_controller->actions()->size(), 1);
        QCOMPARE(action(0), kept);
        QVERIFY(!stored().contains(removed.toString(QUuid::WithoutBraces)));
        QVERIFY(stored().contains(kept->id().toString(QUuid::WithoutBraces)));
    }

    // The editor's check of a typed web address: http or https, a dot in the host, any case.
    void webAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https, dot in the host") << "https://crm.example.com/?n=${number}" << true;
        QTest::newRow("http, upper case") << "HTTP://CRM.EXAMPLE.COM" << true;
        QTest::newRow("no dot in the host") << "https://crm" << false;
        QTest::newRow("dot in the path only") << "https://crm/a.b" << false;
        QTest::newRow("blank in the host") << "https://crm example.com" << false;
        QTest::newRow("no-break space in the host") << "https://crm\u00a0example.com" << false;
        QTest::newRow("blank before the scheme") << " https://crm.example.com" << false;
        QTest::newRow("other scheme") << "ftp://crm.example.com" << false;
        QTest::newRow("no scheme") << "crm.example.com" << false;
        QTest::newRow("empty") << "" << false;
    }

    void webAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QCOMPARE(m_controller->looksLikeWebAddress(text), taken);
    }

    void icons()
    {
        QCOMPARE(m_controller->getActionIconName(0), QStringLiteral("General"));
        QCOMPARE(m_controller->getActionIcon(0), QStringLiteral("open_in_new"));
        QCOMPARE(m_controller->getActionIcon(17), QStringLiteral("edit_note"));
        QCOMPARE(m_controller->getActionIcon(21), QStringLiteral("open_in_new"));
        QCOMPARE(m_controller->getActionIcon(-1), QStringLiteral("open_in_new"));
        auto* list = m_controller->actionIcons();
        QCOMPARE(m_controller->actionIcons(), list);
        QCOMPARE(list->rowCount(), 21);
        QCOMPARE(list->index(20, 0).data(list->roleNames().key("icon")).toString(),
            QStringLiteral("not_interested"));
    }

    // Import merges by id, takes only web addresses, and saves; failures leave everything as it was.
    void importing()
    {
        store(
            { { idA, record(QStringLiteral("A"), 1, 1, 1) }, { idB, record(QStringLiteral("B"), 0, 1, 1) } });
        const QJsonObject file { { idB, record(QStringLiteral("B2"), 0, 1, 1) },
            { idC, record(QStringLiteral("Local"), 1, 1, 1, QStringLiteral("file:///etc/passwd")) } };
        const QString path = writeFile(QStringLiteral("import#1.json"), QJsonDocument(file).toJson());
        m_controller->importActions(QUrl::fromLocalFile(path).toString());
        QCOMPARE(names(m_controller->actions()), QStringList({ QStringLiteral("A"), QStringLiteral("B2") }));
        QCOMPARE(nameOf(m_controller->favoriteAction()), QStringLiteral("A"));
        QVERIFY(stored().contains(QStringLiteral("B2")));
        QVERIFY(!stored().contains(QStringLiteral("passwd")));
        QCOMPARE(m_toasts.last().first, QStringLiteral("Importing actions done."));

        const QString before = stored();
        const QString notJson = writeFile(QStringLiteral("broken.json"), "{ not json");
        const QString array = writeFile(QStringLiteral("array.json"), "[]");
        struct Case
        {
            QString path;
            QString toast;
        };
        for (const Case& c :
            { Case { notJson, QStringLiteral("Could not import actions, no valid json file") },
                Case { m_files.filePath(QStringLiteral("missing.json")),
                    QStringLiteral("Could not import actions, file does not exist") },
                Case { array, QStringLiteral("Importing actions done.") } }) {
            m_toasts.clear();
            m_controller->importActions(c.path);
            QCOMPARE(m_toasts.size(), 1);
            QCOMPARE(m_toasts.first().first, c.toast);
            QCOMPARE(stored(), before);
        }
        m_toasts.clear();
        m_controller->importActions(m_files.path());
        QVERIFY(m_toasts.isEmpty());
    }

    // Export writes what is stored into the file the folder dialog's URL names, a "#" in its
    // folder included, replacing a longer earlier content.
    void exporting()
    {
        QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("Kunden #1")));
        const QUrl folder = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("Kunden #1")));
        const QString url = m_controller->exportFileUrl(folder);
        const QString path = m_files.filePath(QStringLiteral("Kunden #1/quveraClientActions.json"));
        QCOMPARE(QUrl(url).toLocalFile(), path);

        writeFile(QStringLiteral("Kunden #1/quveraClientActions.json"), QByteArray(4096, 'x'));
        m_controller->exportActions(url);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray()); // nothing was ever saved
        file.close();
        QCOMPARE(m_toasts.last().first,
            QStringLiteral("Exporting actions done, you can find the file in your selected directory"));

        store({ { idA, record(QStringLiteral("A"), 1, 1, 1) } });
        m_controller->addUrlAction(); // unsaved: not exported
        m_controller->exportActions(url);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), stored());
        file.close();

        m_toasts.clear();
        m_controller->exportActions(folder.toString());
        QVERIFY(m_toasts.isEmpty());
        m_controller->exportActions(m_files.filePath(QStringLiteral("no such folder/a.json")));
        QCOMPARE(m_toasts.value(0),
            qMakePair(QStringLiteral("Could not export actions"), QStringLiteral("exportActionsFailed")));
    }

    // A ringing call runs the matching URL actions with the caller's values encoded; a call of
    // another kind runs only its own (the internal action's address is the marker).
    void automaticUrlActions()
    {
        const QString crm = QStringLiteral("https://crm.example.com/open?name=${name}&number=${number_e123}");
        m_controller->addUrlAction(QStringLiteral("External CRM"), 0, false, true, false, crm);
        m_controller->addUrlAction(QStringLiteral("Internal"), 0, true, false, false,
            QStringLiteral("https://intranet.example.com/${number}"));
        m_controller->addUrlAction(
            QStringLiteral("Outgoing only"), 0, true, true, true, QStringLiteral("https://out.example.com/"));
        action(2)->setCallDirectionIdx(Action::Outgoing);
        m_controller->saveActions();
        LogCapture log("controller.Action");

        const data::call::PhonecallPtr external
            = ringIn(caller(QStringLiteral("Bob & Co Baker"), QStringLiteral("00493012345678")));
        QTRY_COMPARE(m_desktop->opened().size(), 1);
        QCOMPARE(m_desktop->opened().last(),
            QStringLiteral(
                "https://crm.example.com/open?name=Bob%20%26%20Co%20Baker&number=%2B493012345678"));

        ringIn(caller(QStringLiteral("Carol"), QStringLiteral("102"), true));
        QTRY_COMPARE(m_desktop->opened().size(), 2);
        QCOMPARE(m_desktop->opened().last(), QStringLiteral("https://intranet.example.com/102"));
        // Nothing of the caller at info level.
        for (const QString& line : log.lines(QtInfoMsg))
            QVERIFY2(!line.contains(QStringLiteral("3012345678")) && !line.contains(QStringLiteral("Bob")),
                qPrintable(line));

        // By hand, from the call's button.
        action(1)->executeActionWithProxy(data::call::PhonecallQmlProxy(external));
        QTRY_COMPARE(m_desktop->opened().size(), 3);
        QCOMPARE(m_desktop->opened().last(), QStringLiteral("https://intranet.example.com/00493012345678"));
    }

    // Accepting and hanging up run their actions; a program gets its filled arguments as a list,
    // and a failing one shows its exit code.
    void programsOnCallEvents()
    {
        const QString accepted = m_files.filePath(QStringLiteral("accepted.txt"));
        const QString hungUp = m_files.filePath(QStringLiteral("hungup.txt"));
        m_controller->addAppAction(QStringLiteral("On accept"), 0, false, true, false,
            recordingProgram(accepted, 0),
            QStringLiteral("--caller=${name} \"${number_display}\" ${journalNotes}"));
        action(0)->setCallStateModeIdx(Action::OnAccepting);
        m_controller->addAppAction(QStringLiteral("On hangup"), 0, false, true, false,
            recordingProgram(hungUp, 3), QStringLiteral("${number} ${name}"));
        action(1)->setCallStateModeIdx(Action::OnHangup);
        LogCapture log("controller.Action");

        const data::call::PhonecallPtr call
            = ringIn(caller(QStringLiteral("Bob Baker"), QStringLiteral("00493012345678")));
        const quint64 id = quint64(call->id());
        m_area->answerFarEnd(m_connection, id);
        QTRY_COMPARE(readLines(accepted),
            QStringList({ QStringLiteral("--caller=Bob Baker"), QStringLiteral("+49 30 12345678") }));
        m_area->hangupFarEnd(m_connection, id);
        QTRY_COMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first, QStringLiteral("Failed to execute action 'On hangup': exit code 3"));
        // A name with a blank stays one argument.
        QCOMPARE(readLines(hungUp),
            QStringList({ QStringLiteral("00493012345678"), QStringLiteral("Bob Baker") }));
        for (const QString& line : log.lines(QtInfoMsg))
            QVERIFY2(!line.contains(QStringLiteral("Baker")), qPrintable(line));
    }

    // A program that cannot start fails once; a failing program's output is logged, capped.
    void programFailures()
    {
        m_controller->addAppAction(QStringLiteral("Missing"), 0, false, false, false,
            m_files.filePath(QStringLiteral("no-such-program")));
        const QString noisy = writeFile(QStringLiteral("noisy.sh"),
            "#!/bin/sh\nhead -c 20000 /dev/zero | tr '\\0' 'o'\necho problem >&2\nexit 1\n");
        QFile::setPermissions(noisy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_controller->addAppAction(QStringLiteral("Noisy"), 0, false, false, false, noisy);
        LogCapture log("controller.Action");

        const data::JournalEntryPtr entry = data::JournalEntry::newShared();
        action(0)->executeActionForJournalEntry(data::JournalEntryQmlProxy(entry));
        QTRY_COMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().first,
            QStringLiteral("Failed to execute action 'Missing': the program could not be started"));

        action(1)->executeActionForJournalEntry(data::JournalEntryQmlProxy(entry));
        QTRY_COMPARE(m_toasts.size(), 2);
        QCOMPARE(m_toasts.last().first, QStringLiteral("Failed to execute action 'Noisy': exit code 1"));
        QString out;
        for (const QString& line : log.lines(QtInfoMsg)) {
            if (line.startsWith(QStringLiteral("stdout:")))
                out = line;
        }
        QVERIFY(out.size() < AppAction::maxLoggedOutput + 100);
        QVERIFY(out.contains(QStringLiteral("18000 more characters")));
        QVERIFY(log.lines(QtInfoMsg).contains(QStringLiteral("stderr: problem\n")));
    }

    // The settings page lists every action; its star moves the favourite and saves, the star of
    // the favourite only warns; its switch and its delete change and save the list.
    void settingsPage()
    {
        store({ { idA, record(QStringLiteral("A"), 1, 1, 1, QStringLiteral("https://a.example/"), 3000) },
            { idB, record(QStringLiteral("<b>B</b>"), 0, 1, 1, QStringLiteral("https://b.example/"), 1000) },
            { idC, record(QStringLiteral("C"), 0, 0, 1, QStringLiteral("https://c.example/"), 2000) } });
        QVERIFY(show(QStringLiteral("ActionSettings { width: 700 }")));
        QTRY_COMPARE(shownAll(QStringLiteral("actionRow")).size(), 3);
        QStringList shownNames;
        for (QQuickItem* name : shownAll(QStringLiteral("actionName")))
            shownNames << name->property("text").toString();
        QCOMPARE(shownNames,
            QStringList({ QStringLiteral("<b>B</b>"), QStringLiteral("C"), QStringLiteral("A") }));
        QCOMPARE(shownAll(QStringLiteral("actionName")).first()->property("textFormat").toInt(),
            int(Qt::PlainText));

        const QList<QQuickItem*> stars = shownAll(QStringLiteral("favoriteAction"));
        QVERIFY(press(stars.at(0))); // B, oldest first
        QCOMPARE(nameOf(m_controller->favoriteAction()), QStringLiteral("<b>B</b>"));
        QVERIFY(QJsonDocument::fromJson(stored().toUtf8())
                    .object()
                    .value(idB)
                    .toObject()
                    .value(QLatin1String("favorite"))
            == 1);
        QVERIFY(press(stars.at(0)));
        QCOMPARE(viewToasts(),
            QStringList({ QStringLiteral("At least one action needs to be favorite|OneActionFavorite") }));

        QVERIFY(press(shownAll(QStringLiteral("toggleActionEnabled")).at(1))); // C
        QVERIFY(QJsonDocument::fromJson(stored().toUtf8())
                    .object()
                    .value(idC)
                    .toObject()
                    .value(QLatin1String("enabled"))
            == 1);

        QVERIFY(press(shownAll(QStringLiteral("deleteAction")).at(2))); // A
        auto* dialog = m_window->findChild<QObject*>(QStringLiteral("deleteActionDialog"));
        QVERIFY(dialog);
        // The question offers Yes and No.
        auto* buttons = dialog->property("footer").value<QObject*>();
        QVERIFY(buttons);
        QStringList offered;
        for (int i = 0; i < buttons->property("count").toInt(); ++i) {
            QQuickItem* button = nullptr;
            QVERIFY(QMetaObject::invokeMethod(
                buttons, "itemAt", Q_RETURN_ARG(QQuickItem*, button), Q_ARG(int, i)));
            QVERIFY(button);
            offered << button->property("text").toString().remove(QLatin1Char('&'));
        }
        offered.sort();
        QCOMPARE(offered, QStringList({ QStringLiteral("No"), QStringLiteral("Yes") }));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(shownAll(QStringLiteral("actionRow")).size(), 2);
        QVERIFY(!stored().contains(idA));
    }

    // The editor: a name of fewer than three characters (blanks aside) is refused with a warning;
    // "Save" stores the edits; closing otherwise drops a just added action.
    void editor()
    {
        m_controller->addUrlAction();
        QVERIFY(show(QStringLiteral("ActionPopup { }")));
        QQuickItem* name = nullptr;
        QTRY_VERIFY((name = shown(QStringLiteral("actionName"))));
        QQuickItem* url = shown(QStringLiteral("actionUrl"));
        QVERIFY(url);
        QCOMPARE(shown(QStringLiteral("actionPopupTitle"))->property("text").toString(),
            QStringLiteral("Edit url action"));

        name->forceActiveFocus();
        type(QStringLiteral(" ab "));
        QVERIFY(press(shown(QStringLiteral("actionPopupSave"))));
        QCOMPARE(viewToasts(),
            QStringList({ QStringLiteral(
                "Please set a name for the action, at least 3 characters|NoNameForAction") }));
        QVERIFY(!hasStored());

        type(QStringLiteral("CRM"));
        url->forceActiveFocus();
        // An address without a dot in its host is not taken; the warning shows.
        type(QStringLiteral("https://crm"));
        QVERIFY(shown(QStringLiteral("actionUrlInvalid")));
        type(QStringLiteral(".example.com/?n=${number}"));
        QVERIFY(!shown(QStringLiteral("actionUrlInvalid")));
        QVERIFY(press(shown(QStringLiteral("actionPopupSave"))));
        const QJsonObject saved = QJsonDocument::fromJson(stored().toUtf8()).object().begin()->toObject();
        QCOMPARE(saved.value(QLatin1String("name")).toString(), QStringLiteral(" ab CRM"));
        QCOMPARE(saved.value(QLatin1String("action")).toObject().value(QLatin1String("url")).toString(),
            QStringLiteral("https://crm.example.com/?n=${number}"));

        m_window.reset();
        m_controller->addAppAction();
        QCOMPARE(m_controller->actions()->size(), 2);
        QVERIFY(show(QStringLiteral("ActionPopup { }")));
        QTRY_VERIFY(shown(QStringLiteral("actionPopupCancel")));
        QCOMPARE(shown(QStringLiteral("actionPopupTitle"))->property("text").toString(),
            QStringLiteral("Edit application action"));
        QVERIFY(press(shown(QStringLiteral("actionPopupCancel"))));
        QTRY_COMPARE(m_controller->actions()->size(), 1);
    }

    // The buttons beside a contact run the favourite with its name and number; "More actions"
    // shows only with more than two enabled actions.
    void contactButtons()
    {
        store({ { idA,
                    record(QStringLiteral("CRM"), 1, 1, 1,
                        QStringLiteral("https://crm.example.com/?n=${name}"), 1000) },
            { idB,
                record(QStringLiteral("Other"), 0, 1, 1, QStringLiteral("https://other.example.com/"),
                    2000) } });
        QVERIFY(show(
            QStringLiteral("ActionButtons { contactName: \"Bob Baker\"; contactNumber: \"0301234567\" }")));
        QTRY_VERIFY(shown(QStringLiteral("favoriteActionButton")));
        QVERIFY(shown(QStringLiteral("secondActionButton")));
        QVERIFY(!shown(QStringLiteral("moreActionsButton")));
        const int before = int(m_desktop->opened().size());
        QVERIFY(press(shown(QStringLiteral("favoriteActionButton"))));
        QTRY_COMPARE(m_desktop->opened().size(), before + 1);
        QCOMPARE(m_desktop->opened().last(), QStringLiteral("https://crm.example.com/?n=Bob%20Baker"));

        m_controller->mergeActions({ { idC, record(QStringLiteral("Third"), 0, 1, 1) } });
        QTRY_VERIFY(shown(QStringLiteral("moreActionsButton")));
        QVERIFY(!shown(QStringLiteral("secondActionButton")));
        // Its menu is made when first pressed, and opens with the other actions.
        QVERIFY(!m_window->findChild<QObject*>(QStringLiteral("moreActionsMenu")));
        QVERIFY(press(shown(QStringLiteral("moreActionsButton"))));
        QObject* more = nullptr;
        QTRY_VERIFY((more = m_window->findChild<QObject*>(QStringLiteral("moreActionsMenu"))));
        QTRY_VERIFY(more->property("opened").toBool());
        // It lists the enabled actions besides the favourite; a choice there runs the action.
        QQuickItem* other = nullptr;
        QTRY_VERIFY(other = [this]() -> QQuickItem* {
            for (QQuickItem* entry : shownAll(QStringLiteral("moreActionsEntry"))) {
                if (entry->property("text").toString() == QLatin1String("Other"))
                    return entry;
            }
            return nullptr;
        }());
        QVERIFY(QMetaObject::invokeMethod(other, "triggered"));
        QTRY_COMPARE(m_desktop->opened().size(), before + 2);
        QCOMPARE(m_desktop->opened().last(), QStringLiteral("https://other.example.com/"));
        QVERIFY(QMetaObject::invokeMethod(more, "close"));

        // A contact's menu lists the enabled actions and runs the chosen one with the contact.
        action(1)->setEnabled(false); // "Other"
        QVERIFY(show(QStringLiteral("ContactActionsMenu { }")));
        QObject* menu = m_window->findChild<QObject*>(QStringLiteral("contactActionsMenu"));
        QVERIFY(menu);
        QVERIFY(QMetaObject::invokeMethod(menu, "openFor", Q_ARG(QString, QStringLiteral("Carol")),
            Q_ARG(QString, QStringLiteral("102")), Q_ARG(double, 10), Q_ARG(double, 10)));
        QList<QQuickItem*> entries;
        QTRY_COMPARE((entries = shownAll(QStringLiteral("contactActionEntry"))).size(), 2);
        QVERIFY(QMetaObject::invokeMethod(entries.first(), "triggered"));
        QTRY_COMPARE(m_desktop->opened().size(), before + 3);
        QCOMPARE(m_desktop->opened().last(), QStringLiteral("https://crm.example.com/?n=Carol"));
    }
};

QTEST_MAIN(TestActions)
#include "tst_actions.moc"
