/*
 * Runs the label service in a client that is online against a simulator, and compares the
 * account's label model with the list the simulator's label area was given. One fixture serves
 * both tests, so the catalogue left by one is what the next starts from. Answers and pushes arrive
 * asynchronously, so each test waits for the model's refreshed signal before it reads the labels.
 */
#include "../phonebook/PhonebookFixture.h"
#include "areas/LabelArea.h"
#include "data/label/Label.h"
#include "data/label/LabelListModel.h"
#include "data/label/LabelListProxyModel.h"
#include "service/label/LabelService.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int hostNumber = 183;

qv::proto::legacy::Label label(int id, const char* name, const char* type, bool visible = true)
{
    qv::proto::legacy::Label result;
    result.set_id(id);
    result.set_displayname(name);
    result.set_type(type);
    result.set_visible(visible);
    return result;
}

// Keeps the model's own order, so a comparison with the result checks the sorting as well as the
// content.
QStringList displayNames(const data::LabelListModel* model)
{
    QStringList names;
    for (const auto& item : model->labels())
        names << item->displayName();
    return names;
}

} // namespace

// The account's label catalogue against the simulator: a refresh fetches it, a pushed list
// replaces it as a whole.
class TestLabelService : public QObject
{
    Q_OBJECT

    std::unique_ptr<PhonebookFixture> f;

    pbxsim::LabelArea* area() const { return f->sim->area<pbxsim::LabelArea>(); }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<PhonebookFixture>(hostNumber);
        f->add(new service::LabelService, 100);
        QVERIFY(f->startSimulator());
        // Neither the ids nor the names are given in order, so the sorted result in the refresh
        // test cannot come from the order sent.
        area()->setLabels({ label(3, "VIP", "generic"), label(8, "English", "SKILL"),
            label(5, "Hidden", "generic", false) });
        QVERIFY(f->goOnline());
    }

    void cleanupTestCase() { f.reset(); }

    void refreshFetchesTheCatalogue()
    {
        data::LabelListModel* labels = f->account()->allLabels();
        QSignalSpy refreshed(labels, &data::LabelListModel::refreshed);
        // Forgets what was asked while coming online, so the count below covers this refresh
        // alone.
        area()->clearRecord();
        emit labels->doRefresh();
        QVERIFY(refreshed.wait(20000));
        QCOMPARE(area()->requests(), 1);
        QCOMPARE(displayNames(labels), QStringList({ "English", "Hidden", "VIP" }));
        QCOMPARE(labels->labels().first()->type(), int(data::Label::TypeSkill));
        QCOMPARE(labels->labels().last()->name(), QStringLiteral("labels/label-3"));
        // Three labels are in the catalogue, but "Hidden" was sent as not visible, which leaves
        // two rows.
        QCOMPARE(labels->visibleLabels()->rowCount(), 2);
    }

    // A list the PBX sends unasked replaces the catalogue; nothing of the old one stays.
    void pushedListReplacesTheCatalogue()
    {
        data::LabelListModel* labels = f->account()->allLabels();
        // When this test runs alone the catalogue may still be empty; it is filled first so that
        // there is something to replace.
        if (labels->count() == 0) {
            QSignalSpy first(labels, &data::LabelListModel::refreshed);
            emit labels->doRefresh();
            QVERIFY(first.wait(20000));
        }
        area()->setLabels({ label(9, "Partner", "generic") });
        QSignalSpy refreshed(labels, &data::LabelListModel::refreshed);
        f->sim->push(area()->labelList());
        QVERIFY(refreshed.wait(20000));
        QCOMPARE(displayNames(labels), QStringList({ "Partner" }));
        QCOMPARE(labels->count(), 1);
    }
};

QTEST_MAIN(TestLabelService)
#include "tst_labelservice.moc"
