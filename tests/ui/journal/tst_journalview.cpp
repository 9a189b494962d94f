// The call history's view as the client shows it: the view from the resource bundle with the journal
// controller on the account's list, which the simulator on 127.0.0.164 fills with calls. Escape
// closes the open details; the filter switches start folded where the view is short; a search that
// no longer lists the open entry closes its details, and one that lists it keeps rows of the list
// in sight beside them; a row's voicemail button plays the voicemail without opening the entry.
#include "../../service/journal/JournalEvents.h"
#include "../MainFormFixture.h"
#include "../ShellFixture.h"
#include "areas/VoicemailArea.h"
#include "data/journal/JournalEntry.h"
#include "data/journal/VoicemailEntry.h"
#include "data/sqlmodel/SqlJournal.h"
#include "service/journal/JournalService.h"
#include "service/journal/VoicemailService.h"
#include "service/store/JournalStore.h"
#include "service/store/WhatsappStore.h"
#include "service/whatsapp/WhatsappService.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Msg = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 164;
const QString kAccount = u"users/user-7"_s;
const QString kVoicemail = u"vm-17"_s;

// The views' other controllers, as far as the history's views ask them.
constexpr const char* kStandIns = R"(
import QtQuick

QtObject {
    property QtObject client: QtObject { function copyTextToClipboard(text) { } }
    property QtObject outboundRules: QtObject {
        property var selectedRule: null
        function dropDownOpened() { }
        function requestCall(number, rule, participant) { }
    }
}
)";

struct Caller
{
    QString name;
    QString number;
    QString voicemail = QString();
};

// Five callers; the last one left a voicemail.
const QList<Caller> kCallers = {
    { u"Anna Berger"_s, u"+4930111001"_s },
    { u"Ben Hoffmann"_s, u"+4930111002"_s },
    { u"Clara Otto"_s, u"+4930111003"_s },
    { u"Dora Keller"_s, u"+4930111004"_s },
    { u"Emil Huber"_s, u"+4930111005"_s, kVoicemail },
};

QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

} // namespace

