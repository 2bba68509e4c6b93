// Scripted play: the script player, the watchdog and the run of the game.
#include "ScriptedPlay.h"

#include "GameState.h"

#include "app/StartUp.h"
#include "core/FrameLoop.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/System.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace testing_support {

using Progress = Script::Progress;
using When = Script::When;

Condition onScreen(const std::string& name) {
    // The name is captured by value and compared exactly with the innermost screen on every frame
    // that a when() step waits.
    return {"the " + name + " screen to run", [name] { return currentScreen() == name; }};
}

namespace {

std::string pointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Thrown from the frame hook through the game's loops to end a run early. Not a std::exception, so
// that nothing in the game can take it for an error of its own.
struct StopRun {
    // True only for the stop that finish() throws; a failing stop carries its reason in why.
    bool passed;
    std::string why;
    std::string state; // the game's state where it stopped, before the loops unwind
};

[[noreturn]] void fail(const std::string& why) {
    // Every failure of a step and of the watchdog goes through here, so each one carries the state
    // it stopped in.
    throw StopRun{false, why, dumpGameState()};
}

} // namespace

Script& Script::atFrame(long frame) {
    // Fails once the run is past the frame, waits before it, and lets the next step run in the
    // same frame on it. atFrame(5) reached at frame 7 fails; reached at frame 5, the next step
    // runs at frame 5.
    steps_.push_back({"at frame " + std::to_string(frame), [frame](const When& now) {
                          if (now.frame > frame)
                              fail("the script reached \"at frame " + std::to_string(frame) +
                                   "\" only at frame " + std::to_string(now.frame));
                          return now.frame == frame ? Progress::next : Progress::wait;
                      }});
    return *this;
}

Script& Script::afterFrames(long frames) {
    steps_.push_back({"after " + std::to_string(frames) + " frames", [frames](const When& now) {
                          // framesIn is 0 on the step's first frame, so afterFrames(2) begun at
                          // frame 10 moves on at frame 12.
                          return now.framesIn >= frames ? Progress::next : Progress::wait;
                      }});
    return *this;
}

Script& Script::afterMs(int ms) {
    steps_.push_back({"after " + std::to_string(ms) + " ms",
                      [ms](const When& now) { return now.msIn >= ms ? Progress::next : Progress::wait; }});
    return *this;
}

Script& Script::when(Condition condition, long budgetFrames) {
    // Only the predicate is captured; the description becomes the step's name, which a budget
    // failure quotes.
    auto holds = condition.holds;
    steps_.push_back({"waiting for " + condition.what,
                      [holds](const When&) { return holds() ? Progress::next : Progress::wait; },
                      budgetFrames});
    return *this;
}

Script& Script::input(std::string what, std::function<void()> give) {
    steps_.push_back({std::move(what), [give = std::move(give)](const When&) {
                          // Input always ends the frame, so two inputs in a row land in two frames
                          // and the game sees each one.
                          give();
                          return Progress::nextFrame;
                      }});
    return *this;
}

Script& Script::move(Point to) {
    return input("move to " + pointText(to), [to] { platform::headless::queueMouseMove(to.x, to.y); });
}

Script& Script::press() {
    return input("press", [] { platform::headless::queueMouseDown(); });
}

Script& Script::release() {
    return input("release", [] { platform::headless::queueMouseUp(); });
}

Script& Script::click(Point at) {
    // Three input steps, so a click spans three frames.
    return move(at).press().release();
}

Script& Script::drag(Point from, Point to, int frames) {
    move(from).press();
    // Integer steps from `from` toward `to`, the last landing exactly on `to`: x from 0 to 10 in 3
    // frames gives 3, 6, 10. When frames is 0 or less, there is no move between press and release.
    for (int i = 1; i <= frames; ++i) {
        move({from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames});
    }
    return release();
}

Script& Script::hold(int ms) {
    // press ends its frame, so the milliseconds are counted from the frame after the press.
    return press().afterMs(ms).release();
}

Script& Script::key(platform::Key key) {
    static const char* const names[] = {"Escape", "Space", "S", "H"};
    // The key's value indexes the names in the order Escape, Space, S, H; they only label the
    // step.
    return input(std::string("key ") + names[static_cast<int>(key)],
                 [key] { platform::headless::queueKey(key); });
}

