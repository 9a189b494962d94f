#include "data/roster/NameUtils.h"

#include <QTest>

using data::NameUtils;

// Resource names: the conversions between entity and contact names and the classification by the
// last name part, with the inputs that lack one.
class TestNameUtils : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("id of user") << "idFromName"
                                    << "users/user-12"
                                    << "12";
        QTest::newRow("id of participant") << "idFromName"
                                           << "groups/group-4/participants/user-7"
                                           << "7";
        QTest::newRow("id upper-case kind") << "idFromName"
                                            << "users/User-12"
                                            << "";
        QTest::newRow("id without slash") << "idFromName"
                                          << "user-12"
                                          << "";
        QTest::newRow("last part") << "lastNamePart"
                                   << "groups/group-4/participants/user-7"
                                   << "user-7";
        QTest::newRow("last part without slash") << "lastNamePart"
                                                 << "user-7"
                                                 << "";
        // The last part is letters, a dash and digits, nothing else.
        QTest::newRow("last part trailing slash") << "lastNamePart"
                                                  << "contacts/user-7/"
                                                  << "";
        QTest::newRow("last part without number") << "lastNamePart"
                                                  << "contacts/user-"
                                                  << "";
        QTest::newRow("last part without kind") << "lastNamePart"
                                                << "contacts/-7"
                                                << "";
        QTest::newRow("last part with letters after") << "lastNamePart"
                                                      << "contacts/user-7a"
                                                      << "";
        QTest::newRow("last part two dashes") << "lastNamePart"
                                              << "contacts/user-7-8"
                                              << "";
        QTest::newRow("last part non-ASCII kind") << "lastNamePart"
                                                  << "contacts/üser-7"
                                                  << "";
        QTest::newRow("last part after a line break") << "lastNamePart"
                                                      << "contacts\n/user-7"
                                                      << "";
        QTest::newRow("last part before a final line break") << "lastNamePart"
                                                             << "contacts/user-7\n"
                                                             << "user-7";
        QTest::newRow("last part upper case") << "lastNamePart"
                                              << "a/b/Queue-12"
                                              << "Queue-12";
        QTest::newRow("contact switch") << "contactNameToName"
                                        << "contacts/extensionswitch-3"
                                        << "telephony/extensionswitch-3";
        QTest::newRow("contact doorbell") << "contactNameToName"
                                          << "contacts/doorbell-2"
                                          << "telephony/doorbell-2";
        QTest::newRow("contact agent") << "contactNameToName"
                                       << "contacts/aiagent-1"
                                       << "aiagents/aiagent-1";
        QTest::newRow("contact queue") << "contactNameToName"
                                       << "contacts/queue-5"
                                       << "queues/queue-5";
        QTest::newRow("contact already named") << "contactNameToName"
                                               << "users/user-5"
                                               << "users/user-5";
        QTest::newRow("contact none") << "contactNameToName"
                                      << "anonymous"
                                      << "anonymous";
        QTest::newRow("to contact") << "nameToContactName"
                                    << "users/user-7"
                                    << "contacts/user-7";
        QTest::newRow("to contact none") << "nameToContactName"
                                         << "anonymous"
                                         << "";
        QTest::newRow("participant contact") << "participantToContactName"
                                             << "groups/group-4/participants/guest-9"
                                             << "contacts/guest-9";
        QTest::newRow("group number") << "numberToGroupName"
                                      << "*42#12"
                                      << "groups/group-12";
        QTest::newRow("group number empty") << "numberToGroupName"
                                            << "*42#"
                                            << "";
        QTest::newRow("participant group") << "participantToGroupName"
                                           << "groups/group-4/participants/user-7"
                                           << "groups/group-4";
        QTest::newRow("media group") << "mediaNameToGroupName"
                                     << "groups/group-4/media"
                                     << "groups/group-4";
        QTest::newRow("media group slash") << "mediaNameToGroupName"
                                           << "groups/group-4/media/"
                                           << "groups/group-4";
        QTest::newRow("media group member") << "mediaNameToGroupName"
                                            << "groups/group-4/media/user-7"
                                            << "groups/group-4";
        QTest::newRow("media phone call") << "mediaNameToPhonecallId"
                                          << "phonecalls/phonecall-8/media/user-1"
                                          << "8";
        QTest::newRow("participants of group") << "groupToParticipantName"
                                               << "groups/group-4"
                                               << "groups/group-4/participants";
        QTest::newRow("queue route") << "queueRouteToQueue"
                                     << "queues/queue-3/outboundroute"
                                     << "queues/queue-3";
        QTest::newRow("queue route other") << "queueRouteToQueue"
                                           << "queues/queue-3/other"
                                           << "";
        QTest::newRow("queue target") << "queueTargetToQueue"
                                      << "targets/queue-3"
                                      << "queues/queue-3";
        QTest::newRow("queue target no slash") << "queueTargetToQueue"
                                               << "queue-3"
                                               << "";
        QTest::newRow("queue target trailing slash") << "queueTargetToQueue"
                                                     << "targets/"
                                                     << "";
        QTest::newRow("queue whatsapp") << "queueWhatsappToQueue"
                                        << "queues/queue-3/whatsapp/9"
                                        << "queues/queue-3";
        QTest::newRow("chain") << "recordToChainId"
                               << "pcrs/a/b/17"
                               << "a/b";
        QTest::newRow("assets") << "assetNameToName"
                                << "users/user-1/assets"
                                << "users/user-1";
        QTest::newRow("profile unknown") << "profileDisplayNameFromProto"
                                         << "Lunch"
                                         << "Lunch";
        QTest::newRow("profile DND") << "profileDisplayNameFromProto"
                                     << "DND"
                                     << "DND";
    }

    void conversions()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        static const QHash<QString, QString (*)(const QString&)> functions {
            { "idFromName", &NameUtils::idFromName },
            { "lastNamePart", &NameUtils::lastNamePart },
            { "contactNameToName", &NameUtils::contactNameToName },
            { "nameToContactName", &NameUtils::nameToContactName },
            { "participantToContactName", &NameUtils::participantToContactName },
            { "numberToGroupName", &NameUtils::numberToGroupName },
            { "participantToGroupName", &NameUtils::participantToGroupName },
            { "mediaNameToGroupName", &NameUtils::mediaNameToGroupName },
            { "mediaNameToPhonecallId", &NameUtils::mediaNameToPhonecallId },
            { "groupToParticipantName", &NameUtils::groupToParticipantName },
            { "queueRouteToQueue", &NameUtils::queueRouteToQueue },
            { "queueTargetToQueue", &NameUtils::queueTargetToQueue },
            { "queueWhatsappToQueue", &NameUtils::queueWhatsappToQueue },
            { "recordToChainId", &NameUtils::recordToChainId },
            { "assetNameToName", &NameUtils::assetNameToName },
            { "profileDisplayNameFromProto", &NameUtils::profileDisplayNameFromProto },
        };
        QVERIFY(functions.contains(function));
        QCOMPARE(functions.value(function)(input), expected);
    }

    void numbers()
    {
        QCOMPARE(NameUtils::eventIdToNumber(QStringLiteral("events/event-42")), 42u);
        QCOMPARE(NameUtils::eventIdToNumber(QStringLiteral("-5")), 0u);
        QCOMPARE(NameUtils::eventIdToNumber(QStringLiteral("event")), 0u);
        QCOMPARE(NameUtils::eventIdToNumber(QStringLiteral("event-abc")), 0u);
        QCOMPARE(NameUtils::deviceIdToNumber(QStringLiteral("devices/device-99999999999")), 0);
        QCOMPARE(NameUtils::recordToPhonecallRecordId(QStringLiteral("pcrs/a/b/17")), 17);
        QCOMPARE(NameUtils::recordToPhonecallRecordId(QStringLiteral("pcrs/a/3000000000")), 0);
        QCOMPARE(NameUtils::createParticipantName(
                     QStringLiteral("groups/group-4"), QStringLiteral("users/user-7")),
            QStringLiteral("groups/group-4/participants/user-7"));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("user") << "contacts/user-7"
                              << "user";
        QTest::newRow("user without slash") << "user-7"
                                            << "";
        QTest::newRow("switch") << "telephony/extensionswitch-3"
                                << "extensionswitch";
        QTest::newRow("doorbell") << "telephony/doorbell-2"
                                  << "doorbell";
        QTest::newRow("group") << "groups/group-4"
                               << "group";
        QTest::newRow("role") << "roles/role-1"
                              << "role";
        QTest::newRow("team") << "queues/queue-1"
                              << "queue";
        QTest::newRow("phonebook") << "phonebooks/phonebook-1"
                                   << "phonebook";
        QTest::newRow("agent") << "aiagents/aiagent-1"
                               << "aiagent";
        QTest::newRow("participant") << "x/participant-1"
                                     << "participant";
        QTest::newRow("upper case") << "users/USER-1"
                                    << "";
    }

    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QCOMPARE(NameUtils::isUserName(name), kind == u"user");
        QCOMPARE(NameUtils::isExtensionSwitchName(name), kind == u"extensionswitch");
        QCOMPARE(NameUtils::isDoorbellName(name), kind == u"doorbell");
        QCOMPARE(NameUtils::isGroupName(name), kind == u"group");
        QCOMPARE(NameUtils::isRoleName(name), kind == u"role");
        QCOMPARE(NameUtils::isTeamName(name), kind == u"queue");
        QCOMPARE(NameUtils::isPhonebookName(name), kind == u"phonebook");
        QCOMPARE(NameUtils::isAiAgentName(name), kind == u"aiagent");
        QCOMPARE(NameUtils::isParticipantName(name), kind == u"participant");
    }

    void assetsAndGroupNumbers()
    {
        QVERIFY(NameUtils::isAssetName(QStringLiteral("users/user-1/assets")));
        QVERIFY(NameUtils::isAssetTarget(QStringLiteral("users/user-1/assets")));
        QVERIFY(!NameUtils::isAssetTarget(QStringLiteral("assets")));
        QVERIFY(NameUtils::isGroupNumber(QStringLiteral("*42#7")));
        QVERIFY(!NameUtils::isGroupNumber(QStringLiteral("*42#")));
    }
};

QTEST_GUILESS_MAIN(TestNameUtils)
#include "tst_nameutils.moc"
