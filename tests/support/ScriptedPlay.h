// Scripted play: the real game (or any code that presents frames) run headless under the virtual
// clock, with the player's input written once, up front, and played from the frame hook; a watchdog
// that stops a run going nowhere and fails the test with the game's state; frame captures and any
// other frame hooks beside them.
//
//     Script script;
//     script.when(onScreen("menu")).drag({100, 100}, {300, 200}, 10).key(platform::Key::Escape);
//     RunResult run = GameRun(script).play();
//
// Frame N is the Nth frame presented in the run (1 is the loading screen). Queued input is applied at
// the next event pump, so input given at frame N is seen by the game from frame N + 1 on.
#pragma once

#include "platform/Input.h"
#include "platform/Pixmap.h"

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct Point {
    int x = 0;
    int y = 0;
};

// A condition on the game, and the words a failure names it by.
struct Condition {
    std::string what;
    std::function<bool()> holds;
};
// The innermost running screen loop is `name` ("menu", "loading", ...).
Condition onScreen(const std::string& name);

// What the player does, step after step. A step waits for its trigger or gives one piece of input;
// each piece of input takes one frame, so a drag of k steps lasts k frames and the game sees every
// step.
class Script {
  public:
    static constexpr long defaultWait = 600; // frames: 10 s of game time

    // Triggers: the steps after them wait for this.
    Script& atFrame(long frame); // a frame already gone fails the run: the script is out of step
    Script& afterFrames(long frames);
    Script& afterMs(int ms); // of virtual time
    Script& when(Condition condition, long budgetFrames = defaultWait);

    // Input.
    Script& move(Point to);
    Script& press();
    Script& release();
    Script& click(Point at);                        // move, press, release
    Script& drag(Point from, Point to, int frames); // move, press, `frames` steps to `to`, release
    Script& hold(int ms);                           // press, keep it held for `ms`, release
    Script& key(platform::Key key);
    // A file dropped onto the window.
    Script& drop(const std::string& path);
    Script& closeWindow();

    // Anything else at this point of the script (a check, a change to the game); takes no frame.
    Script& then(std::function<void()> action);
    // Plays, from here, the steps of a script made at this point of the run: for input that depends on
    // what the game shows by then (where the pieces of a freshly cut puzzle lie, say).
    Script& follow(std::function<Script()> make);
    // Ends the run here, as passed, whatever the game is doing.
    Script& finish();

    // One step: what it is, for messages, and its work in a frame. It says whether the next step
    // starts in this frame, in the next, or whether it waits on.
    enum class Progress { next, nextFrame, wait };
    struct When {
        long frame;    // of the run
        long framesIn; // since the step began
        int msIn;      // of virtual time since the step began
    };
    struct Step {
        std::string what;
        std::function<Progress(const When&)> run;
        long budget = 0; // frames it may wait; 0 for no limit of its own
        // When set, the step is replaced by these steps when it is reached.
        std::function<std::vector<Step>()> expand = nullptr;
    };
    const std::vector<Step>& steps() const { return steps_; }

  private:
    Script& input(std::string what, std::function<void()> give);
    std::vector<Step> steps_;
};

struct RunResult {
    int status = -1;           // what the entry returned; -1 when it did not return
    bool windowClosed = false; // the run ended with the window closed
    long frames = 0;           // presented in this run
    std::string failure;       // why the run failed; empty when it went as scripted
    std::string finalState;    // dumpGameState where the run ended or was stopped
    std::map<std::string, platform::PixmapPtr> captures;
    bool passed() const { return failure.empty(); }
};

class GameRun {
  public:
    static constexpr long defaultBudget = 3000; // frames: 50 s of game time

    explicit GameRun(Script script = {});
    // The watchdog: a run that presents more frames than this fails.
    GameRun& budget(long frames);
    // Also called at every frame, after the script, in the order given.
    GameRun& onFrame(std::function<void(long frame)> hook);
    // Keeps frame `frame` as drawn under `name` in the result, and writes it to
    // <build>/test-frames/<name>.png to look at.
    GameRun& capture(long frame, std::string name);
    // Every heartbeat of long work on the loading screen takes `ms` of virtual time, so that the
    // loading screen presents frames as it would on a real machine.
    GameRun& workTime(int ms);
    // The seed the game's start-up takes: a fixed one unless told otherwise, so that a run deals the
    // same puzzle every time; nullopt for the system's entropy, as a launch of the game has it.
    GameRun& seed(std::optional<uint64_t> seed);
    // The pictures the game is started with, as on its command line.
    GameRun& pictures(std::vector<std::string> paths);

    // The whole game from scratch, until it ends (or the script finishes it). A run that fails, or
    // presents no frame, adds a test failure naming why, with the game's state.
    RunResult play();
    // The same for any code that presents frames.
    RunResult play(const std::function<int()>& entry);

  private:
    Script script_;
    long budget_ = defaultBudget;
    std::vector<std::function<void(long)>> hooks_;
    std::map<long, std::string> captureAt_;
    int workMs_ = 0;
    std::optional<uint64_t> seed_ = 0;
    std::vector<std::string> pictures_;
};

// Writes the canvas as drawn so far to <build>/test-frames/<name>.png and returns it.
platform::PixmapPtr captureFrame(const std::string& name);

} // namespace testing_support