Script& Script::drop(const std::string& path) {
    return input("drop " + path, [path] { platform::headless::queueDrop(path); });
}

Script& Script::closeWindow() {
    return input("close the window", [] { platform::headless::queueQuit(); });
}

Script& Script::then(std::function<void()> action) {
    // Returns next, so the action takes no frame and the following step runs at once.
    steps_.push_back({"a step of the test's own", [action = std::move(action)](const When&) {
                          action();
                          return Progress::next;
                      }});
    return *this;
}

Script& Script::follow(std::function<Script()> make) {
    // run stays null because the player expands the step before it would run, so make() is called
    // only when the script reaches this point.
    Step step{"a script made during the run", nullptr};
    step.expand = [make = std::move(make)] { return make().steps(); };
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::finish() {
    // Throws a passing stop instead of returning, which unwinds the entry from inside the frame
    // hook.
    steps_.push_back({"finish", [](const When&) -> Progress { throw StopRun{true, "", dumpGameState()}; }});
    return *this;
}

namespace {

// Plays a script from the frame hook, one frame at a time.
class Player {
  public:
    // Keeps its own copy of the steps, because expansion edits the list.
    explicit Player(const std::vector<Script::Step>& steps) : steps_(steps) {}

    void frame(long frame) {
        // Runs steps until one waits or ends the frame; steps that return next chain within the
        // same frame.
        while (index_ < steps_.size()) {
            if (steps_[index_].expand) {
                // The made steps take this step's index and the loop goes round without advancing,
                // so the first of them runs this very frame; an empty script just removes the
                // step.
                std::vector<Script::Step> more = steps_[index_].expand();
                steps_.erase(steps_.begin() + static_cast<long>(index_));
                steps_.insert(steps_.begin() + static_cast<long>(index_), more.begin(), more.end());
                continue;
            }
            const Script::Step& step = steps_[index_];
            const int now = platform::millisecs();
            // A step's start frame and time are taken on the first frame it runs, so framesIn and
            // msIn are 0 there.
            if (fresh_) {
                fresh_ = false;
                startFrame_ = frame;
                startMs_ = now;
            }
            const Script::When when{frame, frame - startFrame_, platform::msBetween(startMs_, now)};
            const Progress progress = step.run(when);
            if (progress == Progress::wait) {
                // A budget of 0 puts no limit of the step's own, though the run's watchdog still
                // applies; a when() with 600 fails on the frame framesIn reaches 600.
                if (step.budget > 0 && when.framesIn >= step.budget)
                    fail("gave up " + step.what + " after " + std::to_string(when.framesIn) + " frames");
                return;
            }
            ++index_;
            fresh_ = true;
            if (progress == Progress::nextFrame) return;
        }
    }

    // The step the script is at, or "" when it is done.
    std::string pending() const {
        // The number is 1-based and counts the list as expanded so far, so the total can grow as
        // follow() steps expand.
        if (index_ >= steps_.size()) return "";
        return "step " + std::to_string(index_ + 1) + " of " + std::to_string(steps_.size()) + " (" +
               steps_[index_].what + ")";
    }

  private:
    std::vector<Script::Step> steps_;
    size_t index_ = 0;
    bool fresh_ = true;
    long startFrame_ = 0;
    int startMs_ = 0;
};

std::string framesFolder() {
    const std::string folder = std::string(TESSARO_BINARY_PATH) + "/test-frames";
    platform::createFolders(folder);
    return folder;
}

// The drawing state every program starts with.
void drawingDefaults() {
    platform::setBlend(platform::blendAlpha);
    platform::setColour(255, 255, 255);
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setRotation(0);
}

} // namespace

platform::PixmapPtr captureFrame(const std::string& name) {
    // Grabs the whole canvas at its current size; the PNG is written only when the grab gave a
    // pixmap, and that result is returned either way.
    auto frame = platform::grabPixmap(0, 0, platform::canvasWidth(), platform::canvasHeight());
    if (frame) platform::savePng(*frame, framesFolder() + "/" + name + ".png");
    return frame;
}

GameRun::GameRun(Script script) : script_(std::move(script)) {}

GameRun& GameRun::budget(long frames) {
    budget_ = frames;
    return *this;
}

GameRun& GameRun::onFrame(std::function<void(long)> hook) {
    hooks_.push_back(std::move(hook));
    return *this;
}

GameRun& GameRun::capture(long frame, std::string name) {
    // One capture per frame number: a later call for the same frame replaces the name.
    captureAt_[frame] = std::move(name);
    return *this;
}

GameRun& GameRun::workTime(int ms) {
    workMs_ = ms;
    return *this;
}

GameRun& GameRun::pictures(std::vector<std::string> paths) {
    pictures_ = std::move(paths);
    return *this;
}

GameRun& GameRun::seed(std::optional<uint64_t> seed) {
    seed_ = seed;
    return *this;
}

RunResult GameRun::play() {
    RunResult result = play([this] { return runGame(pictures_); });
    // As the program's entry point leaves it.
    platform::showSystemCursor(true);
    platform::closeGraphics();
    return result;
}

RunResult GameRun::play(const std::function<int()>& entry) {
    namespace headless = platform::headless;
    RunResult result;
    // Reset, virtual clock and seed are all set before restartClocks, so the run starts from fresh
    // clocks under the chosen seed.
    headless::reset();
    headless::useVirtualClock(true);
    headless::fixSeed(seed_);
    restartClocks();
    drawingDefaults();
    // Refuses to start while a screen loop runs, leaving the result at status -1 and 0 frames.
    if (!runningScreens().empty()) {
        ADD_FAILURE() << "A scripted run started inside a screen loop (" << currentScreen() << ")";
        return result;
    }

    Player player(script_.steps());
    // Frames are counted from the number presented before the run, so the hook sees this run's own
    // frame numbers.
    const long firstFrame = platform::framesPresented();
    headless::setFrameHook([&](long presented) {
        const long frame = presented - firstFrame;
        // The watchdog fires on the first frame past the budget: with 3000, frame 3001 fails.
        if (frame > budget_)
            fail("Watchdog: the run went past its budget of " + std::to_string(budget_) +
                 " frames; the script was at " + (player.pending().empty() ? "its end" : player.pending()));
        // The capture is taken before the script and the other hooks act in this frame.
        if (auto at = captureAt_.find(frame); at != captureAt_.end())
            result.captures[at->second] = captureFrame(at->second);
        player.frame(frame);
        for (const auto& hook : hooks_) hook(frame);
    });
    if (workMs_ > 0) {
        headless::setPollHook([ms = workMs_] {
            // Only polls made while the loading screen is innermost advance the virtual clock, by
            // workMs_ each time.
            if (currentScreen() == "loading") headless::advanceClock(ms);
        });
    }

    std::string stopped;
    std::string stoppedState;
    bool finished = false; // by the script's finish()
    // Each way the entry can end sets the result differently. A StopRun carries the verdict and
    // state of the script or watchdog. A quit request counts as a closed window with status 0. Any
    // other exception becomes a failure with its message.
    try {
        result.status = entry();
    } catch (const StopRun& stop) {
        stopped = stop.why;
        stoppedState = stop.state;
        finished = stop.passed;
    } catch (const platform::QuitRequested&) {
        result.windowClosed = true;
        result.status = 0;
    } catch (const std::exception& error) {
        stopped = std::string("the game stopped with an error: ") + error.what();
    } catch (...) {
        stopped = "the game stopped with an exception of an unknown type";
    }
    // Frames are counted even for a stopped run, so the failure names the frame it stopped at.
    result.frames = platform::framesPresented() - firstFrame;
    // A stopped run keeps the state dumped at the throw; otherwise the state is dumped now, after
    // the entry has returned.
    result.finalState = stoppedState.empty() ? dumpGameState() : stoppedState;
    // Reasons are taken in this order: a stop's own reason, then no frame presented, then a game
    // that ended with steps left. A run ended by finish() passes even with steps after it.
    if (!stopped.empty()) {
        result.failure = stopped;
    } else if (result.frames == 0) {
        result.failure = "no frame was presented: the game did not run";
    } else if (!finished && !player.pending().empty()) {
        result.failure = "the game ended before the script did; the script was at " + player.pending();
    }
    // Headless state is reset whether the run passed or not, before any failure is reported.
    headless::reset();
    if (!result.failure.empty()) {
        result.failure = "Scripted run failed at frame " + std::to_string(result.frames) + ": " +
                         result.failure + "\nGame state:\n" + result.finalState;
        ADD_FAILURE() << result.failure;
    }
    return result;
}

} // namespace testing_support
