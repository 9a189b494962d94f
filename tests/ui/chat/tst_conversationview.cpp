// The conversation view from the resource bundle on the client's chat controller against the
// simulator on 127.0.0.147: the marks of the user's own texts (a clock while one waits for the
// server, then how far the other side got), file names shown whole unless they are long, a chat
// nobody wrote in saying so and members joining with their time, the input line kept clear of the
// toasts, the reaction controls reaching the server, and the input line's emoji pane with its
// skin tones.
#include "../ChatStack.h"
#include "../ShellFixture.h"
#include "../ThemeFixture.h"
#include "areas/ChatArea.h"
#include "data/chat/Conversation.h"
#include "data/chat/FileTransferInfoListModel.h"
#include "data/chat/GroupParticipant.h"
#include "data/roster/RosterList.h"
#include "support/ChatEvents.h"
#include "support/DrawnFonts.h"
#include "support/ServiceStack.h"
#include "ui/chat/ChatController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/roster/RosterController.h"
#include "ui/theme/QuveraTheme.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using pbxsim::ChatArea;

using testsupport::fileEvent;
using testsupport::textEvent;

namespace {

constexpr int hostNumber = 147;
const QString kAccount = u"users/user-7"_s;
const QString kBob = u"users/user-1"_s;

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

// The fonts in which a label's text is drawn.
QStringList fontsOf(QQuickItem* label)
{
    return drawnFonts(label->property("text").toString(), label->property("font").value<QFont>());
}

} // namespace

class TestConversationView : public QObject
{
    Q_OBJECT

private:
    // The views' theme, outliving the engine.
    ThemeFixture m_theme;
    std::unique_ptr<ChatStack> m_chat;
    ServiceStack* f = nullptr;
    std::unique_ptr<ShellFixture> m_shell;
    ui::ChatController* chat = nullptr;
    ui::RosterController* roster = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QTemporaryDir m_files;

    data::Conversation* conversation() const { return f->account()->conversation(); }
    ChatArea* area() const { return f->sim->area<ChatArea>(); }

