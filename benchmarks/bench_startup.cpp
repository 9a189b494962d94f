// Warm start of the signed-in client against the PBX simulator, beside a minimal Qt Quick program
// built the same way (the yardstick), both started in turn in the same run under the same display.
// The yardstick runs twice in every iteration: on the renderer the client chose (the graphics API
// its main window reported on the first sign-in, selected for the yardstick the way the client
// selects it: QT_QUICK_BACKEND=software for the software renderer, QSG_RHI_BACKEND for a graphics
// API), which the goals are measured against, and on Qt Quick's default choice, for comparison
// (under Xvfb the default is Mesa's OpenGL drawn by the CPU, which takes about twice as long to a
// first frame as the software renderer the client picks there).
// - exec to the first frame of the main window once the main layout is shown and the account is
//   online (the client's user script startup_probe.qml marks it; the yardstick marks its first frame);
// - idle memory (PSS, /proc/<pid>/smaps_rollup) 10 s after the account is synchronised, beside the
//   yardstick's 10 s after its first frame;
// - the GUI thread's event-loop turns from the user script's start to that idle point (the probe's
//   16 ms frame timer), on the first sign-in and on every warm start.
// Two data sets: the demo's, and the demo at scale (10,000 contacts, 100,000 chat messages). For
// each, the simulator serves it on 127.0.0.245 (pbx245.quvera.test), the client signs in once through
// the simulator's fake browser (a stored sign-in, a warm disk cache), then every iteration starts the
// yardstick and the client once each.
// The programs run on the display of DISPLAY; without one the benchmark starts its own Xvfb. The
// simulator names its host in /etc/hosts and trusts its test authority system-wide, so this runs as
// root, as the tests do.
// QV_BENCH_BASELINE_CLIENT=<another build's quveraClient> runs that client too, signed in with a home
// of its own against the same simulator, in every iteration beside the others: a change measured
// before and after in one run. QV_BENCH_IDLE_COMMAND looks inside each program at its idle point
// (below).
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr char kAddress[] = "127.0.0.245";
constexpr char kHost[] = "pbx245.quvera.test";

struct DataSet
{
    const char* name;
    int contacts;
    int chatMessages;
    int historyEntries;
    int timeoutMs; // for the first sign-in and for each start to its idle point
    // The goals against the yardstick on the client's renderer: the first online frame at most
    // this many times the yardstick's first frame, the idle PSS at most this many MiB over its.
    double firstFrameGoal;
    double pssGoalMiB;
};

const DataSet kDemo { "demo", 300, 0, 0, 120000, 1.5, 30 };
const DataSet kScale { "scale", 10000, 100000, 0, 900000, 1.8, 50 };

// The renderer a window drew with: the QSGRendererInterface::GraphicsApi its probe printed, and
// the environment that selects it for the yardstick as the client's renderer choice does.
struct Renderer
{
    int api = -1; // -1: not reported

    QString name() const
    {
        switch (api) {
        case -1:
            return QStringLiteral("unknown");
        case 1:
            return QStringLiteral("software");
        case 3:
            return QStringLiteral("opengl");
        case 4:
            return QStringLiteral("d3d11");
        case 5:
            return QStringLiteral("vulkan");
        case 6:
            return QStringLiteral("metal");
        case 7:
            return QStringLiteral("null");
        default:
            return QStringLiteral("api %1").arg(api);
        }
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        if (api == 1)
            environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        else if (api >= 3 && api <= 7)
            environment.insert(QStringLiteral("QSG_RHI_BACKEND"), name());
        return environment;
    }
    bool operator==(const Renderer& other) const { return api == other.api; }
};

using bench::pssMiB;

// The load average of the machine (the first figure of /proc/loadavg): the figures are only as
// good as the machine was quiet.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').value(0))
                                          : QString();
}