class TestJournalView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    ui::JournalController* controller = nullptr;
    ui::WhatsappController* whatsapp = new ui::WhatsappController;
    service::store::JournalStore* store = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_standIns;
    std::unique_ptr<QQuickWindow> m_window;
    QHash<QString, QString> m_names; // caller to entry

    data::ui::SqlJournal* journal() const { return f->account()->journal(); }
    QObject* standIn(const char* name) const { return m_standIns->property(name).value<QObject*>(); }
    pbxsim::VoicemailArea* voicemails() const { return f->sim->area<pbxsim::VoicemailArea>(); }

    QQuickItem* item(const QString& name) const
    {
        const QList<QQuickItem*> found = itemsNamed(m_window->contentItem(), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem* view() const { return m_window->property("view").value<QQuickItem*>(); }
    QQuickItem* list() const { return item(u"journalList"_s); }
    QString selectedName() const
    {
        return controller->selectedEntry() ? controller->selectedEntry()->name() : QString();
    }

    // The rows the list shows whole, top to bottom, with the caller each names.
    QStringList shownCallers() const
    {
        QList<QQuickItem*> rows;
        for (QQuickItem* row : itemsNamed(list(), u"journalRow"_s)) {
            const QRectF inList = row->mapRectToItem(list(), QRectF(0, 0, row->width(), row->height()));
            if (row->isVisible() && inList.top() >= 0 && inList.bottom() <= list()->height() + 0.5)
                rows << row;
        }
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QStringList callers;
        for (QQuickItem* row : rows)
            callers << qvariant_cast<data::JournalEntry*>(row->property("entry"))->displayName();
        return callers;
    }
    QQuickItem* rowOf(const QString& caller) const
    {
        for (QQuickItem* row : itemsNamed(list(), u"journalRow"_s)) {
            const auto* entry = qvariant_cast<data::JournalEntry*>(row->property("entry"));
            if (row->isVisible() && entry && entry->displayName() == caller)
                return row;
        }
        return nullptr;
    }

    bool open(int width, int height)
    {
        m_window.reset();
        QQmlComponent component(m_engine.get());
        component.setData(
            u"import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/journal\"\n"
            "Window { width: %1; height: %2; visible: true\n"
            "    property Item view: content\n"

            "    JournalView { id: content; anchors.fill: parent; title: \"History\" } }"_s.arg(width)
                .arg(height)
                .toUtf8(),
            QUrl(u"qrc:/test/JournalView.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!m_window) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        m_window->requestActivate();
        return QTest::qWaitForWindowActive(m_window.get()) && list()
            && QTest::qWaitFor([this] { return list()->property("count").toInt() == int(kCallers.size()); });
    }

    // Waits until the view has looked at the list read again (it does so once both of its resets
    // are through).
    bool settle() const
    {
        QObject* timer = view()->findChild<QObject*>(u"afterResetTimer"_s);
        return timer && QTest::qWaitFor([timer] { return !timer->property("running").toBool(); });
    }

    bool click(QQuickItem* item) const
    {
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    void search(const QString& text)
    {
        QQuickItem* field = item(u"journalFilter"_s);
        field->forceActiveFocus();
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        store = new service::store::JournalStore;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { store, 100 }, { new service::JournalService, 99 },
                { new service::VoicemailService, 100 }, { new service::store::WhatsappStore, 100 },
                { new service::WhatsappService, 100 } });
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        auto* theme = new ui::QuveraTheme;
        QVERIFY(f->startSignedOut(kAccount, [this, theme] {
            f->registry.add(theme);
            theme->setRegistry(&f->registry);
            theme->initController();
            controller->initController();
            // The WhatsApp conversations' controller, which the history's list switches to.
            f->registry.add(whatsapp);
            whatsapp->setRegistry(&f->registry);
            whatsapp->initController();
        }));
        QVERIFY(f->signIn());
        voicemails()->setMessage(QString(), kVoicemail, { u"INBOX"_s, 12 });
        for (const Caller& caller : kCallers) {
            const QString record = u"pcrs/%1/1"_s.arg(caller.number);
            qv::proto::event::Event event = journaltest::journalCall(u"trunks/trunk-1"_s, kAccount, record);
            journaltest::entryOf(event)->set_display_name(caller.name.toStdString());
            journaltest::entryOf(event)->set_number(caller.number.toStdString());
            journaltest::entryOf(event)->set_voicemailid(caller.voicemail.toStdString());
            f->sim->pushEvent(event);
            QTRY_VERIFY(store->findJournalEntryByRecord(record));
            m_names.insert(caller.name, store->findJournalEntryByRecord(record)->name());
        }

        // The shell's controllers and the main window's controller of the client, in its widest
        // class with the history shown.
        ShellFixture shell(&f->registry);
        MainFormFixture mainForm(&f->registry);
        mainForm.mainForm->setWidth(1280);
        mainForm.mainForm->setCurrentView(u"JournalView"_s);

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
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(context->engine(), u"JournalController"_s, controller);
        ui::ViewSingletons::publish(context->engine(), u"WhatsappController"_s, whatsapp);
        ui::ViewSingletons::publish(context->engine(), u"QuveraTheme"_s, theme);
        mainForm.publishTo(context->engine());
        context->setContextProperty(u"ClientController"_s, standIn("client"));
        context->setContextProperty(u"OutboundRuleController"_s, standIn("outboundRules"));
        shell.publishTo(context->engine());
    }

    void cleanup()
    {
        m_window.reset();
        controller->selectEntry(QString());
        journal()->setFilter(QString());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_standIns.reset();
        m_engine.reset();
        delete controller;
        f.reset();
    }

    // The history's view takes the main column below its header: 668 px high in a window of
    // 1280x720, 1028 px in one of 1920x1080 (both wide enough for the call column beside it). A
    // short view folds the filter switches away, a tall one shows them; either way the list shows
    // several calls whole, and "Filters" opens the switches again.
    void filtersStartFoldedInAShortView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("filtersShown");
        QTest::newRow("1280x720") << QSize(616, 668) << false;
        QTest::newRow("1920x1080") << QSize(1256, 1028) << true;
        QTest::newRow("1280x1024") << QSize(616, 972) << true;
    }

    void filtersStartFoldedInAShortView()
    {
        QFETCH(QSize, size);
        QFETCH(bool, filtersShown);
        QVERIFY(open(size.width(), size.height()));
        QQuickItem* filters = item(u"journalFilterControls"_s);
        QVERIFY(filters);
        QCOMPARE(filters->isVisible(), filtersShown);
        QTRY_VERIFY2(shownCallers().size() >= 4, qPrintable(shownCallers().join(u", "_s)));
        if (filtersShown)
            return;
        QVERIFY(click(item(u"filtersButton"_s)));
        QTRY_VERIFY(filters->isVisible());
        QVERIFY(list()->height() > 0);
    }

    // Escape closes the open details, in either layout; with none open it does nothing.
    void escapeClosesTheDetails_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("details below the list") << QSize(616, 668);
        QTest::newRow("details beside the list") << QSize(1256, 1028);
    }

    void escapeClosesTheDetails()
    {
        QFETCH(QSize, size);
        QVERIFY(open(size.width(), size.height()));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(selectedName().isEmpty());
        QTRY_VERIFY(rowOf(u"Clara Otto"_s));
        QVERIFY(click(rowOf(u"Clara Otto"_s)));
        QCOMPARE(selectedName(), m_names.value(u"Clara Otto"_s));
        QQuickItem* details = item(u"journalDetails"_s);
        QTRY_VERIFY(details->isVisible());
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(selectedName().isEmpty());
        // Below the list, the details leave with their entry.
        if (size.width() < 760)
            QTRY_VERIFY(!details->isVisible());
    }

    // The open details close once a search no longer lists their entry; while the search lists
    // it they stay, and the list keeps its hits in sight above the details.
    void searchClosesTheDetailsOfAnUnlistedEntry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("stays");
        QTest::newRow("its name, below")
            << QSize(616, 668) << u"Clara"_s << QStringList { u"Clara Otto"_s } << true;
        QTest::newRow("several hits, below")
            << QSize(616, 668) << u"r"_s
            << QStringList { u"Emil Huber"_s, u"Dora Keller"_s, u"Clara Otto"_s, u"Anna Berger"_s } << true;
        QTest::newRow("another name, below")
            << QSize(616, 668) << u"Anna"_s << QStringList { u"Anna Berger"_s } << false;
        QTest::newRow("no hit, below") << QSize(616, 668) << u"Zacharias"_s << QStringList() << false;
        QTest::newRow("its name, beside")
            << QSize(1256, 1028) << u"Clara"_s << QStringList { u"Clara Otto"_s } << true;
        QTest::newRow("another name, beside")
            << QSize(1256, 1028) << u"Ben"_s << QStringList { u"Ben Hoffmann"_s } << false;
    }

    void searchClosesTheDetailsOfAnUnlistedEntry()
    {
        QFETCH(QSize, size);
        QFETCH(QString, searched);
        QFETCH(QStringList, listed);
        QFETCH(bool, stays);
        QVERIFY(open(size.width(), size.height()));
        QTRY_VERIFY(rowOf(u"Clara Otto"_s));
        QVERIFY(click(rowOf(u"Clara Otto"_s)));
        QCOMPARE(selectedName(), m_names.value(u"Clara Otto"_s));

        QSignalSpy reset(journal(), &QAbstractItemModel::modelReset);
        search(searched);
        QTRY_COMPARE(journal()->filter(), searched);
        QTRY_VERIFY(!reset.isEmpty());
        QTRY_COMPARE(list()->property("count").toInt(), int(listed.size()));
        QVERIFY(settle());
        QCOMPARE(selectedName().isEmpty(), !stays);
        // The hits stay in sight: all of them or, calls of the same second in any order, at least
        // three whole rows of them.
        const auto inSight = [this, &listed] {
            const QStringList shown = shownCallers();
            for (const QString& caller : shown) {
                if (!listed.contains(caller))
                    return false;
            }
            return shown.size() >= std::min<qsizetype>(3, listed.size());
        };
        QTRY_VERIFY2(inSight(),
            qPrintable(u"%1 in a list %2 px high"_s.arg(shownCallers().join(u", "_s)).arg(list()->height())));
        if (!stays)
            QVERIFY(!item(u"journalDetails"_s)->isVisible() || size.width() >= 760);
    }

    // The row's button plays the voicemail with its details fetched on the way, and the entry stays
    // closed; a second press while it waits asks for nothing more. Opened then, the entry's details
    // show the same voicemail, still playing.
    void rowPlaysTheVoicemailWithoutOpeningTheEntry()
    {
        QVERIFY(open(616, 668));
        QTRY_VERIFY(rowOf(u"Emil Huber"_s));
        QQuickItem* play = itemsNamed(rowOf(u"Emil Huber"_s), u"voicemailRowPlayButton"_s).value(0);
        QVERIFY(play && play->isVisible());
        voicemails()->clearRecord();
        QVERIFY(click(play));
        QVERIFY(click(play));
        const data::JournalEntryPtr played = controller->playedEntry();
        QVERIFY(played);
        QCOMPARE(played->name(), m_names.value(u"Emil Huber"_s));
        QVERIFY(selectedName().isEmpty());
        data::VoicemailEntry* voicemail = played->voicemailEntry();
        QTRY_COMPARE(voicemail->state(), data::AudioEntry::RequestPlaying);
        QCOMPARE(voicemail->duration(), 12);
        QCOMPARE(voicemails()->requests(Msg::kFindVoicemailbox).size(), 1);
        QVERIFY(!item(u"journalDetails"_s)->isVisible());

        QVERIFY(click(rowOf(u"Emil Huber"_s)));
        QCOMPARE(selectedName(), played->name());
        QCOMPARE(controller->selectedEntry()->voicemailEntry(), voicemail);
        QCOMPARE(voicemail->state(), data::AudioEntry::RequestPlaying);
    }
};

QTEST_MAIN(TestJournalView)
#include "tst_journalview.moc"
