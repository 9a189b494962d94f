#include "cmd/core/Constants.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/account/Account.h"
#include "data/label/LabelListModel.h"
#include "data/phonebook/ApplePhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraGlobalPhonebook.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"
#include "data/phonebook/QuveraPrivatePhonebook.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using data::PhonebookEntryPtr;
using data::QuveraPhonebookEntry;

namespace {

qv::cmd::phonebook::PhonebookEntry command(int id, const QString& phonebookType, const QString& phonebookName)
{
    qv::cmd::phonebook::PhonebookEntry c;
    c.setId(id);
    c.setPhonebookType(phonebookType);
    c.setPhonebookName(phonebookName);
    c.setDisplayname(QStringLiteral("Anna Berg"));
    c.setFirstname(QStringLiteral("Anna"));
    c.setSurname(QStringLiteral("Berg"));
    c.setPhone(QStringLiteral("+49 30 1234"));
    c.setMobile(QStringLiteral("0171 5"));
    c.setEmail(QStringLiteral("anna@example.com"));
    c.setNotes(QStringLiteral("Supplier"));
    c.setType(QStringLiteral("vip"));
    qv::cmd::router::Label label;
    label.setId(3);
    label.setDisplayName(QStringLiteral("Key account"));
    label.setType(QStringLiteral("generic"));
    label.setVisible(true);
    c.labelListRef().items.append(label);
    return c;
}

void makeManager(data::Account* account, bool manager)
{
    qv::cmd::base::Identity identity;
    if (manager)
        identity.insert(qv::cmd::constants::IDENTITY_AUTHROLE, QStringLiteral("ROLE_ADMIN"));
    qv::cmd::xmppuser::UserInfo info;
    info.setIdentity(identity);
    account->setUserInfo(info);
}

} // namespace

// Phonebook entries and their command mapping, the PBX phonebooks and the account's list of them.
class TestPhonebooks : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;