// The display the programs run on: DISPLAY, or an Xvfb of its own on a free display.
class Display
{
public:
    Display()
    {
        m_name = qEnvironmentVariable("DISPLAY");
        if (!m_name.isEmpty())
            return;
        // -displayfd: Xvfb picks a free display and writes its number once it listens.
        m_xvfb.setProgram(QStringLiteral("Xvfb"));
        m_xvfb.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1440x900x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
        m_xvfb.setStandardErrorFile(QProcess::nullDevice());
        m_xvfb.start();
        QByteArray number;
        QDeadlineTimer deadline(20000);
        while (!number.contains('\n') && m_xvfb.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            m_xvfb.waitForReadyRead(100);
            number += m_xvfb.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~Display()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
    }
    QString name() const { return m_name; }

private:
    QProcess m_xvfb;
    QString m_name;
};

Display& display()
{
    static Display theDisplay;
    return theDisplay;
}

// What a probe's lines said; times in ms since the epoch, 0 when not seen.
struct Marks
{
    qint64 script = 0;
    qint64 firstFrame = 0;
    qint64 online = 0;
    qint64 synced = 0;
    qint64 idle = 0;
    double longestTurn = 0;
    int turnsOver50 = 0;
    double longestFrameWait = 0;
    Renderer renderer;

    static Marks parse(const QByteArray& output)
    {
        Marks marks;
        static const QRegularExpression line(QStringLiteral("QVBENCH ([a-z-]+) (\\d+)(.*)"));
        for (const QByteArray& text : output.split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
            if (!match.hasMatch())
                continue;
            const QString step = match.captured(1);
            const qint64 at = match.captured(2).toLongLong();
            if (step == QLatin1String("script") && !marks.script)
                marks.script = at;
            else if (step == QLatin1String("first-frame") && !marks.firstFrame)
                marks.firstFrame = at;
            else if (step == QLatin1String("online") && !marks.online)
                marks.online = at;
            else if (step == QLatin1String("renderer") && marks.renderer.api < 0)
                marks.renderer.api = int(at);
            else if (step == QLatin1String("synced") && !marks.synced)
                marks.synced = at;
            else if (step == QLatin1String("idle") && !marks.idle) {
                marks.idle = at;
                const QStringList figures = match.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (qsizetype i = 0; i + 1 < figures.size(); i += 2) {
                    if (figures.at(i) == QLatin1String("longest-turn"))
                        marks.longestTurn = figures.at(i + 1).toDouble();
                    else if (figures.at(i) == QLatin1String("turns-over-50ms"))
                        marks.turnsOver50 = figures.at(i + 1).toInt();
                    else if (figures.at(i) == QLatin1String("longest-frame-wait"))
                        marks.longestFrameWait = figures.at(i + 1).toDouble();
                }
            }
        }
        return marks;
    }
};

struct Run
{
    Marks marks;
    qint64 started = 0;
    double pss = 0;
    QByteArray output;
    double firstFrameMs() const { return marks.firstFrame ? double(marks.firstFrame - started) : 0; }
    double scriptMs() const { return marks.script ? double(marks.script - started) : 0; }
    double onlineMs() const { return marks.online ? double(marks.online - started) : 0; }
};

// QV_BENCH_IDLE_COMMAND=<shell command>: run at each program's reading point, after its PSS is
// read, with the process id in $1, the program's file name in $2 and the point ("idle" or
// "first-frame") in $3, for a look inside, e.g.
//   QV_BENCH_IDLE_COMMAND='cp /proc/$1/smaps /tmp/$2-$$.smaps'
// and scripts/pss-breakdown.py over the copies.
void runIdleCommand(qint64 pid, const QString& program, const QByteArray& until)
{
    const QString command = qEnvironmentVariable("QV_BENCH_IDLE_COMMAND");
    if (command.isEmpty())
        return;
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), command, QStringLiteral("sh"), QString::number(pid),
            QFileInfo(program).fileName(), QString::fromLatin1(until) });
    shell.waitForFinished(120000);
}