    // The one visible item of that name in the view (message rows are laid out once they are in).
    QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : itemsNamed(m_window->contentItem(), name)) {
            if (item->isVisible())
                visible << item;
        }
        return visible;
    }

    // The items of that name in the row of the message that shows the text (or file name) body.
    QList<QQuickItem*> inRow(const QString& body, const QString& name) const
    {
        // A text shows as the controller formats it, a file by its name.
        const QString formatted = chat->formatMessage(body).text;
        for (const QString& label : { u"chatText"_s, u"chatFileName"_s }) {
            for (QQuickItem* text : itemsNamed(m_window->contentItem(), label)) {
                if (text->property("text").toString() != (label == u"chatText"_s ? formatted : body))
                    continue;
                for (QQuickItem* cell = text; cell; cell = cell->parentItem()) {
                    const QList<QQuickItem*> found = itemsNamed(cell, name);
                    if (!found.isEmpty())
                        return found;
                }
            }
        }
        return {};
    }
    QList<QQuickItem*> shownInRow(const QString& body, const QString& name) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : inRow(body, name)) {
            if (item->isVisible())
                visible << item;
        }
        return visible;
    }

    // Bob's text from the server; its event's name.
    QString fromBob(const QString& text)
    {
        f->sim->pushEvent(textEvent(kBob, kAccount, text));
        return f->sim->lastEventName();
    }

    // Types into the input line and sends as the user does.
    void send(const QString& text)
    {
        QQuickItem* input = shown(u"chatInput"_s).value(0);
        QVERIFY(input);
        input->setProperty("text", text);
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatSend"_s).value(0), "clicked"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(m_files.isValid());
        m_chat = std::make_unique<ChatStack>(hostNumber);
        QVERIFY(m_chat->start(kAccount, kBob));
        f = m_chat->services.get();
        chat = m_chat->chat;
        roster = m_chat->roster;
        // Two emoji used before (neither with skin tones), which the pane opens with.
        QVERIFY(f->registry.get<service::SettingsStore>()->setStringList(
            QString::fromLatin1(ui::TextConverter::RECENT_EMOJIS_KEY), { u"\U0001F642"_s, u"\U0001F600"_s }));
        m_shell = std::make_unique<ShellFixture>(&f->registry);

        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlContext* context = m_engine->rootContext();
        // The theme's emoji font, as the client finds it.
        m_theme.publishTo(context->engine());
        m_shell->publishTo(context->engine());
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(context->engine(), u"ChatController"_s, chat);
        ui::ViewSingletons::publish(context->engine(), u"RosterController"_s, roster);

        chat->openConversation(kBob);
        QCOMPARE(conversation()->participantName(), kBob);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/chat\"\n"
                          "Window { width: 900; height: 700; visible: true\n"
                          "    ConversationView { anchors.fill: parent } }",
            QUrl(u"qrc:/test/Conversation.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        m_shell.reset();
        m_chat.reset();
    }

    // Each case starts in Bob's chat, with what the server saw of earlier cases forgotten.
    void init()
    {
        f->sim->setReplyDelay(0);
        area()->clearRecord();
        if (conversation()->participantName() != kBob)
            chat->openConversation(kBob);
        QTRY_COMPARE(conversation()->participantName(), kBob);
    }

    // A chat that nobody wrote in says so, also when it shows who joined and left (a new group);
    // members joining show their time but no delivery mark, though the user's own client wrote
    // them; the first text ends the note and shows its mark.
    void anEmptyChatSaysSo()
    {
        // Bob's chat, nobody wrote in it yet: no rows at all.
        QTRY_COMPARE(shown(u"noMessagesYet"_s).size(), 1);
        QCOMPARE(shown(u"messageTime"_s).size(), 0);

        // A new group with Bob: the user and Bob joined, each row with its time.
        chat->createGroup(u"Lunch crew"_s, { kBob });
        QTRY_VERIFY(f->account()->roster()->findItem(u"groups/group-100"_s));
        const QString group = u"groups/group-100"_s;
        QTRY_COMPARE(conversation()->participantName(), group);
        QTRY_COMPARE(shown(u"messageTime"_s).size(), 2);
        QTRY_COMPARE(shown(u"noMessagesYet"_s).size(), 1);
        QCOMPARE(shown(u"deliveryMark"_s).size(), 0);

        // Bob leaves: still nobody wrote.
        qv::proto::event::Event left;
        left.set_source((group + u"/participants/user-1"_s).toStdString());
        left.set_target(group.toStdString());
        left.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        left.mutable_payload()->mutable_chat_participantdeleted()->set_name(
            (group + u"/participants/user-1"_s).toStdString());
        f->sim->pushEvent(left);
        QTRY_COMPARE(shown(u"messageTime"_s).size(), 3);
        QTRY_COMPARE(shown(u"noMessagesYet"_s).size(), 1);
        QCOMPARE(shown(u"deliveryMark"_s).size(), 0);

        // The user's text from another device: a message of the chat, with its mark.
        f->sim->pushEvent(textEvent(group + u"/participants/user-7"_s, group, u"pizza?"_s));
        QTRY_COMPARE(shown(u"messageTime"_s).size(), 4);
        QTRY_COMPARE(shown(u"noMessagesYet"_s).size(), 0);
        QCOMPARE(shown(u"deliveryMark"_s).size(), 1);
    }

    // The group's settings open on the chat's group: its title to edit; Escape closes them.
    void groupSettingsShowTheGroup()
    {
        const QString group = u"groups/group-100"_s;
        QVERIFY(f->account()->roster()->findItem(group));
        chat->openConversation(group);
        QTRY_COMPARE(conversation()->participantName(), group);
        QTRY_COMPARE(shown(u"groupSettings"_s).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(shown(u"groupSettings"_s).at(0), "clicked"));
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = shown(u"groupTitle"_s).value(0)));
        QTRY_COMPARE(title->property("text").toString(), u"Lunch crew"_s);
        QCOMPARE(shown(u"leaveGroup"_s).size(), 1);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_COMPARE(shown(u"groupTitle"_s).size(), 0);
    }

    // "New group" lists the users to pick, each by name: a click on a row ticks the user, a second
    // click takes the tick back; closed, the editor forgets the ticks.
    void newGroupTicksTheUsersPicked()
    {
        const QString bobName = f->account()->roster()->findItem(kBob)->fullName();
        QVERIFY(!bobName.isEmpty());
        QTRY_COMPARE(shown(u"newGroup"_s).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(shown(u"newGroup"_s).at(0), "clicked"));
        const auto bobRow = [this, &bobName]() -> QQuickItem* {
            for (QQuickItem* row : shown(u"groupCandidate"_s)) {
                const QList<QQuickItem*> names = itemsNamed(row, u"groupCandidateName"_s);
                if (!names.isEmpty() && names.first()->property("text").toString() == bobName)
                    return row;
            }
            return nullptr;
        };
        QTRY_VERIFY(bobRow());
        QQuickItem* tick = itemsNamed(bobRow(), u"groupCandidateTick"_s).value(0);
        QVERIFY(tick);
        QCOMPARE(tick->property("checked").toBool(), false);
        QVERIFY(QMetaObject::invokeMethod(bobRow(), "clicked"));
        QTRY_COMPARE(tick->property("checked").toBool(), true);
        QVERIFY(QMetaObject::invokeMethod(bobRow(), "clicked"));
        QTRY_COMPARE(tick->property("checked").toBool(), false);
        QVERIFY(QMetaObject::invokeMethod(bobRow(), "clicked"));
        QTRY_COMPARE(tick->property("checked").toBool(), true);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_COMPARE(shown(u"groupCandidate"_s).size(), 0);
        // Opened again: nobody is ticked.
        QVERIFY(QMetaObject::invokeMethod(shown(u"newGroup"_s).at(0), "clicked"));
        QTRY_VERIFY(bobRow());
        QCOMPARE(itemsNamed(bobRow(), u"groupCandidateTick"_s).value(0)->property("checked").toBool(), false);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_COMPARE(shown(u"groupCandidate"_s).size(), 0);
    }

    // A text that waits for the server shows a clock; once the server took it, Bob's client got
    // it; shown there and then seen, the mark turns the colour of a read text.
    void ownTextsShowTheirState()
    {
        const auto markOf = [this](const QString& body) { return inRow(body, u"deliveryMark"_s).value(0); };
        // The server answers late (within the time the client gives a request): the text waits
        // with a clock.
        f->sim->setReplyDelay(1500);
        send(u"hello"_s);
        QTRY_VERIFY(markOf(u"hello"_s));
        QTRY_COMPARE(shown(u"pendingMark"_s).size(), 1);
        QVERIFY(!markOf(u"hello"_s)->isVisible());
        // Taken: Bob's client has it.
        QTRY_COMPARE(shown(u"pendingMark"_s).size(), 0);
        QTRY_VERIFY(markOf(u"hello"_s) && markOf(u"hello"_s)->isVisible());
        QCOMPARE(markOf(u"hello"_s)->property("icon").toString(), u"done_all"_s);
        const QColor unread = markOf(u"hello"_s)->property("color").value<QColor>();
        QCOMPARE(unread, m_theme.theme->text2());
        // Bob saw it: the same mark in the colour of a read text.
        qv::proto::event::Event seen;
        seen.set_source(kBob.toStdString());
        seen.set_target(kAccount.toStdString());
        seen.mutable_payload()->mutable_chat_messagesseen();
        f->sim->pushEvent(seen);
        QTRY_COMPARE(markOf(u"hello"_s)->property("color").value<QColor>(), m_theme.theme->highlightBlue2());
        QCOMPARE(markOf(u"hello"_s)->property("icon").toString(), u"done_all"_s);
    }

    // A short file name shows whole, in a message and among the files staged for the next one;
    // only a long one is elided.
    void fileNamesAreElidedOnlyWhenLong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "quarterly-report-2026.pdf" << false;
        QTest::newRow("long") << QString(u"minutes-of-the-meeting-"_s.repeated(8) + u".pdf"_s) << true;
    }

    void fileNamesAreElidedOnlyWhenLong()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        f->sim->pushEvent(fileEvent(kBob, kAccount, name));
        // The same name staged, as a file dropped onto the chat.
        QFile file(m_files.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("minutes");
        file.close();
        QVERIFY(conversation()->handleFilePaste(QList<QUrl> { QUrl::fromLocalFile(file.fileName()) }));
        const auto clearStaged = qScopeGuard([this] { conversation()->clearFileTransferInfos(); });
        for (const QString& label : { u"chatFileName"_s, u"stagedFileName"_s }) {
            QQuickItem* text = nullptr;
            QTRY_VERIFY([&] {
                for (QQuickItem* item : shown(label)) {
                    if (item->property("text").toString() == name)
                        text = item;
                }
                return text != nullptr;
            }());
            QTRY_VERIFY(text->width() > 0);
            QVERIFY2(text->property("truncated").toBool() == elided,
                qPrintable(
                    u"%1 is %2 wide, needs %3"_s.arg(label).arg(text->width()).arg(text->implicitWidth())));
        }
    }

    // A staged file's remove button takes that file off the next message; the others stay.
    void stagedFilesAreRemovedOneByOne()
    {
        QList<QUrl> files;
        for (const QString& name : { u"agenda.txt"_s, u"minutes.txt"_s }) {
            QFile file(m_files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("notes");
            files << QUrl::fromLocalFile(file.fileName());
        }
        QVERIFY(conversation()->handleFilePaste(files));
        const auto clearStaged = qScopeGuard([this] { conversation()->clearFileTransferInfos(); });
        const auto stagedNames = [this] {
            QStringList names;
            for (QQuickItem* name : shown(u"stagedFileName"_s))
                names << name->property("text").toString();
            names.sort();
            return names;
        };
        QTRY_COMPARE(stagedNames(), (QStringList { u"agenda.txt"_s, u"minutes.txt"_s }));
        // The remove button beside the agenda's name.
        QQuickItem* remove = nullptr;
        for (QQuickItem* name : shown(u"stagedFileName"_s)) {
            if (name->property("text").toString() != u"agenda.txt"_s)
                continue;
            for (QQuickItem* row = name; row && !remove; row = row->parentItem())
                remove = itemsNamed(row, u"removeStagedFile"_s).value(0);
        }
        QVERIFY(remove);
        QVERIFY(QMetaObject::invokeMethod(remove, "clicked"));
        QTRY_COMPARE(stagedNames(), QStringList { u"minutes.txt"_s });
        QCOMPARE(conversation()->fileTransferInfoModel()->size(), 1);
    }

    // What the attach button's file dialog chose is gathered for the next message.
    void filesChosenInTheDialogAreStaged()
    {
        QFile file(m_files.filePath(u"offer #2.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("offer");
        file.close();
        QObject* dialog = m_window->findChild<QObject*>(u"attachDialog"_s);
        QVERIFY(dialog);
        QVERIFY(dialog->setProperty("selectedFile", QUrl::fromLocalFile(file.fileName())));
        QCOMPARE(dialog->property("selectedFiles").value<QList<QUrl>>(),
            QList<QUrl> { QUrl::fromLocalFile(file.fileName()) });
        const auto clearStaged = qScopeGuard([this] { conversation()->clearFileTransferInfos(); });
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        QTRY_COMPARE(shown(u"stagedFileName"_s).size(), 1);
        QCOMPARE(shown(u"stagedFileName"_s).at(0)->property("text").toString(), u"offer #2.txt"_s);
        QCOMPARE(conversation()->fileTransferInfoModel()->size(), 1);
    }

    // While a conversation is open the toasts at the bottom edge keep above its input line.
    void toastsKeepAboveTheInputLine()
    {
        QTRY_VERIFY(chat->inputLineHeight() > 40);
        conversation()->closeConversation();
        QTRY_COMPARE(chat->inputLineHeight(), 0);
    }

    // A quick reaction reaches the server and, once the server's event is in, shows as the user's
    // own chip; the chip's click takes the reaction back.
    void reactionControlsReact()
    {
        const QString target = fromBob(u"lunch?"_s);
        const QString thumbsUp = u"\U0001F44D"_s;
        QTRY_VERIFY(!inRow(u"lunch?"_s, u"quickReaction"_s).isEmpty());
        QQuickItem* quick = nullptr;
        for (QQuickItem* item : inRow(u"lunch?"_s, u"quickReaction"_s)) {
            if (item->property("modelData").toString() == thumbsUp)
                quick = item;
        }
        QVERIFY(quick);
        QVERIFY(QMetaObject::invokeMethod(quick, "clicked"));
        QTRY_VERIFY(area()->notices().contains(u"react "_s + target + u' ' + thumbsUp));
        QTRY_COMPARE(shownInRow(u"lunch?"_s, u"reactionChip"_s).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(shownInRow(u"lunch?"_s, u"reactionChip"_s).at(0), "clicked"));
        QTRY_VERIFY(area()->notices().contains(u"unreact "_s + target + u' ' + thumbsUp));
        QTRY_COMPARE(shownInRow(u"lunch?"_s, u"reactionChip"_s).size(), 0);
    }

    // The reactions, the reaction bar and the emoji pane show their emoji in colour, also those
    // that the text font has outlines of (a heart).
    void emojiAloneAreInColour()
    {
        const QString colourFont = ui::QuveraTheme::emojiFontFamily();
        if (colourFont.isEmpty())
            QSKIP("The system has no colour emoji font");
        const QString heart = u"\u2764\uFE0F"_s;
        fromBob(u"dinner?"_s);
        QTRY_VERIFY(!inRow(u"dinner?"_s, u"quickReaction"_s).isEmpty());
        QQuickItem* quickHeart = nullptr;
        for (QQuickItem* quick : inRow(u"dinner?"_s, u"quickReaction"_s)) {
            QCOMPARE(
                fontsOf(quick->property("contentItem").value<QQuickItem*>()), QStringList { colourFont });
            if (quick->property("modelData").toString() == heart)
                quickHeart = quick;
        }
        QVERIFY(quickHeart);
        QVERIFY(QMetaObject::invokeMethod(quickHeart, "clicked"));
        QTRY_COMPARE(shownInRow(u"dinner?"_s, u"reactionChipEmoji"_s).size(), 1);
        QCOMPARE(shownInRow(u"dinner?"_s, u"reactionChipEmoji"_s).at(0)->property("text").toString(), heart);
        QCOMPARE(fontsOf(shownInRow(u"dinner?"_s, u"reactionChipEmoji"_s).at(0)), QStringList { colourFont });
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatEmoji"_s).at(0), "clicked"));
        QTRY_COMPARE(shown(u"emojiChoice"_s).size(), 2);
        for (QQuickItem* choice : shown(u"emojiChoice"_s))
            QCOMPARE(
                fontsOf(choice->property("contentItem").value<QQuickItem*>()), QStringList { colourFont });
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(u"emojiPicker"_s), "close");
    }

    // The input line's emoji button opens the pane; each emoji chosen goes in at the cursor, and
    // the pane stays open for the next. Choosing sends nothing: the text sent next is the first
    // the server gets, with the emoji in it.
    void composerEmojiGoInAtTheCursor()
    {
        QQuickItem* input = shown(u"chatInput"_s).value(0);
        QVERIFY(input);
        input->setProperty("text", u"see you"_s);
        input->setProperty("cursorPosition", 3);
        QCOMPARE(shown(u"chatEmoji"_s).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatEmoji"_s).at(0), "clicked"));
        QTRY_COMPARE(shown(u"emojiChoice"_s).size(), 2);
        const auto choose = [this](const QString& emoji) {
            for (QQuickItem* choice : shown(u"emojiChoice"_s)) {
                if (choice->property("modelData").toString() == emoji)
                    return QMetaObject::invokeMethod(choice, "clicked");
            }
            return false;
        };
        QVERIFY(choose(u"\U0001F642"_s));
        QVERIFY(choose(u"\U0001F600"_s));
        QCOMPARE(input->property("text").toString(), u"see\U0001F642\U0001F600 you"_s);
        QCOMPARE(shown(u"emojiChoice"_s).size(), 2);
        QCOMPARE(m_shell->textConverter->recentEmojis(), (QStringList { u"\U0001F600"_s, u"\U0001F642"_s }));
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(u"emojiPicker"_s), "close");
        const int before = int(area()->texts().size());
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatSend"_s).value(0), "clicked"));
        QTRY_COMPARE(area()->texts().size(), before + 1);
        QCOMPARE(area()->texts().constLast().second, u"see\U0001F642\U0001F600 you"_s);
    }

    // An emoji with skin tones offers them first, itself among them; the one chosen goes in at the
    // cursor, and the pane shows its emoji again.
    void skinTonesAreOfferedFirst()
    {
        const QString thumbsUp = u"\U0001F44D"_s;
        const QStringList tones = m_shell->textConverter->getEmojiVariants(thumbsUp);
        QVERIFY(tones.size() > 2);
        // Used in a text sent before: the pane opens with it among the recent emoji.
        m_shell->textConverter->insertEmoji(thumbsUp);
        send(u"ok "_s + thumbsUp);
        QQuickItem* input = shown(u"chatInput"_s).value(0);
        QVERIFY(input);
        QCOMPARE(input->property("text").toString(), QString());
        const auto choices = [this] {
            QStringList emoji;
            for (QQuickItem* choice : shown(u"emojiChoice"_s))
                emoji << choice->property("modelData").toString();
            emoji.sort();
            return emoji;
        };
        const auto choose = [this](const QString& emoji) {
            for (QQuickItem* choice : shown(u"emojiChoice"_s)) {
                if (choice->property("modelData").toString() == emoji)
                    return QMetaObject::invokeMethod(choice, "clicked");
            }
            return false;
        };
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatEmoji"_s).at(0), "clicked"));
        QTRY_VERIFY(choices().contains(thumbsUp));
        QVERIFY(choose(thumbsUp));
        QStringList offered = QStringList { thumbsUp } + tones;
        offered.sort();
        QTRY_COMPARE(choices(), offered);
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(choose(tones.at(2)));
        QCOMPARE(input->property("text").toString(), tones.at(2));
        QTRY_VERIFY(choices().contains(thumbsUp) && !choices().contains(tones.at(1)));
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(u"emojiPicker"_s), "close");
    }
};

QTEST_MAIN(TestConversationView)
#include "tst_conversationview.moc"
