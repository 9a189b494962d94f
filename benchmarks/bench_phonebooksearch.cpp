// The token search of a local phonebook over 20,000 entries, beside its yardstick: a plain loop of
// QString::contains (ignoring case) over the same nine texts of every entry, held in one list.
// The search should stay within 2 times the yardstick. Prints figures, asserts nothing.

#include "data/account/Account.h"
#include "data/phonebook/ApplePhonebook.h"
#include "data/phonebook/ApplePhonebookEntry.h"
#include "data/phonebook/ApplePhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "service/provider/AppleSearchProvider.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// fill() generates the entries once and stores them twice: as a phonebook of the account, where
// s_provider searches them, and as plain text lists in s_texts, which yardstick() scans. Both
// sides get the same queries from kQueries. The program measures them first with the benchmark
// library and then again with bestMs(), which supplies the closing table with match counts and
// ratio. fill() needs s_registry, so main() sets that pointer and initialises the services first.
constexpr int kEntries = 20000;

service::Registry* s_registry = nullptr;
service::provider::AppleSearchProvider* s_provider = nullptr;
QList<QStringList> s_texts; // the nine texts of every entry

// The names are UTF-8 bytes, so they must go through QString::fromUtf8(); reading them as Latin-1
// would break the umlauts and with them the matches.
const char* const kFirst[] = { "Anna", "Bernd", "Jürgen", "Özlem", "Chloé", "Dmitri", "Eva", "Frank" };
const char* const kLast[]
    = { "Müller", "Schmidt", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann" };
const char* const kCompany[] = { "Bäckerei", "Autohaus", "Kanzlei", "Praxis", "" };

void fill()
{
    data::Account* account = s_registry->accountShared().data();
    auto* book = new data::ApplePhonebook(account, false);
    QList<data::PhonebookEntryPtr> entries;
    for (int i = 0; i < kEntries; ++i) {
        auto entry = data::ApplePhonebookEntry::newShared(
            QString::number(i), true, QStringLiteral("ApplePhonebook"));
        // First names change with each entry and last names after every eight, which gives 64
        // pairs; the appended number keeps the last names distinct. Entry 10 becomes Jürgen
        // Schmidt10: 10 % 8 = 2 and (10 / 8) % 8 = 1.
        const QString first = QString::fromUtf8(kFirst[i % 8]);
        const QString last = QString::fromUtf8(kLast[(i / 8) % 8]) + QString::number(i);
        entry->setFirstName(first);
        entry->setLastName(last);
        entry->setFullName(first + QLatin1Char(' ') + last);
        entry->setOrganisation(QString::fromUtf8(kCompany[i % 5]));
        entry->setEmail(
            first.toLower() + QLatin1Char('.') + QString::number(i) + QStringLiteral("@example.org"));
        entry->setPhoneNumber(QStringLiteral("+49 30 %1").arg(1000000 + i));
        // The optional numbers are spread unevenly: two entries in three have a mobile number, one
        // in four a home number and one in seven a fax number. Entry 28 has all three.
        entry->setMobileNumber(i % 3 ? QStringLiteral("0171 %1").arg(5000000 + i) : QString());
        entry->setHomeNumber(i % 4 ? QString() : QStringLiteral("030 %1").arg(2000000 + i));
        entry->setFaxNumber(i % 7 ? QString() : QStringLiteral("030 %1").arg(3000000 + i));
        // The texts are read back from the entry, so the yardstick scans what the entry holds and
        // not what was passed to the setters.
        s_texts.append(
            { entry->fullName(), entry->firstName(), entry->lastName(), entry->organisation(), entry->email(),
                entry->phoneNumber(), entry->mobileNumber(), entry->homeNumber(), entry->faxNumber() });
        entries.append(entry);
    }
    // The model gets the complete list in one call, before the phonebook is added to the account.
    book->model()->setEntries(entries);
    account->phonebooks()->addPhonebook(book);
}

int yardstick(const QString& token)
{
    int found = 0;
    for (const QStringList& texts : s_texts) {
        for (const QString& text : texts) {
            if (text.contains(token, Qt::CaseInsensitive)) {
                ++found;
                // Stops at the first matching text, so an entry counts once even if, say, Jürgen
                // stands in its full name, its first name and its email. A query without a match
                // has to scan all 180,000 texts.
                break;
            }
        }
    }
    return found;
}

// For "müller" the loop finds 2,504 entries: eight in each full group of 64 and eight more in the
// last, partial group. "zzz" occurs in no text and shows the cost of a full scan.
const char* const kQueries[] = { "müller", "zzz", "5000123" };

void BM_TokenSearch(benchmark::State& state)
{
    // The benchmark argument is an index into kQueries, converted before the loop so that decoding
    // isn't timed.
    const QString query = QString::fromUtf8(kQueries[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(s_provider->searchEntries(query).size());
    state.SetLabel(kQueries[state.range(0)]);
}
// Both ends of the range are included, so this runs queries 0, 1 and 2. It must follow the length
// of kQueries here and for BM_ContainsLoop.
BENCHMARK(BM_TokenSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ContainsLoop(benchmark::State& state)
{
    const QString query = QString::fromUtf8(kQueries[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(yardstick(query));
    state.SetLabel(kQueries[state.range(0)]);
}
BENCHMARK(BM_ContainsLoop)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Best of several runs of each, for the side-by-side line.
double bestMs(const std::function<void()>& run)
{
    // A start value far above any real run, so the first run replaces it. Taking the minimum drops
    // runs slowed down by other work on the machine.
    double best = 1e12;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    service::Registry registry;
    s_registry = &registry;
    auto* search = new service::provider::PhonebookSearchProvider;
    registry.add(search);
    s_provider = new service::provider::AppleSearchProvider;
    registry.add(s_provider);
    registry.configureServices();
    registry.initServices();
    // The entries are added only after the services are initialised, and before anything is timed.
    fill();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf(
        "\nToken search over %d entries beside a plain QString::contains loop (limit: 2x)\n", kEntries);
    for (const char* raw : kQueries) {
        const QString query = QString::fromUtf8(raw);
        int matches = 0;
        // The lambda writes the count on each of the 15 runs and the last one is printed. Showing
        // both counts lets a reader see whether the two sides found equally many entries.
        const double search = bestMs([&] { matches = int(s_provider->searchEntries(query).size()); });
        int plain = 0;
        const double loop = bestMs([&] { plain = yardstick(query); });
        // The ratio is search time over loop time: 3 ms against 2 ms prints 1.50. The limit
        // appears only in the heading and does not affect the exit code.
        std::printf("  %-10s search %7.2f ms (%5d found)   loop %7.2f ms (%5d found)   ratio %.2f\n", raw,
            search, matches, loop, plain, search / loop);
    }
    return 0;
}
