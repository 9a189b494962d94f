/*
 * Follows labels through their whole use: made from the call schema, from a command or locally,
 * collected in a LabelListModel, written back to a command and filtered for pickers. The number in
 * a label's resource name gives its id, and id and type together give its variable name. The model
 * sorts what a command brings, merges added labels by display name, and tells through holds()
 * whether a new command would change anything. The command() helper supplies the input, and
 * displayNames() reads the rows of the model and of its filtered view alike.
 */
#include "call.pb.h"
#include "cmd/router/LabelList.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "data/label/LabelListProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::Label;
using data::LabelListModel;

namespace {

// The type is free text as a command carries it, so tests can vary its case. Without further
// arguments the label is visible and has no value.
qv::cmd::router::Label command(int id, const QString& displayName, const QString& type, bool visible = true,
    const QString& value = QString())
{
    qv::cmd::router::Label label;
    label.setId(id);
    label.setDisplayName(displayName);
    label.setType(type);
    label.setVisible(visible);
    label.setValue(value);
    return label;
}

// Reads through index() and data() of the base class, so it works for the list and for its proxy
// and returns the names in the order each of them shows.
QStringList displayNames(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(LabelListModel::DisplayNameRole).toString());
    return names;
}

} // namespace

// Labels from the call schema, legacy commands and local input; the label list with its filtered
// view for pickers.
class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void fromCallSchema_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("protoType");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("variable");

        // The schema's type travels through the table as an int and is cast back in the test.
        // "labels/label-7" gives id 7, and the generic type gives the LABEL form of the variable.
        QTest::newRow("generic") << "labels/label-7" << int(qv::proto::call::Label::GENERIC) << 7
                                 << int(Label::TypeGeneric) << "${ZKC_LABEL-7}";
        QTest::newRow("skill") << "labels/label-12" << int(qv::proto::call::Label::SKILL) << 12
                               << int(Label::TypeSkill) << "${ZKC_SKILL-12}";
        QTest::newRow("unknown type is a skill") << "labels/label-3" << int(qv::proto::call::Label::UNKNOWN)
                                                 << 3 << int(Label::TypeSkill) << "${ZKC_SKILL-3}";
        // A name without a readable number gives id 0, and the variable is still built from it.
        // Such labels therefore share the variable "${ZKC_LABEL-0}".
        QTest::newRow("no number") << "labels/label-x" << int(qv::proto::call::Label::GENERIC) << 0
                                   << int(Label::TypeGeneric) << "${ZKC_LABEL-0}";
        QTest::newRow("number too big") << "labels/label-99999999999" << int(qv::proto::call::Label::GENERIC)
                                        << 0 << int(Label::TypeGeneric) << "${ZKC_LABEL-0}";
    }

    void fromCallSchema()
    {
        QFETCH(QString, name);
        QFETCH(int, protoType);
        qv::proto::call::Label message;
        message.set_name(name.toStdString());
        message.set_display_name("Priority");
        message.set_type(qv::proto::call::Label::Type(protoType));
        message.set_visible(true);
        message.set_value("high");
        const auto label = Label::newShared(message);
        // QTEST compares with the column of that name in the current row, so these three columns
        // need no QFETCH.
        QTEST(label->id(), "id");
        QTEST(label->type(), "type");
        QTEST(label->variableName(), "variable");
        // The resource name stays as received, even where no number could be read from it.
        QCOMPARE(label->name(), name);
        QCOMPARE(label->source(), Label::CallFlow);
        QCOMPARE(label->toString(), QStringLiteral("Priority: high"));
        QVERIFY(label->parent());
    }

    void fromCommandAndLocal()
    {
        // A command has an id but no resource name, so the name is made from it: 5 becomes
        // "labels/label-5". The type text is matched in any case.
        const auto legacy = Label::newShared(command(5, "Support", "GeNeRiC", false));
        QCOMPARE(legacy->name(), QStringLiteral("labels/label-5"));
        QCOMPARE(legacy->type(), int(Label::TypeGeneric));
        QVERIFY(!legacy->visible());
        // Without a value toString() gives the display name alone, with no colon.
        QCOMPARE(legacy->toString(), QStringLiteral("Support"));
        QCOMPARE(Label::newShared(command(6, "Sales", "skill"))->type(), int(Label::TypeSkill));

        const auto local = Label::newShared(QStringLiteral("Mood"), QStringLiteral("fine"), Label::Ai);
        QVERIFY(local->name().isEmpty());
        QCOMPARE(local->type(), int(Label::TypeNone));
        QVERIFY(local->visible());
        QCOMPARE(local->source(), Label::Ai);

        QSignalSpy value(local.data(), &Label::valueChanged);
        // Setting the same value again still emits valueChanged, whereas setSource() below stays
        // silent until the source really differs: two calls, one signal.
        local->setValue(QStringLiteral("fine"));
        QCOMPARE(value.size(), 1);
        QSignalSpy source(local.data(), &Label::sourceChanged);
        local->setSource(Label::Ai);
        local->setSource(Label::User);
        QCOMPARE(source.size(), 1);

        // By name: the number after the last "-".
        QCOMPARE(
            Label::newShared(QStringLiteral("labels/label-42"), "A", "", Label::TypeGeneric, true)->id(), 42);
        // A dash at the very start does not count as the separator, so the id is 0 although a 4
        // follows it.
        QCOMPARE(Label::newShared(QStringLiteral("-4"), "A", "", Label::TypeGeneric, true)->id(), 0);
    }

    void listFillsSortedAndCopies()
    {
        LabelListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy refreshed(&model, &LabelListModel::refreshed);
        QSignalSpy count(&model, &LabelListModel::countChanged);

        qv::cmd::router::LabelList empty;
        // A command without labels still announces both refreshed and countChanged, although the
        // count was 0 before.
        model.fromCommand(empty);
        QCOMPARE(refreshed.size(), 1);
        QCOMPARE(count.size(), 1);

        qv::cmd::router::LabelList list;
        list.items = { command(2, "beta", "generic"), command(1, "Zulu", "skill", false, "x"),
            command(3, "Alpha", "generic", true, "1") };
        model.fromCommand(list);
        // The order is by display name with regard to case: capitals come first, so "Zulu" stands
        // before "beta". Ignoring case would put it last.
        QCOMPARE(displayNames(&model), QStringList({ "Alpha", "Zulu", "beta" }));
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.toStringList(), QStringList({ "Alpha: 1", "Zulu: x", "beta: " }));
        // The conversion differs from toStringList() in two ways: it leaves out the invisible
        // "Zulu", and it writes a label without a value as "beta" instead of "beta: ".
        QCOMPARE(QList<QString>(model), QList<QString>({ "Alpha: 1", "beta" }));
        QCOMPARE(model.roleNames().value(LabelListModel::LabelRole), QByteArray("label"));
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Alpha"));
        // A role the model does not know gives a variant without a proxy in it, so the item is
        // null.
        QVERIFY(!model.index(0, 0).data(Qt::UserRole + 100).value<data::LabelQmlProxy>().item());
        // The proxy leads to the model's own label object, not to a copy, so a change made through
        // it reaches the list.
        QCOMPARE(model.index(0, 0).data(LabelListModel::LabelRole).value<data::LabelQmlProxy>().item(),
            model.labels().first().data());

        // Changed on one label before copying, so that the copy has a source to carry over that
        // differs from the CallFlow of labels filled from a command.
        model.labels().at(0)->setSource(Label::User);
        const LabelListModel copy(&model);
        QCOMPARE(displayNames(&copy), displayNames(&model));
        // The copy has label objects of its own; changing a label in one list leaves the other as
        // it is.
        QVERIFY(copy.labels().first() != model.labels().first());
        QCOMPARE(copy.labels().first()->source(), Label::User);
        QCOMPARE(copy.labels().at(1)->source(), Label::CallFlow);
        QCOMPARE(copy.labels().first()->id(), 3);

        qv::cmd::router::LabelList written;
        // One item is already there to show that fillCommand() appends: 1 + 3 = 4 items, with the
        // model's rows from position 1 on in their sorted order.
        written.items = { command(9, "kept", "generic") };
        model.fillCommand(written);
        QCOMPARE(written.items.size(), 4);
        QCOMPARE(written.items.at(1).id(), 3);
        QCOMPARE(written.items.at(2).type(), QStringLiteral("skill"));
        QCOMPARE(written.items.at(3).type(), QStringLiteral("generic"));
        // Invisible labels are written too, so the visibility survives the way back into a
        // command.
        QVERIFY(!written.items.at(2).visible());

        // A label made here has no type of the PBX: it goes out as a plain label, not a skill.
        LabelListModel local;
        local.addLabel(Label::newShared(QStringLiteral("Callback"), QStringLiteral("today"), Label::User));
        qv::cmd::router::LabelList localWritten;
        local.fillCommand(localWritten);
        QCOMPARE(localWritten.items.size(), 1);
        QCOMPARE(localWritten.items.first().type(), QStringLiteral("generic"));
    }

    void listAddsRemovesClears()
    {
        LabelListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &LabelListModel::countChanged);

        // A null label is ignored: it adds no row and emits no countChanged, as the counts of 2
        // below show.
        model.addLabel({});
        model.addLabel(Label::newShared(QStringLiteral("Mood"), QStringLiteral("ok"), Label::User));
        // Display names are matched with regard to case, so "mood" is a second label and does not
        // replace "Mood".
        model.addLabel(Label::newShared(QStringLiteral("mood"), QStringLiteral("bad"), Label::User));
        QCOMPARE(model.count(), 2);
        QCOMPARE(count.size(), 2);
        // Same display name: replaced in place, no count change.
        model.addLabel(Label::newShared(QStringLiteral("Mood"), QStringLiteral("great"), Label::Ai));
        QCOMPARE(model.toStringList(), QStringList({ "Mood: great", "mood: bad" }));
        QCOMPARE(count.size(), 2);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // An empty name returns without a reset. An unknown one below still resets the model and
        // emits countChanged (2 becomes 3), although no row goes away.
        model.removeLabel(QString());
        QCOMPARE(reset.size(), 0);
        model.removeLabel(QStringLiteral("unknown"));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(count.size(), 3);
        model.removeLabel(QStringLiteral("Mood"));
        QCOMPARE(model.toStringList(), QStringList({ "mood: bad" }));

        model.clear();
        QCOMPARE(model.count(), 0);
        // Remembered because clearing a list that is already empty must add no further signal.
        const int counted = int(count.size());
        model.clear();
        QCOMPARE(count.size(), counted);
    }

    // Whether a list already holds what a command's labels would make of it: a call keeps its list
    // while the events repeat the labels, and takes a new one when anything of a label differs.
    void holdsCommandLabels_data()
    {
        using Labels = QList<qv::cmd::router::Label>;
        QTest::addColumn<Labels>("event");
        QTest::addColumn<bool>("holds");

        QTest::newRow("the same, in another order")
            << Labels { command(2, "beta", "Generic"), command(1, "Zulu", "skill", false, "x") } << true;
        QTest::newRow("type spelt in other case")
            << Labels { command(1, "Zulu", "SKILL", false, "x"), command(2, "beta", "GENERIC") } << true;
        // An empty command is not held by a filled list: holding means having the same labels, not
        // merely containing all that were named.
        QTest::newRow("no labels") << Labels {} << false;
        QTest::newRow("one more") << Labels { command(1, "Zulu", "skill", false, "x"),
            command(2, "beta", "generic"), command(3, "gamma", "generic") }
                                  << false;
        QTest::newRow("other value") << Labels { command(1, "Zulu", "skill", false, "y"),
            command(2, "beta", "generic") }
                                     << false;
        QTest::newRow("other visibility")
            << Labels { command(1, "Zulu", "skill", true, "x"), command(2, "beta", "generic") } << false;
        QTest::newRow("other type") << Labels { command(1, "Zulu", "skill", false, "x"),
            command(2, "beta", "skill") }
                                    << false;
        // The display name is the same and the number differs, 12 against 2, so a match by name
        // alone would not be enough.
        QTest::newRow("other number")
            << Labels { command(1, "Zulu", "skill", false, "x"), command(12, "beta", "generic") } << false;
        QTest::newRow("other display name")
            << Labels { command(1, "Zulu", "skill", false, "x"), command(2, "Beta", "generic") } << false;
        // The trap for a simple check: there are two labels on both sides and each one of the
        // command is found in the list, yet "Zulu" is missing. Every label of the list may match
        // just once.
        QTest::newRow("one label twice")
            << Labels { command(2, "beta", "generic"), command(2, "beta", "generic") } << false;
    }

    void holdsCommandLabels()
    {
        QFETCH(QList<qv::cmd::router::Label>, event);
        LabelListModel model;
        qv::cmd::router::LabelList shown;
        shown.items = { command(1, "Zulu", "skill", false, "x"), command(2, "beta", "generic") };
        model.fromCommand(shown);
        // A list has to recognise the very command it was filled from, otherwise repeated events
        // would replace it each time.
        QVERIFY(model.holds(shown));
        qv::cmd::router::LabelList list;
        list.items = event;
        QTEST(model.holds(list), "holds");

        // A label that someone other than the call flow attached, or one renamed, is not the PBX's.
        model.labels().first()->setSource(Label::Ai);
        QVERIFY(!model.holds(shown));
        // Put back first, so that the next refusal comes from the changed name alone. The last
        // label is "beta", as capitals sort first; "labels/label-02" still ends in the number 2,
        // so it is the name itself that is compared.
        model.labels().first()->setSource(Label::CallFlow);
        model.labels().last()->setName(QStringLiteral("labels/label-02"));
        QVERIFY(!model.holds(shown));
    }

    void visibleLabelsFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("assigned");
        QTest::addColumn<QStringList>("shown");

        // "Supply" is invisible in every row of the table. It never shows, not even for the filter
        // "sup" that its name matches.
        QTest::newRow("empty filter shows the visible ones")
            << "" << QStringList() << QStringList({ "Billing", "Support" });
        QTest::newRow("text ignoring case") << "sup" << QStringList() << QStringList({ "Support" });
        QTest::newRow("assigned by resource name")
            << "" << QStringList({ "labels/label-2", "Support" }) << QStringList({ "Billing" });
        // Both conditions apply together: the text leaves just "Support", and its being assigned
        // takes that away too.
        QTest::newRow("assigned whatever the filter")
            << "sup" << QStringList({ "labels/label-2" }) << QStringList();
    }

    void visibleLabelsFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, assigned);
        LabelListModel model;
        qv::cmd::router::LabelList list;
        list.items = { command(1, "Billing", "generic"), command(2, "Support", "generic"),
            command(3, "Supply", "generic", false) };
        model.fromCommand(list);
        // The proxy comes from the model, so the test uses the pointer without deleting it.
        data::LabelListProxyModel* proxy = model.visibleLabels();
        QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(proxy, &data::LabelListProxyModel::filterChanged);
        // Set twice to show that repeating a filter emits nothing. A new proxy already has an
        // empty filter, so for the empty one no signal comes at all.
        proxy->setFilter(filter);
        proxy->setFilter(filter);
        QCOMPARE(changed.size(), filter.isEmpty() ? 0 : 1);
        // The names are read straight afterwards, so the proxy has to filter again as soon as the
        // assigned labels change.
        proxy->setAssigned(assigned);
        QTEST(displayNames(proxy), "shown");
    }
};

// Models and labels need no window system, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