// Starts a program in home (its HOME), waits for the probe's line `until` ("first-frame" or
// "idle"), reads its PSS at that point and ends it as the desktop does.
Run runOnce(const QString& program, const QStringList& arguments, const QString& home,
    const QByteArray& until, int timeoutMs, const QProcessEnvironment& extra = QProcessEnvironment())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("DISPLAY"), display().name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QV_SERVER"), QString::fromLatin1(kHost));
    // The sign-in's browser: the simulator's fake one, which allows the sign-in by itself.
    environment.insert(QStringLiteral("PATH"),
        QStringLiteral(QV_FAKE_BROWSER_DIR ":") + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("QV_FAKE_BROWSER_LOG"), home + QStringLiteral("/fake-browser.log"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    Run run;
    run.started = QDateTime::currentMSecsSinceEpoch();
    process.start(program, arguments);
    const QByteArray mark = "QVBENCH " + until + ' ';
    QDeadlineTimer deadline(timeoutMs);
    while (!run.output.contains(mark) && process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForReadyRead(10);
        run.output += process.readAll();
    }
    if (run.output.contains(mark)) {
        run.pss = pssMiB(process.processId());
        runIdleCommand(process.processId(), program, until);
    }
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    run.output += process.readAll();
    run.marks = Marks::parse(run.output);
    return run;
}

// The last lines of a program's output, for an error.
std::string tail(const QByteArray& output)
{
    QList<QByteArray> lines = output.trimmed().split('\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - 8)).join('\n').toStdString();
}

// The simulator serving one data set, and the homes of the client (signed in) and the yardstick.
class Rig
{
public:
    explicit Rig(const DataSet& set)
        : m_set(set)
    {
        m_simulator.setProgram(QStringLiteral(QV_SIMULATOR_PATH));
        m_simulator.setArguments({ QStringLiteral("--address"), QString::fromLatin1(kAddress),
            QStringLiteral("--host"), QString::fromLatin1(kHost), QStringLiteral("--user"),
            QStringLiteral("alice"), QStringLiteral("--password"), QStringLiteral("secret"),
            QStringLiteral("--demo-contacts"), QString::number(set.contacts),
            QStringLiteral("--demo-chat-messages"), QString::number(set.chatMessages),
            QStringLiteral("--demo-history-entries"), QString::number(set.historyEntries) });
        m_simulator.setStandardOutputFile(m_dir.filePath(QStringLiteral("simulator.log")));
        m_simulator.setStandardErrorFile(m_dir.filePath(QStringLiteral("simulator.log")), QIODevice::Append);
        m_simulator.start();
        QDeadlineTimer deadline(60000);
        QFile log(m_dir.filePath(QStringLiteral("simulator.log")));
        while (!deadline.hasExpired() && m_simulator.state() != QProcess::NotRunning) {
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains("Serving instance"))
                break;
            log.close();
            QThread::msleep(50);
        }
        log.close();
        if (m_simulator.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = "the simulator did not start: " + tail(readLog());
            return;
        }
        QDir().mkpath(clientHome());
        QDir().mkpath(yardstickHome());
        // The stored sign-in: the first start signs in and synchronises.
        m_signIn
            = runOnce(QStringLiteral(QV_CLIENT_PATH), clientArguments(), clientHome(), "idle", set.timeoutMs);
        if (!m_signIn.marks.idle) {
            m_error = "the first sign-in did not get to its idle point: " + tail(m_signIn.output);
            return;
        }
        if (!baselineClient().isEmpty()) {
            QDir().mkpath(baselineHome());
            m_baselineSignIn = runOnce(
                baselineClient(), clientArguments(baselineHome()), baselineHome(), "idle", set.timeoutMs);
            if (!m_baselineSignIn.marks.idle) {
                m_error = "the baseline's first sign-in did not get to its idle point: "
                    + tail(m_baselineSignIn.output);
                return;
            }
            runOnce(baselineClient(), clientArguments(baselineHome()), baselineHome(), "first-frame",
                set.timeoutMs);
        }
        // Each program once more for a warm disk cache; the client says which renderer it draws with.
        const Run warm = runOnce(
            QStringLiteral(QV_CLIENT_PATH), clientArguments(), clientHome(), "first-frame", set.timeoutMs);
        m_clientRenderer = warm.marks.renderer.api >= 0 ? warm.marks.renderer : m_signIn.marks.renderer;
        if (m_clientRenderer.api < 0) {
            m_error = "the client did not say which renderer it draws with: " + tail(warm.output);
            return;
        }
        runOnce(QStringLiteral(QV_YARDSTICK_PATH), {}, yardstickHome(), "first-frame", 60000);
        runOnce(QStringLiteral(QV_YARDSTICK_PATH), {}, yardstickHome(), "first-frame", 60000,
            m_clientRenderer.environment());
    }

    ~Rig()
    {
        m_simulator.terminate();
        if (!m_simulator.waitForFinished(10000)) {
            m_simulator.kill();
            m_simulator.waitForFinished();
        }
    }

    const std::string& error() const { return m_error; }
    const Run& signIn() const { return m_signIn; }
    const Run& baselineSignIn() const { return m_baselineSignIn; }
    const Renderer& clientRenderer() const { return m_clientRenderer; }
    QString clientHome() const { return m_dir.filePath(QStringLiteral("client")); }
    QString baselineHome() const { return m_dir.filePath(QStringLiteral("baseline")); }
    QString yardstickHome() const { return m_dir.filePath(QStringLiteral("yardstick")); }
    static QString baselineClient() { return qEnvironmentVariable("QV_BENCH_BASELINE_CLIENT"); }
    QStringList clientArguments(const QString& home = QString()) const
    {
        return { QStringLiteral("--userDir"),
            (home.isEmpty() ? clientHome() : home) + QStringLiteral("/user"), QStringLiteral("--script"),
            QStringLiteral(QV_PROBE_SCRIPT) };
    }

private:
    QByteArray readLog() const
    {
        QFile log(m_dir.filePath(QStringLiteral("simulator.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    DataSet m_set;
    QTemporaryDir m_dir;
    QProcess m_simulator;
    Run m_signIn;
    Run m_baselineSignIn;
    Renderer m_clientRenderer;
    std::string m_error;
};

// One rig at a time: the data sets share the simulator's address.
std::unique_ptr<Rig> theRig;

struct Summary
{
    double firstFrameGoal = 0;
    double pssGoalMiB = 0;
    double clientMs = 0;
    // Where the client's start goes: exec to its user script (the services started and the main
    // form made), and to the account online (the connection made and the session opened).
    double clientScriptMs = 0;
    double clientOnlineMs = 0;
    double clientPss = 0;
    Renderer clientRenderer;
    // The yardstick on the client's renderer, which the goals are measured against.
    double yardstickMs = 0;
    double yardstickPss = 0;
    Renderer yardstickRenderer;
    // The yardstick on Qt Quick's default choice of renderer, for comparison.
    double defaultYardstickMs = 0;
    double defaultYardstickPss = 0;
    Renderer defaultYardstickRenderer;
    double longestTurn = 0;
    int turnsOver50 = 0;
    double signInLongestTurn = 0;
    int signInTurnsOver50 = 0;
    double signInSyncS = 0;
    // The baseline client of QV_BENCH_BASELINE_CLIENT, when given.
    bool hasBaseline = false;
    double baselineMs = 0;
    double baselinePss = 0;
    double baselineLongestTurn = 0;
    int baselineTurnsOver50 = 0;
    double baselineSignInLongestTurn = 0;
    int baselineSignInTurnsOver50 = 0;
    double baselineSignInSyncS = 0;
    QString loadBefore;
    QString loadAfter;
};
std::map<std::string, Summary> theSummaries;

void BM_WarmStart(benchmark::State& state, const DataSet& set)
{
    if (display().name().isEmpty()) {
        state.SkipWithError("no display: DISPLAY is unset and Xvfb did not start");
        return;
    }
    theRig.reset();
    theRig = std::make_unique<Rig>(set);
    if (!theRig->error().empty()) {
        state.SkipWithError(theRig->error().c_str());
        theRig.reset();
        return;
    }
    Summary summary;
    summary.firstFrameGoal = set.firstFrameGoal;
    summary.pssGoalMiB = set.pssGoalMiB;
    summary.clientRenderer = theRig->clientRenderer();
    summary.loadBefore = loadAverage();
    const Marks& signIn = theRig->signIn().marks;
    summary.signInLongestTurn = signIn.longestTurn;
    summary.signInTurnsOver50 = signIn.turnsOver50;
    summary.signInSyncS = (signIn.synced - theRig->signIn().started) / 1000.0;
    summary.hasBaseline = !Rig::baselineClient().isEmpty();
    if (summary.hasBaseline) {
        const Marks& baselineSignIn = theRig->baselineSignIn().marks;
        summary.baselineSignInLongestTurn = baselineSignIn.longestTurn;
        summary.baselineSignInTurnsOver50 = baselineSignIn.turnsOver50;
        summary.baselineSignInSyncS = (baselineSignIn.synced - theRig->baselineSignIn().started) / 1000.0;
    }
    int runs = 0;
    for (auto _ : state) {
        const Run yardstick = runOnce(QStringLiteral(QV_YARDSTICK_PATH), {}, theRig->yardstickHome(), "idle",
            60000, theRig->clientRenderer().environment());
        const Run defaultYardstick
            = runOnce(QStringLiteral(QV_YARDSTICK_PATH), {}, theRig->yardstickHome(), "idle", 60000);
        // With a baseline the two clients take turns at going first.
        Run baseline;
        const auto runBaseline = [&] {
            baseline = runOnce(Rig::baselineClient(), theRig->clientArguments(theRig->baselineHome()),
                theRig->baselineHome(), "idle", set.timeoutMs);
        };
        if (summary.hasBaseline && runs % 2 == 1)
            runBaseline();
        const Run client = runOnce(QStringLiteral(QV_CLIENT_PATH), theRig->clientArguments(),
            theRig->clientHome(), "idle", set.timeoutMs);
        if (summary.hasBaseline && runs % 2 == 0)
            runBaseline();
        if (summary.hasBaseline) {
            if (!baseline.marks.idle || !baseline.marks.firstFrame) {
                state.SkipWithError(
                    ("the baseline did not get to its idle point: " + tail(baseline.output)).c_str());
                break;
            }
            summary.baselineMs += baseline.firstFrameMs();
            summary.baselinePss += baseline.pss;
            summary.baselineLongestTurn = std::max(summary.baselineLongestTurn, baseline.marks.longestTurn);
            summary.baselineTurnsOver50 = std::max(summary.baselineTurnsOver50, baseline.marks.turnsOver50);
        }
        if (!yardstick.marks.idle || !defaultYardstick.marks.idle) {
            state.SkipWithError(("the yardstick did not get to its idle point: "
                + tail(yardstick.marks.idle ? defaultYardstick.output : yardstick.output))
                                    .c_str());
            break;
        }
        if (!(yardstick.marks.renderer == theRig->clientRenderer())) {
            state.SkipWithError(("the yardstick drew with " + yardstick.marks.renderer.name().toStdString()
                + ", not with the client's " + theRig->clientRenderer().name().toStdString())
                                    .c_str());
            break;
        }
        if (!client.marks.idle || !client.marks.firstFrame) {
            state.SkipWithError(("the client did not get to its idle point: " + tail(client.output)).c_str());
            break;
        }
        state.SetIterationTime(client.firstFrameMs() / 1000.0);
        ++runs;
        summary.clientMs += client.firstFrameMs();
        summary.clientScriptMs += client.scriptMs();
        summary.clientOnlineMs += client.onlineMs();
        summary.yardstickMs += yardstick.firstFrameMs();
        summary.clientPss += client.pss;
        summary.yardstickPss += yardstick.pss;
        summary.defaultYardstickMs += defaultYardstick.firstFrameMs();
        summary.defaultYardstickPss += defaultYardstick.pss;
        summary.yardstickRenderer = yardstick.marks.renderer;
        summary.defaultYardstickRenderer = defaultYardstick.marks.renderer;
        if (client.marks.renderer.api >= 0)
            summary.clientRenderer = client.marks.renderer;
        summary.longestTurn = std::max(summary.longestTurn, client.marks.longestTurn);
        summary.turnsOver50 = std::max(summary.turnsOver50, client.marks.turnsOver50);
    }
    if (runs == 0)
        return;
    summary.clientMs /= runs;
    summary.clientScriptMs /= runs;
    summary.clientOnlineMs /= runs;
    summary.yardstickMs /= runs;
    summary.clientPss /= runs;
    summary.yardstickPss /= runs;
    summary.defaultYardstickMs /= runs;
    summary.defaultYardstickPss /= runs;
    summary.baselineMs /= runs;
    summary.baselinePss /= runs;
    summary.loadAfter = loadAverage();
    state.counters["client_first_frame_ms"] = summary.clientMs;
    state.counters["yardstick_first_frame_ms"] = summary.yardstickMs;
    state.counters["first_frame_ratio"] = summary.clientMs / summary.yardstickMs;
    state.counters["client_script_ms"] = summary.clientScriptMs;
    state.counters["client_online_ms"] = summary.clientOnlineMs;
    state.counters["client_pss_MiB"] = summary.clientPss;
    state.counters["yardstick_pss_MiB"] = summary.yardstickPss;
    state.counters["pss_over_yardstick_MiB"] = summary.clientPss - summary.yardstickPss;
    state.counters["default_yardstick_first_frame_ms"] = summary.defaultYardstickMs;
    state.counters["default_first_frame_ratio"] = summary.clientMs / summary.defaultYardstickMs;
    state.counters["default_yardstick_pss_MiB"] = summary.defaultYardstickPss;
    state.counters["longest_turn_ms"] = summary.longestTurn;
    state.counters["turns_over_50ms"] = summary.turnsOver50;
    state.counters["signin_longest_turn_ms"] = summary.signInLongestTurn;
    state.counters["signin_turns_over_50ms"] = summary.signInTurnsOver50;
    state.counters["signin_to_synced_s"] = summary.signInSyncS;
    if (summary.hasBaseline) {
        state.counters["baseline_first_frame_ms"] = summary.baselineMs;
        state.counters["baseline_pss_MiB"] = summary.baselinePss;
        state.counters["baseline_longest_turn_ms"] = summary.baselineLongestTurn;
    }
    theSummaries[set.name] = summary;
    theRig.reset();
}

void printSummary()
{
    // Per data set: the figures against the yardstick on the client's renderer with their goals,
    // then the yardstick on the default renderer for comparison, the GUI turns, the load average.
    for (const auto& [name, s] : theSummaries) {
        const double ratio = s.clientMs / s.yardstickMs;
        const double overPss = s.clientPss - s.yardstickPss;
        std::printf("startup %s: same renderer (%s): first online frame %.0f ms vs yardstick %.0f ms = %.2fx "
                    "(goal <= %.1fx, %s); idle PSS %.1f MiB vs %.1f MiB = %+.1f MiB (goal <= +%.0f, %s)\n",
            name.c_str(), qPrintable(s.clientRenderer.name()), s.clientMs, s.yardstickMs, ratio,
            s.firstFrameGoal, ratio <= s.firstFrameGoal ? "met" : "missed", s.clientPss, s.yardstickPss,
            overPss, s.pssGoalMiB, overPss <= s.pssGoalMiB ? "met" : "missed");
        std::printf(
            "startup %s: for comparison, the yardstick on the default renderer (%s): first frame %.0f ms "
            "= %.2fx, PSS %.1f MiB = %+.1f MiB\n",
            name.c_str(), qPrintable(s.defaultYardstickRenderer.name()), s.defaultYardstickMs,
            s.clientMs / s.defaultYardstickMs, s.defaultYardstickPss, s.clientPss - s.defaultYardstickPss);
        std::printf("startup %s: the client's start: exec to its user script (services, main form) %.0f ms, "
                    "to online %.0f ms (+%.0f), to the first online frame %.0f ms (+%.0f)\n",
            name.c_str(), s.clientScriptMs, s.clientOnlineMs, s.clientOnlineMs - s.clientScriptMs, s.clientMs,
            s.clientMs - s.clientOnlineMs);
        std::printf(
            "startup %s: warm start: longest GUI turn %.0f ms, %d over 50 ms; first sign-in: synced after "
            "%.1f s, longest GUI turn %.0f ms, %d over 50 ms\n",
            name.c_str(), s.longestTurn, s.turnsOver50, s.signInSyncS, s.signInLongestTurn,
            s.signInTurnsOver50);
        std::printf("startup %s: load average %s at the start, %s at the end\n", name.c_str(),
            qPrintable(s.loadBefore), qPrintable(s.loadAfter));
        if (s.hasBaseline) {
            std::printf(
                "startup %s: baseline client: first frame %.0f ms = %.2fx (%.2fx on the default renderer); "
                "PSS %.1f MiB = %+.1f MiB (%+.1f); warm start: longest GUI turn %.0f ms, %d over 50 ms; "
                "first sign-in: synced after %.1f s, longest GUI turn %.0f ms, %d over 50 ms; "
                "client / baseline: first frame %.2f, PSS %+.1f MiB\n",
                name.c_str(), s.baselineMs, s.baselineMs / s.yardstickMs, s.baselineMs / s.defaultYardstickMs,
                s.baselinePss, s.baselinePss - s.yardstickPss, s.baselinePss - s.defaultYardstickPss,
                s.baselineLongestTurn, s.baselineTurnsOver50, s.baselineSignInSyncS,
                s.baselineSignInLongestTurn, s.baselineSignInTurnsOver50, s.clientMs / s.baselineMs,
                s.clientPss - s.baselinePss);
        }
    }
    std::fflush(stdout);
}

} // namespace

BENCHMARK_CAPTURE(BM_WarmStart, demo, kDemo)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WarmStart, scale, kScale)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    theRig.reset();
    printSummary();
    benchmark::Shutdown();
    return 0;
}
