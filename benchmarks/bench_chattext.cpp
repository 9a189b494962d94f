// Chat text throughput and the cost of the built-in emoji and icon tables.
// Prints figures and asserts nothing.

#include "data/Account.h"
#include "data/Environment.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"
#include "util/emoji/EmojiTables.h"
#include "util/icons/MaterialIcons.h"
#include "util/text/ChatText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// A realistic mix of chat lines: short replies, links, numbers, emoticons and emoji.
const QStringList& messages()
{
    // Built on the first call and shared by the benchmarks below, which wrap their index with the
    // list's size, so the list must never be empty.
    static const QStringList list = {
        QStringLiteral("Hi, are you free for a call at 3? :)"),
        QStringLiteral("Please call me back on +49 89 1234567 or 0171 2345678"),
        QStringLiteral("See https://example.com/docs/setup?step=2 and quvera.de/help for details"),
        QStringLiteral("ok"),
        QStringLiteral("Meeting moved to room 4.12, ticket 123456 :-D"),
        QStringLiteral("\U0001F600\U0001F44D"),
        QStringLiteral("Thanks!\nSee you tomorrow"),
        QStringLiteral("The customer wrote to support@example.com about order 2024-05-01/7781; I told them "
                       "we would get back by Friday. Can you check the logs on the server first?"),
        QStringLiteral("lol ;)"),
        QStringLiteral("new build is on www.example.org/builds/121.R5172 (changelog inside)"),
    };
    return list;
}

// The converter in a registry with the theme and a settings store that is never opened, so that
// recording recent emoji costs no database write.
ui::TextConverter& converter(bool markdown)
{
    // Set inside the initialiser of c, so it is valid by the time the environment is read below.
    // Neither object is deleted; both last until the process ends.
    static service::Registry* registry = nullptr;
    static ui::TextConverter* c = [] {
        registry = new service::Registry;
        registry->add(new service::SettingsStore);
        registry->add(new ui::QuveraTheme);
        auto* tc = new ui::TextConverter;
        registry->add(tc);
        tc->setRegistry(registry);
        tc->initController();
        return tc;
    }();
    data::Environment* environment = registry->accountShared()->environment();
    // The converter is shared, so the flag stays as the previous caller left it. Callers fetch the
    // converter before their timed loop, which keeps this switch out of the figures.
    if (environment->featureFlagMarkdown() != markdown) {
        environment->setFeatureFlags(
            markdown ? QList<QString> { QStringLiteral("CL-1124_markdown") } : QList<QString>());
    }
    return *c;
}

// One iteration converts one line, so the reported time is a mean over short and long lines. With
// 1003 iterations, the first three lines run 101 times and the other seven 100 times.
void convertMix(benchmark::State& state, bool markdown)
{
    ui::TextConverter& c = converter(markdown);
    const QStringList& list = messages();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.convert(list.at(i)));
        i = (i + 1) % list.size();
    }
    // One item per iteration, so the items rate reads as lines per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_ConvertChatLineHtml(benchmark::State& state)
{
    convertMix(state, false);
}
BENCHMARK(BM_ConvertChatLineHtml);

void BM_ConvertChatLineMarkdown(benchmark::State& state)
{
    convertMix(state, true);
}
BENCHMARK(BM_ConvertChatLineMarkdown);

// Calls the formatter directly, without the converter and its registry, so that its share of the
// conversion time can be seen. The colour string is made before the loop and is not timed.
void BM_FormatChatTextOnly(benchmark::State& state)
{
    const QStringList& list = messages();
    const QString color = QStringLiteral("#0b57d0");
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::formatChatText(list.at(i), color));
        i = (i + 1) % list.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatChatTextOnly);

void BM_TextWidth(benchmark::State& state)
{
    // Benchmarks run in the order they are registered, so the Markdown one has left the flag set;
    // passing false clears it again.
    ui::TextConverter& c = converter(false);
    const QStringList& list = messages();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.calculateTextWidth(list.at(i), false));
        i = (i + 1) % list.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextWidth);

void BM_TranslateEmojis(benchmark::State& state)
{
    ui::TextConverter& c = converter(false);
    const QStringList& list = messages();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.translateEmojis(list.at(i)));
        i = (i + 1) % list.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranslateEmojis);

void BM_MaterialCodePoint(benchmark::State& state)
{
    // The last name puts the path for an unknown icon into the mix, one lookup in five.
    const QStringList names = { QStringLiteral("phone"), QStringLiteral("zoom_out_map"), QStringLiteral("ai"),
        QStringLiteral("keyboard_double_arrow_down"), QStringLiteral("no_such_icon") };
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::icons::materialCodePoint(names.at(i)));
        i = (i + 1) % names.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MaterialCodePoint);

void BM_EmojiVariants(benchmark::State& state)
{
    // The category must yield at least one key, because the index below is taken modulo
    // keys.size(). Fetching the list here leaves only the variant lookup in the timed loop.
    const QStringList keys = util::emoji::categoryEmojis(QStringLiteral("Smileys & People"));
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(util::emoji::skinToneVariants(keys.at(i)));
        i = (i + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmojiVariants);

// Reads the resident set size from Linux's procfs. Returns -1 if the file cannot be opened or has
// no such line; the report then shows -1 twice and a growth of 0.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The tables are constant data; the Qt containers behind the emoji lists are made on first use.
void reportTableCost()
{
    // Each step below must be the first use of its table in the process, otherwise it would time a
    // warm lookup. The memory growth covers all steps together, the converter included.
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    converter(false);
    const qint64 converterNs = timer.nsecsElapsed();
    timer.restart();
    // Sums the result sizes and is printed as the checksum, so every result is used and the calls
    // cannot be dropped.
    int entries = 0;
    for (const QString& name : util::emoji::categoryNames())
        entries += int(util::emoji::categoryEmojis(name).size());
    const qint64 categoriesNs = timer.nsecsElapsed();
    timer.restart();
    entries += int(util::emoji::skinToneVariants(QStringLiteral("\U0001F468")).size());
    const qint64 variantsNs = timer.nsecsElapsed();
    timer.restart();
    entries += int(util::icons::materialCodePoint(QStringLiteral("phone")).size());
    const qint64 iconsNs = timer.nsecsElapsed();
    timer.restart();
    // The sample holds a domain with a path and a run of digits, so link and number matching both
    // have something to work on.
    entries += int(
        util::formatChatText(QStringLiteral("warm up a.de/xy 12345"), QStringLiteral("#000000")).size());
    const qint64 patternsNs = timer.nsecsElapsed();
    const long after = residentKiB();

    std::printf("Table cost (first use, after start-up):\n");
    std::printf("  converter created and initialised in %.3f ms\n", converterNs / 1e6);
    std::printf("  emoji categories built in %.3f ms\n", categoriesNs / 1e6);
    std::printf("  skin-tone variants built in %.3f ms\n", variantsNs / 1e6);
    std::printf("  icon table first lookup in %.3f ms (%d names, constant data, nothing built)\n",
        iconsNs / 1e6, util::icons::materialIconCount());
    std::printf("  chat patterns compiled on first use in %.3f ms\n", patternsNs / 1e6);
    std::printf(
        "  resident memory: %ld KiB before, %ld KiB after (+%ld KiB)\n", before, after, after - before);
    std::printf("  (checksum %d)\n\n", entries);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which loads the platform plugin in its constructor.
    // Offscreen needs no display; a value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Runs before any benchmark, since those would warm the tables first, and after the
    // application object exists.
    reportTableCost();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
