// The chat controller's colours for the participants of a group chat, the recently used emojis
// that reactions leave behind, and what the conversation view shows through it: message texts
// from the chat-text formatter, the links it opens, time stamps and the reaction chips.
#include "../ConverterFixture.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/EmojiReaction.h"
#include "data/roster/RosterUser.h"
#include "ui/chat/ChatController.h"

#include <QColor>
#include <QLocale>
#include <QSet>
#include <QTest>

class TestChatController : public QObject
{
    Q_OBJECT

private:
    // One store per program: the cases that need the converter share it, each with its own controller.
    std::unique_ptr<ConverterFixture> m_fixture;

    ConverterFixture& fixture()
    {
        if (!m_fixture) {
            m_fixture = std::make_unique<ConverterFixture>();
            m_fixture->newConverter();
        }
        return *m_fixture;
    }

    ui::ChatController* newController()
    {
        ConverterFixture& f = fixture();
        auto* controller = new ui::ChatController;
        f.registry.add(controller);
        controller->setRegistry(&f.registry);
        controller->initController();
        return controller;
    }

private Q_SLOTS:
    void cleanupTestCase() { m_fixture.reset(); }

    // A name keeps its colour; a colour handed out is a pastel of fixed saturation and lightness.
    void aParticipantKeepsItsColour()
    {
        ui::ChatController controller;
        const QString anna = controller.getColorForParticipant(QStringLiteral("users/user-2"));
        QVERIFY(!anna.isEmpty());
        QCOMPARE(controller.getColorForParticipant(QStringLiteral("users/user-2")), anna);
        QVERIFY(QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(anna).hasMatch());
        const QColor color(anna);
        QVERIFY2(qAbs(color.hslSaturation() - 128) <= 3, qPrintable(anna));
        QVERIFY2(qAbs(color.lightness() - 150) <= 3, qPrintable(anna));
        // Names differ in case: two participants.
        const QString other = controller.getColorForParticipant(QStringLiteral("USERS/user-2"));
        QVERIFY(other != anna);
    }

    // With more names than hues, colours run out: a name that gets none is told so with an empty
    // text, and no two names ever hold the same colour.
    void noTwoParticipantsShareAColour()
    {
        ui::ChatController controller;
        QHash<QString, QString> given;
        int refused = 0;
        for (int i = 0; i < 1000; ++i) {
            const QString name = QStringLiteral("users/user-%1").arg(i);
            const QString color = controller.getColorForParticipant(name);
            if (color.isEmpty())
                ++refused;
            else
                given.insert(name, color);
        }
        QVERIFY(refused > 0);
        const QList<QString> colors = given.values();
        QCOMPARE(QSet<QString>(colors.cbegin(), colors.cend()).size(), given.size());
        QVERIFY(given.size() <= 360);
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            QCOMPARE(controller.getColorForParticipant(it.key()), it.value());
    }

    // A reaction given goes to the front of the recently used emojis; choosing one that the
    // message already holds from the user takes it back and leaves the list alone.
    void aReactionGivenIsRecentlyUsed()
    {
        ConverterFixture& f = fixture();
        ui::TextConverter* converter = f.newConverter();
        ui::ChatController* controller = newController();
        const QString thumbsUp = QStringLiteral("\U0001F44D");
        const QString party = QStringLiteral("\U0001F389");
        data::ChatMessage message(static_cast<QObject*>(nullptr));
        message.setEventId(QStringLiteral("events/event-5"));
        message.setReactionsList({ data::EmojiReaction(f.account()->sharedFromThis(), party) });

        controller->reactToMessage(&message, thumbsUp);
        QCOMPARE(converter->recentEmojis().value(0), thumbsUp);
        controller->reactToMessage(&message, party);
        QCOMPARE(converter->recentEmojis().value(0), thumbsUp);
        QVERIFY(!converter->recentEmojis().contains(party));
        controller->reactToMessage(nullptr, party);
        QVERIFY(!converter->recentEmojis().contains(party));
    }

    // Whatever the other user typed shows as text; only the formatter's own links are live,
    // with the plain formatter and with Markdown alike.
    void messageTextsAreFormattedSafely_data()
    {
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        for (const bool markdown : { false, true }) {
            const char* mode = markdown ? "markdown" : "plain";
            QTest::addRow("%s: image", mode) << markdown << "<img src=\"http://127.0.0.1/x.png\">"
                                             << QStringList {} << QStringList { "<img", "![" };
            QTest::addRow("%s: script link", mode)
                << markdown << "<a href=\"javascript:alert(1)\">x</a>" << QStringList {}
                << QStringList { "<a href=\"javascript", "](javascript" };
            QTest::addRow("%s: web address", mode)
                << markdown << "see https://example.com/a?b=1 now"
                << QStringList { markdown ? "](https://example.com/a?b=1)"
                                          : "href=\"https://example.com/a?b=1\"" }
                << QStringList {};
        }
        QTest::newRow("plain: html escaped") << false << "1 < 2 & <b>bold</b>"
                                             << QStringList { "&lt;b&gt;", "&amp;" } << QStringList { "<b>" };
        QTest::newRow("markdown: emphasis kept")
            << true << "**bold** text" << QStringList { "**bold**" } << QStringList { "<b>" };
        QTest::newRow("markdown: script link escaped") << true << "[x](javascript:alert(1))" << QStringList {}
                                                       << QStringList { "](javascript:alert(1))" };
    }

