// The chat controller's colours for the participants of a group chat, and the recently used
// emojis that reactions leave behind.
#include "../ConverterFixture.h"
#include "data/chat/ChatMessage.h"
#include "data/chat/EmojiReaction.h"
#include "ui/chat/ChatController.h"

#include <QColor>
#include <QSet>
#include <QTest>

class TestChatController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        ConverterFixture f;
        ui::TextConverter* converter = f.newConverter();
        auto* controller = new ui::ChatController;
        f.registry.add(controller);
        controller->setRegistry(&f.registry);
        controller->initController();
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
};

QTEST_MAIN(TestChatController)
#include "tst_chatcontroller.moc"
