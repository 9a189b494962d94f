/*
 * Checks labels and skills on their way between router commands and protobuf messages. The
 * catalogue request is written into client messages, while label lists from the server are
 * converted and compared by description. The list tests also call the conversion and writing
 * functions directly, which shows that both append to their destination instead of clearing it.
 * Other tests cover how empty and false values are left out.
 */
#include "CommandTesting.h"
#include "cmd/router/FindAllLabels.h"
#include "cmd/router/LabelList.h"
#include "cmd/router/RouterConversions.h"
#include "cmd/router/SkillList.h"

#include <QTest>

using namespace qv::cmd::router;
using qv::proto::message::ClientMessage;

namespace {

// Sets all five values a skill is tested with, the type being fixed to "language". Empty level and
// false visible are valid input and test what the writer leaves out.
Skill skill(int id, const QString& name, const QString& level, bool visible)
{
    Skill s;
    s.setId(id);
    s.setDisplayName(name);
    s.setType("language");
    s.setLevel(level);
    s.setVisible(visible);
    return s;
}

} // namespace

class TestRouterCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findAllLabels()
    {
        QCOMPARE(clientWire(FindAllLabels()), QStringLiteral("findAllLabels {\n}\n"));

        // Written into an envelope that already holds the request, nothing changes.
        ClientMessage message;
        // The id belongs to the envelope and not to the request, so both writes must leave it at
        // 5.
        message.set_id(5);
        FindAllLabels().fillProto(message);
        // The address is taken after the first write, when the member exists. A different address
        // after the second write would mean that the member had been replaced instead of reused.
        const auto* member = &message.findalllabels();
        FindAllLabels().fillProto(message);
        QCOMPARE(&message.findalllabels(), member);
        QCOMPARE(decodeClientMessage(message), QStringLiteral("id: 5\nfindAllLabels {\n}\n"));
    }

    void labelCatalogue_data()
    {
        addConversionColumns();
        // Calling mutable_labellist() without using its result is enough to mark the list as
        // present. It must convert to a LabelList command with no items.
        QTest::newRow("empty catalogue") << serverMessage(21, [](auto& m) { m.mutable_labellist(); })
                                         << "router::LabelList iqId: 21 {items: []}";
        // Id 2 stands before id 1 in the message and stays there, so the conversion does not sort.
        // The type "whatever" passes through as plain text, without a check against known types.
        QTest::newRow("labels in wire order, the type as the server wrote it")
            << serverMessage(22,
                   [](auto& m) {
                       auto* first = m.mutable_labellist()->add_labels();
                       first->set_id(2);
                       first->set_displayname("Urgent");
                       first->set_type("Generic");
                       first->set_value("1");
                       first->set_visible(true);
                       auto* second = m.mutable_labellist()->add_labels();
                       second->set_id(1);
                       second->set_type("whatever");
                   })
            << "router::LabelList iqId: 22 {items: [{id: 2, displayName: \"Urgent\", type: \"Generic\", "
               "value: \"1\", "
               "visible: true}, {id: 1, displayName: \"\", type: \"whatever\", value: \"\", visible: "
               "false}]}";
    }
    void labelCatalogue() { compareConversion(); }

    // The conversion appends: labels already in the list stay in front.
    void labelConversionAppends()
    {
        LabelList labels;
        // Two default labels with id 0 are in place before three more arrive: 2 + 3 gives 5. Index
        // 0 still has id 0, the first new label, 7, sits at index 2 and the last, 9, at index 4.
        labels.items = { Label(), Label() };
        qv::proto::legacy::LabelList wire;
        for (int id : { 7, 8, 9 })
            wire.add_labels()->set_id(id);
        fillLabelList(labels, wire);
        QCOMPARE(labels.items.size(), 5);
        QCOMPARE(labels.items.at(0).id(), 0);
        QCOMPARE(labels.items.at(2).id(), 7);
        QCOMPARE(labels.items.at(4).id(), 9);
    }

    // A label with visible false and no value writes neither; read back it is false and empty.
    void labelAbsences()
    {
        Label label;
        label.setId(3);
        label.setDisplayName("Quiet");
        qv::proto::legacy::Label wire;
        // Value, type and visible are left at their defaults here, so id and display name are all
        // that reaches the wire.
        label.fillProtoLabel(&wire);
        QCOMPARE(
            protocDecode(wire, "qv.proto.legacy.Label"), QStringLiteral("id: 3\ndisplayName: \"Quiet\"\n"));
    }

    void skillWriter()
    {
        SkillList skills;
        // The second skill has an empty level and is not visible, so its block lacks both lines.
        // In the first block the level follows visible although skill() sets it earlier: the text
        // follows the fields of the message, not the order of the setters.
        skills.items = { skill(1, "English", "5", true), skill(2, "French", "", false) };
        qv::proto::legacy::SkillList wire;
        skills.fillProtoList(&wire);
        QCOMPARE(protocDecode(wire, "qv.proto.legacy.SkillList"),
            QStringLiteral(
                "skills {\n  id: 1\n  displayName: \"English\"\n  type: \"language\"\n  visible: true\n"
                "  level: \"5\"\n}\nskills {\n  id: 2\n  displayName: \"French\"\n  type: "
                "\"language\"\n}\n"));
        // A second write doubles the skills.
        skills.fillProtoList(&wire);
        // Two skills written twice give four, and index 3 is the second copy of "French". A caller
        // that wants just the current skills must therefore pass an empty message.
        QCOMPARE(wire.skills_size(), 4);
        QCOMPARE(wire.skills(3).displayname(), "French");
    }
};

QTEST_GUILESS_MAIN(TestRouterCommands)
#include "tst_routercommands.moc"
