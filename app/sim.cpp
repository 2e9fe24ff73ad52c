/*
 * Runs a scene without a window and reports on it. runSim() checks the arguments and files, builds
 * the world, then steps it frame by frame with scripted input, extensions, watches and tally. Each
 * trace event passes through one sink, which feeds both the trace file and the printed summary.
 * Extensions are registered as factories, so that every run gets fresh ones.
 */
#include "app/sim.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/args.h"
#include "app/commands.h"
#include "app/input_script.h"
#include "app/run_options.h"
#include "app/runtime.h"
#include "app/tally.h"
#include "app/watch.h"
#include "engine/services/services.h"

namespace app {

namespace {

// The list is built on the first call, so a factory can be registered at any time, even while
// other static objects are being set up.
std::vector<std::function<std::unique_ptr<SimExtension>()>>& extensions() {
    static std::vector<std::function<std::unique_ptr<SimExtension>()>> e;
    return e;
}

// The trace: JSON lines to a file, buffered, with the first write error kept (a full disk, a
// device that takes nothing).
class TraceFile {
public:
    ~TraceFile() { close(); }
    bool open(const std::string& path) {
        file_ = std::fopen(path.c_str(), "w");
        // Must come before the first write to the file. Lines gather in a 64 KiB buffer, so a
        // write error may show only many lines later, or at close().
        if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
        return file_ != nullptr;
    }
    void write(const std::string& line) {
        if (!file_ || failed()) return;
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) fail();
    }
    // May be called twice: the second call finds no file and does nothing. Flushing first catches
    // the error of the last buffered lines, and an earlier error is kept over a later one.
    void close() {
        if (!file_) return;
        if (!failed() && std::fflush(file_) != 0) fail();
        if (std::fclose(file_) != 0 && !failed()) fail();
        file_ = nullptr;
    }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    // failed() tests whether this text is empty, so there must be some text even when errno is 0.
    void fail() { error_ = errno ? std::strerror(errno) : "write error"; }
    std::FILE* file_ = nullptr;
    std::string error_;
};

// What a reader wants to know of a run: a timeline of the notable events and what sounded.
class Summary {
public:
    // Counts every event by kind, then gives the notable ones a timeline line. Sound starts are
    // only counted per clip. Watch and settings events must carry a "value", because `e` is const
    // and indexing it cannot add a missing key.
    void add(const nlohmann::json& e) {
        std::string kind = e.value("kind", "");
        ++counts_[kind];
        double t = e.value("time", 0.0);
        auto line = [&](std::string text) {
            if (timeline_.size() < kMaxLines)
                timeline_.emplace_back(t, std::move(text));
            else
                ++dropped_;
        };
        if (kind == "scene")
            line("scene " + e.value("name", "") + (e.value("ok", true) ? " loaded" : " rejected"));
        else if (kind == "log")
            line("log: " + e.value("text", ""));
        else if (kind == "step")
            line("step " + std::to_string(e.value("index", 0)) + " " + e.value("state", "") + ": " +
                 e.value("step", "") + (e.contains("reason") ? " (" + e.value("reason", "") + ")" : ""));
        else if (kind == "drive")
            line("drive to " + e.value("target", "") + ": " + e.value("state", ""));
        else if (kind == "watch")
            line(e.value("path", "") + " = " + e["value"].dump());
        else if (kind == "active")
            line(e.value("object", "") + (e.value("active", false) ? " switched on" : " switched off"));
        else if (kind == "ui" && e.value("event", "") == "click")
            line("click on " + e.value("object", ""));
        else if (kind == "settings")
            line("stored " + e.value("key", "") + " = " + e["value"].dump());
        else if (kind == "sound" && e.value("event", "") == "start")
            ++sounds_[e.value("clip", "")];
    }
    void print(std::ostream& out) const {
        char buf[32];
        for (auto& [t, text] : timeline_) {
            std::snprintf(buf, sizeof buf, "%8.2f s  ", t);
            out << buf << text << "\n";
        }
        if (dropped_) out << "  ... and " << dropped_ << " more events in the trace (the outcome follows)\n";
        // Counts are negated so that a plain ascending sort puts the most played clip first, with
        // ties in name order: (-5, "door") comes before (-2, "bell"). The sign is turned back when
        // printing.
        std::vector<std::pair<int, std::string>> top;
        for (auto& [clip, n] : sounds_) top.emplace_back(-n, clip);
        std::sort(top.begin(), top.end());
        if (!top.empty()) {
            out << "sounds started:";
            for (size_t i = 0; i < top.size() && i < 8; ++i) out << " " << top[i].second << " x" << -top[i].first;
            out << (top.size() > 8 ? " ...\n" : "\n");
        }
        // The "end" event is left out, as runSim() itself emits it once per run.
        out << "events:";
        for (auto& [k, n] : counts_)
            if (k != "end") out << " " << k << " " << n;
        out << "\n";
    }

private:
    // Limits what is kept for printing; from the 401st line on, events are only counted as
    // dropped. The trace file still gets them.
    static constexpr size_t kMaxLines = 400;
    std::vector<std::pair<double, std::string>> timeline_;
    size_t dropped_ = 0;
    std::map<std::string, int> counts_;
    std::map<std::string, int> sounds_;
};

}  // namespace