private Q_SLOTS:
    void init() { m_account = data::Account::create(); }
    void cleanup() { m_account.reset(); }

    void fromCommand()
    {
        const auto entry = QuveraPhonebookEntry::newShared(
            command(42, "identity", "alice"), true, "QuveraPrivatePhonebook");
        QCOMPARE(entry->id(), QStringLiteral("42"));
        QCOMPARE(entry->name(), QStringLiteral("phonebooks/phonebook-42"));
        QCOMPARE(entry->fullName(), QStringLiteral("Anna Berg"));
        QCOMPARE(entry->lastName(), QStringLiteral("Berg"));
        QCOMPARE(entry->notes(), QStringLiteral("Supplier"));
        QCOMPARE(entry->type(), QStringLiteral("vip"));
        QVERIFY(entry->isPrivate());
        QVERIFY(entry->isReadOnly());
        QVERIFY(entry->hasLabels());
        QCOMPARE(entry->sourceName(), QStringLiteral("Private phonebook entry"));
        QSignalSpy typeChanged(entry.data(), &QuveraPhonebookEntry::typeChanged);
        entry->fromCommand(command(42, "identity", "alice"));
        QCOMPARE(typeChanged.size(), 0);
    }

    void isPrivate_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("identity with a name") << "identity"
                                              << "alice" << true;
        QTest::newRow("identity without a name") << "identity"
                                                 << "" << false;
        QTest::newRow("other type") << "global"
                                    << "alice" << false;
        QTest::newRow("type in other case") << "Identity"
                                            << "alice" << false;
    }

    void isPrivate()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QTEST(QuveraPhonebookEntry::isPrivate(command(1, type, name)), "isPrivate");
    }

    void fillCommand_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("written");
        QTest::newRow("number") << "17" << 17;
        QTest::newRow("not a number") << "x7y" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too large") << "99999999999" << 0;
    }

    // The entry's fields go out; the type and the phonebook fields stay as the service set them.
    void fillCommand()
    {
        QFETCH(QString, id);
        const auto entry = QuveraPhonebookEntry::newShared(id, false, false, "QuveraGlobalPhonebook");
        entry->setFullName(QStringLiteral("Carl"));
        entry->setNotes(QStringLiteral("n"));
        entry->labelsModel()->addLabel(
            data::Label::newShared(QStringLiteral("Tag"), QStringLiteral("v"), data::Label::User));
        qv::cmd::phonebook::PhonebookEntry out;
        out.setType(QStringLiteral("kept"));
        out.setPhonebookType(QStringLiteral("identity"));
        entry->fillCommand(out);
        QTEST(out.id(), "written");
        QCOMPARE(out.displayname(), QStringLiteral("Carl"));
        QCOMPARE(out.notes(), QStringLiteral("n"));
        QCOMPARE(out.type(), QStringLiteral("kept"));
        QCOMPARE(out.phonebookType(), QStringLiteral("identity"));
        QCOMPARE(out.labelList().items.size(), 1);
    }

    void sourceName_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::newRow("company") << "QuveraGlobalPhonebook"
                                 << "Company phonebook entry";
        // The desktop address book keeps its stored source name, but says what it is on Linux.
        QTest::newRow("address book") << "ApplePhonebook"
                                      << "Address book contact";
        QTest::newRow("contact list") << ""
                                      << "";
        QTest::newRow("unknown") << "Other"
                                 << "";
    }

    void sourceName()
    {
        QFETCH(QString, source);
        QTEST(data::PhonebookEntry::newShared("1", true, source)->sourceName(), "text");
    }

    // The books as the chooser names them; the address book's stored name stays as it was.
    void bookTitles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("company") << "company"
                                 << "QuveraGlobalPhonebook"
                                 << "Company";
        QTest::newRow("private") << "private"
                                 << "QuveraPrivatePhonebook"
                                 << "Private";
        QTest::newRow("address book") << "address book"
                                      << "ApplePhonebook"
                                      << "Address Book";
    }

    void bookTitles()
    {
        QFETCH(QString, kind);
        std::unique_ptr<data::AbstractPhonebook> book;
        if (kind == QLatin1String("company"))
            book.reset(new data::QuveraGlobalPhonebook(m_account.data()));
        else if (kind == QLatin1String("private"))
            book.reset(new data::QuveraPrivatePhonebook(m_account.data()));
        else
            book.reset(new data::ApplePhonebook(m_account.data(), false));
        QTEST(book->name(), "name");
        QTEST(book->title(), "title");
    }

    void firstPhoneNumber()
    {
        const auto entry = data::PhonebookEntry::newShared("1", true, QString());
        entry->setHomeNumber(QStringLiteral("3"));
        entry->setMobileNumber(QStringLiteral("2"));
        QCOMPARE(entry->getFirstPhoneNumber(), QStringLiteral("2"));
        QSignalSpy changed(entry.data(), &data::PhonebookEntry::firstPhoneNumberChanged);
        entry->setPhoneNumber(QStringLiteral("1"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(entry->getFirstPhoneNumber(), QStringLiteral("1"));
    }

    void phonebookList()
    {
        data::PhonebookList* list = m_account->phonebooks();
        auto* company = new data::QuveraGlobalPhonebook(m_account.data());
        auto* personal = new data::QuveraPrivatePhonebook(m_account.data());
        QSignalSpy added(list, &data::PhonebookList::phonebookAdded);
        list->addPhonebook(company);
        list->addPhonebook(personal);
        list->addPhonebook(new data::QuveraGlobalPhonebook(m_account.data()));
        list->addPhonebook(nullptr);
        QCOMPARE(added.size(), 2);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(
            list->data(list->index(0), data::PhonebookList::TitleRole).toString(), QStringLiteral("Company"));
        QCOMPARE(list->byName("QuveraPrivatePhonebook"), personal);
        QCOMPARE(list->byName("quveraprivatephonebook"), nullptr);
        QCOMPARE(list->get(2), nullptr);
        QPointer<data::AbstractPhonebook> removed = company;
        list->removePhonebook("QuveraGlobalPhonebook");
        QCOMPARE(list->get(0), personal);
        QVERIFY(removed);
    }

    void clearDataEmptiesTheBooks()
    {
        auto* company = new data::QuveraGlobalPhonebook(m_account.data());
        m_account->phonebooks()->addPhonebook(company);
        auto* model = static_cast<data::QuveraPhonebookListModel*>(company->entries());
        data::PhonebookModelInformation info;
        info.total = 3;
        info.limit = 3;
        model->setPhonebookEntries(
            { QuveraPhonebookEntry::newShared("1", false, true, company->name()) }, info);
        emit m_account->clearData();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(m_account->phonebooks()->rowCount(), 1);
    }

    void editableAndNewEntries_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::newRow("phonebook manager") << true;
        QTest::newRow("plain user") << false;
    }

    // A new entry is selected and announced; a copy into the company book is read-only for a
    // user who may not edit it, and takes a PBX entry's notes but not its labels or type.
    void editableAndNewEntries()
    {
        QFETCH(bool, manager);
        makeManager(m_account.data(), manager);
        data::QuveraGlobalPhonebook company(m_account.data());
        data::QuveraPrivatePhonebook personal(m_account.data());
        QCOMPARE(company.editable(), manager);
        QVERIFY(personal.editable());

        QSignalSpy created(&personal, &data::AbstractPhonebook::entryCreated);
        QSignalSpy selected(&personal, &data::AbstractPhonebook::selectedEntryChanged);
        personal.createPhonebookEntry();
        QCOMPARE(created.size(), 1);
        QCOMPARE(selected.size(), 1);
        auto fresh = personal.selectedEntry().objectCast<QuveraPhonebookEntry>();
        QVERIFY(fresh && fresh->isPrivate() && !fresh->isReadOnly() && fresh->id().isEmpty());
        personal.setSelectedEntry(fresh);
        QCOMPARE(selected.size(), 2);

        company.createPhonebookEntryFromExisting(
            QuveraPhonebookEntry::newShared(command(5, "identity", "alice"), false, personal.name()));
        auto copy = company.selectedEntry().objectCast<QuveraPhonebookEntry>();
        QVERIFY(copy);
        QCOMPARE(copy->isReadOnly(), !manager);
        QVERIFY(!copy->isPrivate());
        QVERIFY(copy->id().isEmpty());
        QCOMPARE(copy->fullName(), QStringLiteral("Anna Berg"));
        QCOMPARE(copy->mobileNumber(), QStringLiteral("0171 5"));
        QCOMPARE(copy->notes(), QStringLiteral("Supplier"));
        QVERIFY(!copy->hasLabels());
        QCOMPARE(copy->type(), QStringLiteral("028phonebook"));
        QCOMPARE(copy->source(), company.name());
    }
};

QTEST_GUILESS_MAIN(TestPhonebooks)
#include "tst_phonebooks.moc"