    void messageTextsAreFormattedSafely()
    {
        QFETCH(bool, markdown);
        QFETCH(QString, text);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        fixture().setMarkdown(markdown);
        ui::ChatController* controller = newController();
        const ui::FormattedMessage shown = controller->formatMessage(text);
        QCOMPARE(shown.markdown, markdown);
        const QString formatted = shown.text;
        for (const QString& part : present)
            QVERIFY2(formatted.contains(part), qPrintable(formatted));
        for (const QString& part : absent)
            QVERIFY2(!formatted.contains(part), qPrintable(formatted));
    }

    // A link of a message opens only with an allowed scheme.
    void onlyAllowedLinksOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.com/x" << true;
        QTest::newRow("mailto") << "mailto:bob@example.com" << true;
        QTest::newRow("tel") << "tel:+4930123456" << true;
        QTest::newRow("own scheme, upper case") << "QUVERA://chat/users/user-2" << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("no scheme") << "example.com" << false;
    }

    void onlyAllowedLinksOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        ui::ChatController controller;
        QCOMPARE(controller.openLink(link), opens);
    }

    // Time stamps read as a person says them: the time today, "Yesterday", the week day within
    // the week, the date before that, with the year only when it is another one.
    void timeStampsAreReadable_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("shown");
        const QDateTime now(QDate(2026, 3, 12), QTime(9, 30)); // a Thursday
        QTest::newRow("today") << QDateTime(QDate(2026, 3, 12), QTime(8, 5)) << "08:05";
        QTest::newRow("yesterday") << QDateTime(QDate(2026, 3, 11), QTime(23, 59)) << "Yesterday 23:59";
        QTest::newRow("this week") << QDateTime(QDate(2026, 3, 9), QTime(14, 0)) << "Mon 14:00";
        QTest::newRow("a week ago") << QDateTime(QDate(2026, 3, 5), QTime(14, 0)) << "5 Mar 14:00";
        QTest::newRow("last year") << QDateTime(QDate(2025, 12, 24), QTime(18, 30)) << "24/12/2025 18:30";
        QTest::newRow("none") << QDateTime() << "";
    }

    void timeStampsAreReadable()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, shown);
        const QDateTime now(QDate(2026, 3, 12), QTime(9, 30));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(ui::ChatController::messageTime(time, now), shown);
        // The C locale's short time has seconds; a time stamp does without them.
        QLocale::setDefault(QLocale::c());
        if (time.date() == now.date())
            QCOMPARE(ui::ChatController::messageTime(time, now), shown);
        QLocale::setDefault(QLocale::system());
    }

    // One chip per emoji with the count and who gave it; the user's own is marked, so that its
    // click can take it back.
    void reactionsBecomeChips()
    {
        ConverterFixture& f = fixture();
        ui::ChatController* controller = newController();
        const auto bob = data::RosterUser::newShared(QStringLiteral("users/user-1"));
        bob->setFullName(QStringLiteral("Bob <b>B</b>"));
        const QString thumbsUp = QStringLiteral("\U0001F44D");
        const QString party = QStringLiteral("\U0001F389");
        data::ChatMessage message(static_cast<QObject*>(nullptr));
        QVERIFY(controller->reactionChips(&message).isEmpty());
        message.setReactionsList({ data::EmojiReaction(bob, thumbsUp), data::EmojiReaction(bob, party),
            data::EmojiReaction(f.account()->sharedFromThis(), thumbsUp),
            data::EmojiReaction(nullptr, party) });
        const QVariantList chips = controller->reactionChips(&message);
        QCOMPARE(chips.size(), 2);
        ui::ReactionChip first = chips.at(0).value<ui::ReactionChip>();
        ui::ReactionChip second = chips.at(1).value<ui::ReactionChip>();
        if (first.emoji != thumbsUp)
            std::swap(first, second);
        QCOMPARE(first, (ui::ReactionChip { thumbsUp, 2, "Bob <b>B</b>\nYou", true }));
        QCOMPARE(second, (ui::ReactionChip { party, 2, "Bob <b>B</b>\nUnknown", false }));
        QVERIFY(controller->reactionChips(nullptr).isEmpty());
    }
};

QTEST_MAIN(TestChatController)
#include "tst_chatcontroller.moc"
