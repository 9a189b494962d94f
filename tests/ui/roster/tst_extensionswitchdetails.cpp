// The extension switch's details over a real client.db, as the contacts list opens them: the
// controller's log of the selected switch starts with its first pages of rows, and scrolling to
// the end of the list reads the further pages until every row of the switch is shown, the oldest
// last.
#include "../ShellFixture.h"
#include "data/extensionswitch/ExtensionSwitchLogEntry.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/RosterList.h"
#include "service/contact/ContactService.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "support/ShownItem.h"
#include "support/StoreFixture.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/roster/RosterController.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Model = data::ui::ExtensionSwitchLogModel;

namespace {

const QString kSwitch = u"telephony/extensionswitch-1"_s;
// Three pages and some: more than the list reads as it starts.
constexpr int kRows = 3 * Model::PageSize + 5;

} // namespace

class TestExtensionSwitchDetails : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    ui::RosterController* m_controller = nullptr;
    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<QQmlEngine> m_engine;

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        f = std::make_unique<StoreFixture>();
        auto* rosterStore = new service::store::RosterStore;
        rosterStore->setPriority(20);
        f->registry.add(rosterStore);
        f->registry.add(new service::store::RoleStore);
        f->registry.add(new service::store::ExtensionSwitchStore);
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        f->account()->setName(u"users/user-1"_s);
        auto item = data::ExtensionSwitch::newShared(kSwitch);
        item->setFullName(u"Night switch"_s);
        f->account()->roster()->addItem(item);
        // Switching i at 1600000000 + i seconds, by the scheduler; a row of another switch between.
        QVERIFY(f->exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                        "INSERT INTO extensionswitch SELECT 'events/event-' || i, 1600000000000 + i * 1000, "
                        "i % 2, 'quvera/system', '%2' FROM n"_s.arg(kRows)
                            .arg(kSwitch)));
        QVERIFY(f->exec(u"INSERT INTO extensionswitch VALUES ('events/other', 1600000000500, 1, '', "
                        "'telephony/extensionswitch-2')"_s));

        // The contact service is not started: it records the view port's subscriptions only.
        auto* contacts = new service::ContactService;
        f->registry.add(contacts);
        contacts->setRegistry(&f->registry);
        m_controller = new ui::RosterController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();

        m_shell = std::make_unique<ShellFixture>(&f->registry);
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        ui::ViewSingletons::publish(
            m_engine.get(), u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        m_shell->publishTo(m_engine.get());
        ui::ViewSingletons::publish(m_engine.get(), u"RosterController"_s, m_controller);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_shell.reset();
        f.reset();
    }

    void scrollsThroughEveryRow()
    {
        m_controller->setSelectedExtensionSwitch(kSwitch);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport app\nWindow { width: 800; height: 700; visible: true\n"
                          "    ExtensionSwitchDetails { id: details }\n"
                          "    Component.onCompleted: details.open() }",
            QUrl(u"qrc:/test/ExtensionSwitchDetails.qml"_s));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findShown(window->contentItem(), u"extensionSwitchLog"_s)));

        // The first page fills the list; the list's delegate model asks for one page more as it
        // starts. Once the first frame is shown and what it posted has run, no further page is read.
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(swapped.wait());
        QCoreApplication::sendPostedEvents();
        const int first = list->property("count").toInt();
        QVERIFY2(
            first >= Model::PageSize && first <= 2 * Model::PageSize, qPrintable(QString::number(first)));
        QVERIFY(list->property("contentHeight").toReal() > list->height());

        // Dragged to the end of the rows shown, again and again: each time a page more, until
        // every row of the switch is there.
        for (int count = first; count < kRows; count = list->property("count").toInt()) {
            list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
            QTRY_VERIFY(list->property("count").toInt() > count);
            QVERIFY(list->property("count").toInt() - count <= Model::PageSize);
        }
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        QTRY_VERIFY(!m_controller->extensionSwitchLogModel()->canFetchMore(QModelIndex()));
        QCOMPARE(list->property("count").toInt(), kRows);

        // The last row shown is the oldest switching.
        QQuickItem* last = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(
                        list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, kRows - 1))
            && last);
        const auto* entry = last->property("extensionSwitchLog").value<data::ExtensionSwitchLogEntry*>();
        QVERIFY(entry);
        QCOMPARE(entry->name(), u"events/event-0"_s);
        QVERIFY(last->y() + last->height() <= list->property("contentY").toReal() + list->height() + 1);
    }
};

QTEST_MAIN(TestExtensionSwitchDetails)
#include "tst_extensionswitchdetails.moc"