void addSimExtension(std::function<std::unique_ptr<SimExtension>()> make) { extensions().push_back(std::move(make)); }

// Commands are registered first, because that is what fills the list of factories.
std::vector<std::unique_ptr<SimExtension>> makeSimExtensions() {
    registerCommands();
    std::vector<std::unique_ptr<SimExtension>> parts;
    for (auto& make : extensions()) parts.push_back(make());
    return parts;
}

// Arguments, watches and the input script are checked before the world is built, so a mistake in
// them ends the run early. Once the loop has started, the run reaches the summary and outcome even
// if it is cut short.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Headless: pages are only recorded and a shown ad closes by its script, also when the window
    // found no display and handed its run over.
    setDesktopServices(false);
    registerCommands();  // the parts of the app that add options to the runner
    std::string scene;
    RunOptions run;
    // Below zero means "not given", here and for the frames; the parser's ranges start at 0, so a
    // user cannot enter it.
    double seconds = -1, dt = 1.0 / 60.0;
    long frames = -1;
    constexpr long kMaxFrames = 1L << 40;
    Args a("fivedays sim", "--scene NAME [--seconds S | --frames N] [options]",
           "Runs a scene headless as fast as it can, prints a summary of what happened, ending with its outcome,\n"
           "and writes a trace of JSON lines. Exit code 0 for a run that loaded and ran, 1 when a walkthrough\n"
           "step failed or a drive gave up, 2 for bad arguments or files (a trace that cannot be written too).");
    a.text("--scene", "NAME", "the scene to run (required)", scene)
        .number("--seconds", "S", "seconds of game time to run (default 10)", seconds, 0, 1e9, "a number of seconds")
        .whole("--frames", "N", "frames to run, in place of --seconds", frames, 0, kMaxFrames, "a whole number")
        .number("--dt", "T", "the frame time, such as 1/60 (the default)", dt, 1e-6, 1, "a frame time such as 1/60");
    run.addTo(a);
    std::vector<std::unique_ptr<SimExtension>> parts;
    for (auto& make : extensions()) parts.push_back(make());
    for (auto& p : parts) p->addOptions(a);
    a.note(
        "example: fivedays sim --scene Scene --seconds 60 --awake --trace t.jsonl --watch Player.Transform.position");
    if (int code = a.parse(args, out, err); code != Args::kGo) return code;
    auto fail = [&](const std::string& m) { return a.fail(err, m); };
    if (scene.empty()) return fail("--scene is required");
    if (seconds >= 0 && frames >= 0) return fail("give --seconds or --frames, not both");
    std::string error;
    // Parts are configured after parsing but before the watches, input and trace options are used
    // below.
    for (auto& p : parts)
        if (!p->configure(run, error)) {
            err << "fivedays sim: " << error << "\n";
            return 2;
        }
    // A part can lengthen the default run but not shorten it: parts asking for 5 and 30 seconds
    // give 30. An explicit --seconds or --frames overrides this.
    double fallback = 10.0;
    for (auto& p : parts) fallback = std::max(fallback, p->seconds());
    // Rounds up to whole frames: 0.04 s at 1/60 is 2.4, so 3 frames. The small subtraction keeps
    // rounding noise from adding one, so 10 s at 1/60 stays at 600.
    if (frames < 0) {
        // Checked as a double before it becomes a whole number: the conversion of a value out of
        // range has no defined result.
        double n = std::ceil((seconds >= 0 ? seconds : fallback) / dt - 1e-9);
        // Written as a negation so that a value that is not a number is refused too. 1e9 seconds
        // at 1e-6 would be 1e15 frames, over the limit of about 1.1e12.
        if (!(n <= static_cast<double>(kMaxFrames)))
            return fail("--seconds over --dt makes more than " + std::to_string(kMaxFrames) + " frames");
        frames = static_cast<long>(std::max(n, 0.0));
    }
    Watches watches;
    for (auto& w : run.watches) {
        std::string why;
        if (!watches.add(w, &why)) return fail(why);
    }

    std::vector<Action> actions;
    if (!run.input.empty() && !readInputScript(run.input, actions, error)) return fail(error);

    TraceFile trace;
    // Opening empties an existing file, so a run that is refused after this point has already
    // replaced the old trace.
    if (!run.trace.empty() && !trace.open(run.trace)) return fail(run.trace + ": cannot be written");

    Runtime rt;
    if (!rt.init(run.assets, static_cast<uint64_t>(run.seed), run.settings, error)) {
        err << "fivedays sim: " << error << "\n";
        return 2;
    }
    engine::World& w = *rt.world;
    Summary summary;
    // Set before the scene loads so that loading is recorded too. Without --trace no file is open
    // and write() does nothing, while the summary still fills.
    w.trace().setSink([&](const nlohmann::json& e) {
        trace.write(e.dump());
        summary.add(e);
    });
    // Lines written while starting (a damaged settings file) go to the trace too.
    for (auto& line : w.log().recent()) w.trace().emit("log", {{"text", line}});
    // Added after the replay above, so that replayed lines are not emitted a second time.
    w.log().addSink([&](std::string_view t) { w.trace().emit("log", {{"text", t}}); });
    watches.attach(w);

    if (!w.loadSceneNow(scene)) {
        err << "fivedays sim: scene \"" << scene << "\" was rejected:\n";
        for (auto& e : rt.project.lastErrors()) err << "  " << e << "\n";
        return 2;
    }
    // The options are applied first, so parts attach to the scene as the switches left it. After a
    // failure the remaining parts are skipped, which keeps the first error message.
    bool attached = run.afterLoad(w, error);
    for (auto& p : parts) attached = attached && p->attach(w, error);
    if (!attached) {
        err << "fivedays sim: " << error << "\n";
        return 2;
    }

    auto checkWatches = [&] { watches.check(w); };
    // Watches and tally look once before the first frame, to see the starting state before a step
    // changes it.
    checkWatches();
    GameTally tally;
    tally.frame(w);
    using Clock = std::chrono::steady_clock;
    auto wallStart = Clock::now();
    size_t next = 0;
    // The sum of the frame times so far, which is the clock that the input script is timed by.
    double runTime = 0;
    bool quit = false;
    // The frame that took longest in wall time: a stall shows from outside the run.
    double longest = 0, longestAt = 0;
    // Actions due by the start of a frame are applied before its step, in list order; one that is
    // not due yet holds back those behind it. The tolerance absorbs rounding in the sum: at 1/60,
    // an action at 0.5 s goes in before the step of f = 30.
    for (long f = 0; f < frames; ++f) {
        auto frameStart = Clock::now();
        while (next < actions.size() && actions[next].time <= runTime + 1e-9) applyAction(w, actions[next++].j);
        w.step(static_cast<float>(dt));
        runTime += dt;
        // Parts go before the watches and the tally, so whatever they change is seen in the same
        // frame.
        for (auto& p : parts) p->frame(w);
        checkWatches();
        tally.frame(w);
        if (double took = std::chrono::duration<double>(Clock::now() - frameStart).count(); took > longest) {
            longest = took;
            longestAt = w.time().time;
        }
        // The game asked to quit (the menu's quit dialog): the run ends with this frame.
        if (auto* services = w.system<engine::Services>(); services && services->quitRequested) {
            // `f` counts from 0, so stopping at f = 59 means 60 frames were run. The report below
            // uses this number, not the one asked for.
            frames = f + 1;
            quit = true;
            break;
        }
        // A trace that cannot be written (a full disk) ends the run: what it leaves is not the
        // run's whole trace.
        if (std::any_of(parts.begin(), parts.end(), [](auto& p) { return p->finished(); }) || trace.failed()) {
            frames = f + 1;
            break;
        }
    }
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    // Goes through the sink like other events, so it must come before the trace is closed.
    w.trace().emit("end", {{"scene", w.sceneName()},
                           {"frames", frames},
                           {"gameTime", w.time().time},
                           {"wallSeconds", wall},
                           {"longestFrameSeconds", longest},
                           {"longestFrameAt", longestAt},
                           {"captures", tally.captures()},
                           {"day", tally.day()},
                           {"objects", w.objectCount()},
                           {"routines", w.routineCount()}});
    // Closed here and not left to the destructor, because the last buffered lines may fail only
    // now, and the outcome and exit code below ask failed().
    trace.close();
    out << "scene " << w.sceneName() << ": " << frames << " frames, " << w.time().time << " s of game time in " << wall
        << " s of wall time, " << w.objectCount() << " objects" << (quit ? "; the game asked to quit" : "") << "\n";
    summary.print(out);

    // The outcome comes last, whatever the summary above left out.
    std::vector<std::string> outcome;
    std::string days = tally.line();
    outcome.push_back("last scene " + w.sceneName() + (days.empty() ? "" : "; " + days));
    for (auto& p : parts) p->outcome(outcome);
    char buf[96];
    std::snprintf(buf, sizeof buf, "longest frame %.3f s of wall time, at %.2f s of game time", longest, longestAt);
    outcome.push_back(buf);
    if (!run.trace.empty())
        outcome.push_back(trace.failed() ? "trace " + run.trace + ": not written whole (" + trace.error() + ")"
                                         : "trace in " + run.trace);
    out << "outcome:\n";
    for (auto& line : outcome) out << "  " << line << "\n";

    int code = 0;
    // Every part is asked, and the highest code wins: 0 and 1 give 1.
    for (auto& p : parts) code = std::max(code, p->exitCode(err));
    if (trace.failed()) {
        err << "fivedays sim: " << run.trace << ": the trace could not be written (" << trace.error()
            << "); the run stopped at " << w.time().time << " s\n";
        code = 2;
    }
    return code;
}

}  // namespace app
