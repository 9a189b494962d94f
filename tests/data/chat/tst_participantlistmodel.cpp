#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/chat/ParticipantListProxyModel.h"
#include "data/roster/Contact.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::GroupParticipant;
using data::GroupParticipantPtr;
using data::MediaStreamPtr;
using data::ParticipantListModel;
using data::ParticipantListProxyModel;
using data::ui::MediaStream;

namespace {

const QString kGroup = QStringLiteral("groups/group-1");

GroupParticipantPtr participant(const QString& user, const QString& fullName = {})
{
    auto contact = data::Contact::newShared(QStringLiteral("users/") + user);
    contact->setFullName(fullName.isEmpty() ? user : fullName);
    return GroupParticipantPtr::create(contact, kGroup + QStringLiteral("/participants/") + user, kGroup);
}

MediaStreamPtr stream(MediaStream::StreamType type, const QString& name = QStringLiteral("p"))
{
    return MediaStreamPtr::create(type, name);
}

QStringList names(const QAbstractItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data(ParticipantListModel::ParticipantFullNameRole).toString();
    return result;
}

// The signals of the list model in the order they came, by name.
class SignalLog : public QObject
{
public:
    explicit SignalLog(ParticipantListModel* model)
    {
        connect(model, &ParticipantListModel::participantAdded, this, [this] { log << "added"; });
        connect(model, &ParticipantListModel::participantRemoved, this, [this] { log << "removed"; });
        connect(
            model, &ParticipantListModel::participantsInitialized, this, [this] { log << "initialized"; });
        connect(model, &ParticipantListModel::countChanged, this, [this] { log << "count"; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { log << "reset"; });
    }
    QStringList log;
};

} // namespace

class TestParticipantListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initParticipants_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty model: one reset")
            << QStringList {} << QStringList { "a", "b", "c" } << QStringList { "a", "b", "c" }
            << QStringList { "reset", "initialized", "count" };
        QTest::newRow("empty list on empty model") << QStringList {} << QStringList {} << QStringList {}
                                                   << QStringList { "reset", "initialized", "count" };
        QTest::newRow("merge adds then removes")
            << QStringList { "a", "b" } << QStringList { "b", "c" } << QStringList { "b", "c" }
            << QStringList { "added", "count", "removed", "count", "count" };
        QTest::newRow("same members: nothing") << QStringList { "a", "b" } << QStringList { "a", "b" }
                                               << QStringList { "a", "b" } << QStringList {};
        QTest::newRow("empty list empties")
            << QStringList { "a", "b" } << QStringList {} << QStringList {}
            << QStringList { "removed", "count", "removed", "count", "count" };
    }

    void initParticipants()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, given);
        QFETCH(QStringList, after);
        QFETCH(QStringList, expected);
        ParticipantListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QHash<QString, GroupParticipantPtr> made;
        auto get = [&made](const QString& name) {
            if (!made.contains(name))
                made.insert(name, participant(name));
            return made.value(name);
        };
        for (const QString& name : before)
            model.addParticipant(get(name));
        // A fresh object under a kept name must not replace the row object.
        QList<GroupParticipantPtr> list;
        for (const QString& name : given)
            list << (before.contains(name) ? participant(name) : get(name));
        SignalLog log(&model);
        model.initParticipants(list);
        QCOMPARE(names(&model), after);
        QCOMPARE(log.log, expected);
        for (const QString& name : after) {
            if (before.contains(name))
                QCOMPARE(model.findParticipantByParticipantName(get(name)->participantName()), get(name));
        }
    }

    void duplicatesNullsAndUnknownNames()
    {
        ParticipantListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const GroupParticipantPtr a = participant("a");
        model.addParticipant(a);
        SignalLog log(&model);
        model.addParticipant(participant("a"));
        model.addParticipant({});
        model.removeParticipant(QStringLiteral("groups/group-1/participants/zz"));
        QVERIFY(log.log.isEmpty());
        QCOMPARE(model.count(), 1);
        for (int row : { -1, 1 }) {
            const QVariant value
                = model.data(model.index(0).siblingAtRow(row), ParticipantListModel::ParticipantItemRole);
            QVERIFY(value.canConvert<data::GroupParticipantQmlProxy>());
            QVERIFY(!value.value<data::GroupParticipantQmlProxy>().item());
        }
        QCOMPARE(model.data(model.index(0), ParticipantListModel::ParticipantItemRole)
                     .value<data::GroupParticipantQmlProxy>()
                     .item(),
            a.data());
        model.removeParticipant(a->participantName());
        QVERIFY(!model.findParticipantByParticipantName(a->participantName()));
        QCOMPARE(log.log, (QStringList { "removed", "count" }));
    }

    // The rows hold the participants through their shared pointers only: a participant held
    // elsewhere outlives the model, and one that left no longer changes a row.
    void participantsOutliveTheModel()
    {
        const GroupParticipantPtr a = participant("a");
        {
            ParticipantListModel model;
            model.addParticipant(a);
            model.initParticipants({ a, participant("b") });
        }
        a->addMediaStream(stream(MediaStream::PublishAudio));
        QVERIFY(a->mediaAudioAvailable());

        ParticipantListModel model;
        model.addParticipant(a);
        model.addParticipant(participant("b"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        a->clearStreams();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);
        model.removeParticipant(a->participantName());
        a->addMediaStream(stream(MediaStream::PublishAudio));
        QCOMPARE(changed.size(), 1);
    }

    void proxyFilters_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("sendingVideo");
        QTest::addColumn<QStringList>("shown");
        // me: camera; bob: camera; carol: screen only; dave: nothing.
        QTest::newRow("all, sorted") << int(ParticipantListProxyModel::All) << false
                                     << QStringList { "bob", "carol", "dave", "me" };
        QTest::newRow("any media") << int(ParticipantListProxyModel::ActiveMedia) << false
                                   << QStringList { "bob", "carol", "me" };
        QTest::newRow("camera, own video off")
            << int(ParticipantListProxyModel::ActiveCamera) << false << QStringList { "bob" };
        QTest::newRow("camera, own video on")
            << int(ParticipantListProxyModel::ActiveCamera) << true << QStringList { "bob", "me" };
    }

    void proxyFilters()
    {
        QFETCH(int, filter);
        QFETCH(bool, sendingVideo);
        QFETCH(QStringList, shown);
        const QSharedPointer<data::Account> account = data::Account::create();
        account->setName(QStringLiteral("users/me"));
        ParticipantListModel model;
        auto* proxy = new ParticipantListProxyModel(account.data());
        QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy->setSourceModel(&model);
        proxy->setFilterType(ParticipantListProxyModel::FilterType(filter));
        const GroupParticipantPtr me = participant("me");
        me->addMediaStream(stream(MediaStream::PublishCamera));
        const GroupParticipantPtr bob = participant("bob");
        bob->addMediaStream(stream(MediaStream::SubscribeCamera));
        const GroupParticipantPtr carol = participant("carol");
        carol->addMediaStream(stream(MediaStream::SubscribeScreen));
        for (const GroupParticipantPtr& p : { me, bob, carol, participant("dave") })
            model.addParticipant(p);
        proxy->update();
        account->environment()->setSendingVideo(sendingVideo);
        QCOMPARE(names(proxy), shown);
        delete proxy;
    }

    void proxyFollowsVideoAndMedia()
    {
        const QSharedPointer<data::Account> account = data::Account::create();
        account->setName(QStringLiteral("users/me"));
        ParticipantListModel model;
        ParticipantListProxyModel proxy(account.data());
        proxy.setSourceModel(&model);
        proxy.setFilterType(ParticipantListProxyModel::ActiveCamera);
        const GroupParticipantPtr me = participant("me");
        model.addParticipant(me);
        const MediaStreamPtr camera = stream(MediaStream::PublishCamera);
        me->addMediaStream(camera);
        account->environment()->setSendingVideo(false);
        QCOMPARE(proxy.rowCount(), 0);
        account->environment()->setSendingVideo(true);
        QCOMPARE(proxy.rowCount(), 1);
        me->removeMediaStream(camera);
        QCOMPARE(proxy.rowCount(), 0);
    }

    void sortIsCaseInsensitiveAndStable()
    {
        const QSharedPointer<data::Account> account = data::Account::create();
        ParticipantListModel model;
        ParticipantListProxyModel proxy(account.data());
        proxy.setSourceModel(&model);
        proxy.update();
        model.addParticipant(participant("u1", "Bob"));
        model.addParticipant(participant("u2", "anna"));
        model.addParticipant(participant("u3", "bob"));
        QCOMPARE(names(&proxy), (QStringList { "anna", "Bob", "bob" }));
    }
};

QTEST_GUILESS_MAIN(TestParticipantListModel)
#include "tst_participantlistmodel.moc"
