/*
 * Drives the engine one frame at a time: the clocks move first, then phase hooks, node updates and
 * scheduled routines run in a fixed order, and drawing comes before the frame's end work. Hooks
 * sit in one list for each phase, filled through PhaseHook and run in the order they were added.
 * The clocks are shared state, so whatever runs inside a frame sees the times set at its start.
 */
#include "engine/scene/frame.h"

#include "engine/io/files.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace gorvanth::engine {

namespace {

using detail::clocks;
using Moment = Scheduler::Moment;

constexpr float kLongestFrame = 0.1F;
/// A step that ends this close behind the frame still runs in it, so that 60 frames a second get one step each.
constexpr double kStepTolerance = 1e-3;

std::vector<std::function<void()>> frameEndCalls;
bool quitting = false;
bool resetting = false;

std::vector<void (*)()>& hooksOf(Phase phase) {
    // Local to the function, so that it is constructed on first use, even by a PhaseHook
    // initialised before this file's globals.
    static Array<std::vector<void (*)()>, static_cast<int>(Phase::Reset) + 1> hooks;
    return hooks[static_cast<int>(phase)];
}

void run(Phase phase) {
    for (void (*hook)() : hooksOf(phase)) {
        guarded("Error in engine phase ", static_cast<int>(phase), hook);
    }
}

void advanceClocks(float realSeconds) {
    ++clocks.frame;
    // A stall of 0.5 s counts as 0.1 s.
    clocks.realDelta = clamp(realSeconds, 0, kLongestFrame);
    clocks.delta = clocks.realDelta * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.game += clocks.delta;
}

void runFixedSteps() {
    // With fixed at 1.00, fixedDelta 0.02 and game at 1.05, two steps run and 0.01 is left over.
    // While delta is 0, the tolerance alone cannot start a step.
    while (clocks.delta > 0 && clocks.fixed + clocks.fixedDelta <= clocks.game + kStepTolerance) {
        clocks.fixed += clocks.fixedDelta;
        clocks.inFixedStep = true;
        SceneTree::runFixedUpdates();
        run(Phase::Physics);
        Scheduler::resume(Moment::FixedStep);
        clocks.inFixedStep = false;
    }
}

void endFrame() {
    Scheduler::resume(Moment::EndOfFrame);
    // The list is emptied first: a call that queues another leaves this loop intact, and the new
    // one waits for the next frame.
    for (const auto& call : std::exchange(frameEndCalls, {})) {
        guarded("Error at the frame's end", call);
    }
    SceneTree::destroyPending();
    SceneTree::loadIfPending();
    run(Phase::FrameEnd);
}

}  // namespace

void passRealTime(float realSeconds) {
    clocks.real += std::max(realSeconds, 0.0F);
}

PhaseHook::PhaseHook(Phase phase, void (*run)()) {
    hooksOf(phase).push_back(run);
}

void runFrame(float realSeconds) {
    advanceClocks(realSeconds);
    run(Phase::Input);
    SceneTree::runStarts();
    runFixedSteps();
    run(Phase::Paths);
    run(Phase::UiEvents);
    SceneTree::runUpdates();
    Scheduler::runDueCalls();
    Scheduler::resume(Moment::Update);
    run(Phase::Animation);
    SceneTree::runLateUpdates();
    SceneTree::runStarts();
    SceneTree::destroyPending();
    run(Phase::Particles);
    run(Phase::Audio);
    run(Phase::Layout);
    run(Phase::Draw);
    endFrame();
}

void atFrameEnd(std::function<void()> call) {
    frameEndCalls.push_back(std::move(call));
}

void requestQuit() {
    quitting = true;
}

bool quitRequested() {
    return quitting;
}

void resetEngine() {
    // The destructor clears the flag even if a step throws.
    struct Resetting {
        Resetting() { resetting = true; }
        ~Resetting() { resetting = false; }
    } const during;
    finishBackgroundJobs();
    SceneTree::reset();
    finishBackgroundJobs();
    Scheduler::reset();
    frameEndCalls.clear();
    reclaim();
    reclaim();
    run(Phase::Reset);
    // Follows the Reset hooks, which still see the old times.
    clocks = {};
    quitting = false;
}

bool resettingEngine() {
    return resetting;
}

}  // namespace gorvanth::engine
