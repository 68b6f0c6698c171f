#include "engine/scene/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace gorvanth::engine {

namespace {

using detail::clocks;

/// The share of a frame by which a wait may end early.
constexpr double kEarlyShare = 0.2;

/// Tasks start on a line of memory of their own, so that the test of whether one is due, its condition included, reads
/// one line: the frame's update pass reads every task, and most are not due.
inline constexpr std::size_t kTaskAlignment = 64;

struct alignas(kTaskAlignment) Task {
    // What the test of whether a task is due reads, at the front.
    bool executing = false;
    bool ended = false;
    int waitFrame = 0;
    std::uint64_t waitPass = 0;
    double deadline = 0;
    Wait wait;

    std::uint64_t id = 0;
    Ref<Component> owner;
    std::string_view name;  // static text, see RoutineName
    Routine routine;
    /// The innermost routine, which is the one to resume.
    std::coroutine_handle<> waiter;

    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ::operator new(bytes, alignment);
    }
    static void operator delete(void* task, std::align_val_t alignment) noexcept { ::operator delete(task, alignment); }
};

/// A task with its id beside it, so that finding a task by its id, or dropping the ended ones, reads no task.
struct TaskSlot {
    std::uint64_t id = 0;
    std::unique_ptr<Task> task;
};

struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    double deadline = 0;
    float interval = 0;
    int madeInFrame = 0;
    bool ended = false;

    static void* operator new(std::size_t bytes) { return blockStore::take(bytes); }
    static void operator delete(void* call, std::size_t bytes) noexcept { blockStore::giveBack(call, bytes); }
};

/// In start order, which is also the order of their ids.
std::vector<TaskSlot> tasks;
/// Those that ended since the frame's last end, when they are dropped.
std::vector<Task*> endedTasks;
std::vector<std::unique_ptr<DelayedCall>> calls;
Task* currentTask = nullptr;
std::uint64_t lastTaskId = 0;
std::uint64_t pass = 0;
/// The tasks that wait for the physics step, and those that wait for the frame's end, in start order. Only they can
/// be due at those moments, and they are few, where a pass over all the tasks would read thousands of them.
std::vector<Task*> waitingForStep;
std::vector<Task*> waitingForFrameEnd;

std::vector<Task*>* waitersOf(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::FixedStep:
            return &waitingForStep;
        case Wait::Kind::EndOfFrame:
            return &waitingForFrameEnd;
        default:
            return nullptr;
    }
}

/// Moves a task whose wait has changed kind from one of the lists above to the other, or into or out of them.
[[gnu::noinline]] void relist(Task& task, Wait::Kind before) {
    if (std::vector<Task*>* const waiters = waitersOf(before)) {
        std::erase(*waiters, &task);
    }
    if (std::vector<Task*>* const waiters = waitersOf(task.wait.kind)) {
        const auto place = std::ranges::upper_bound(*waiters, task.id, {}, [](const Task* other) { return other->id; });
        waiters->insert(place, &task);
    }
}

/// Every change of a task's wait goes through here, which keeps the lists above. Routines wait tens of thousands of
/// times a floor, nearly always for a frame, a time or a condition, which no list holds.
void setWait(Task& task, Wait&& wait) {
    const Wait::Kind before = task.wait.kind;
    task.wait = std::move(wait);
    if (before != task.wait.kind && (waitersOf(before) != nullptr || waitersOf(task.wait.kind) != nullptr)) {
        relist(task, before);
    }
}

Task* findTask(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(tasks, id, {}, &TaskSlot::id);
    return found != tasks.end() && found->id == id ? found->task.get() : nullptr;
}

void end(Task& task) {
    if (!std::exchange(task.ended, true)) {
        --Scheduler::routineCount(*task.owner);
        endedTasks.push_back(&task);
    }
    if (!task.executing) {
        setWait(task, Wait{});
        task.routine = {};
    }
}

template <class Step>
void execute(Task& task, Step&& step) {
    Task* const outer = std::exchange(currentTask, &task);
    task.executing = true;
    step();
    task.executing = false;
    currentTask = outer;
    if (task.ended || task.routine.frame().done()) {
        end(task);
    }
}

void resumeTask(Task& task) {
    execute(task, [&] { task.waiter.resume(); });
}

bool conditionHolds(Task& task) {
    bool holds = false;
    Task* const outer = std::exchange(currentTask, &task);
    task.executing = true;
    if (!guarded("Error in a routine's wait: ", task.owner, [&] { holds = task.wait.condition(); })) {
        end(task);
    }
    task.executing = false;
    currentTask = outer;
    // A condition resumes nothing, so unlike a step it cannot have run the routine to its end; only a stop can end it.
    if (task.ended) {
        end(task);
    }
    return holds && !task.ended;
}

/// Drops the tasks that ended, keeping the others in order. Both lists go by id, so one walk from the first that ended
/// finds them all; the tasks before it stay where they are.
void dropEnded() {
    if (endedTasks.empty()) {
        return;
    }
    std::vector<std::uint64_t> ids;
    ids.reserve(endedTasks.size());
    for (Task* task : std::exchange(endedTasks, {})) {
        setWait(*task, Wait{});
        ids.push_back(task->id);
    }
    std::ranges::sort(ids);
    auto ended = ids.begin();
    auto kept = std::ranges::lower_bound(tasks, *ended, {}, &TaskSlot::id);
    for (auto slot = kept; slot != tasks.end(); ++slot) {
        if (ended != ids.end() && *ended == slot->id) {
            ++ended;
        } else {
            *kept++ = std::move(*slot);
        }
    }
    tasks.erase(kept, tasks.end());
}

bool isDue(Task& task, Scheduler::Moment moment) {
    using Kind = Wait::Kind;
    using Moment = Scheduler::Moment;
    if (task.ended || task.waitPass == pass) {
        return false;
    }
    if (moment != Moment::Update) {
        return task.wait.kind == (moment == Moment::FixedStep ? Kind::FixedStep : Kind::EndOfFrame);
    }
    if (task.waitFrame == clocks.frame) {
        return false;
    }
    switch (task.wait.kind) {
        case Kind::Frame:
            return true;
        case Kind::GameTime:
            return gameTimeReached(task.deadline);
        case Kind::RealTime:
            return clocks.real + clocks.realDelta * kEarlyShare >= task.deadline;
        case Kind::Condition:
            return conditionHolds(task);
        default:
            return false;
    }
}

}  // namespace

bool gameTimeReached(double deadline) {
    return clocks.game + clocks.delta * kEarlyShare >= deadline;
}

void Wait::await_suspend(std::coroutine_handle<> routine) {
    Task& task = *currentTask;
    task.waiter = routine;
    task.deadline = (kind == Kind::RealTime ? clocks.real : clocks.game) + duration;
    task.waitFrame = clocks.frame;
    task.waitPass = pass;
    setWait(task, std::move(*this));
}

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait fixedStep() {
    return {.kind = Wait::Kind::FixedStep};
}

Wait seconds(float duration) {
    return {.kind = Wait::Kind::GameTime, .duration = duration};
}

Wait realSeconds(float duration) {
    return {.kind = Wait::Kind::RealTime, .duration = duration};
}

Wait until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

bool RoutineHandle::running() const {
    const Task* task = findTask(id);
    return task != nullptr && !task->ended;
}

void RoutineHandle::stop() const {
    if (Task* task = findTask(id)) {
        end(*task);
    }
}

Wait RoutineHandle::operator co_await() const {
    return until([handle = *this] { return !handle.running(); });
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(std::coroutine_handle<>) const noexcept {
    return caller && !currentTask->ended ? caller : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
    reportCaught(fmt::format("Error in routine {} of ", currentTask->name), describe(currentTask->owner));
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, RoutineName name) {
    if (!routine.frame()) {
        return {};
    }
    if (owner.finished_ || !owner.node_->activeInHierarchy()) {
        logInfo("Routine {} was not started: {} is inactive", name.text(), owner.debugName());
        return {};
    }
    const std::uint64_t id = ++lastTaskId;
    Task& task = *tasks.emplace_back(id, std::make_unique<Task>()).task;
    task.id = id;
    task.owner = &owner;
    task.name = name.text();
    task.waiter = routine.frame();
    task.routine = std::move(routine);
    ++owner.routineCount_;
    resumeTask(task);
    return RoutineHandle(task.id);
}

void Scheduler::stop(Component& owner, std::optional<std::string_view> name) {
    for (std::size_t i = tasks.size(); i-- > 0 && owner.routineCount_ > 0;) {
        if (Task& task = *tasks[i].task; task.owner == &owner && (!name || task.name == *name)) {
            end(task);
        }
    }
}

void Scheduler::resume(Moment moment) {
    ++pass;
    if (moment == Moment::Update) {
        const std::size_t count = tasks.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Task& task = *tasks[i].task; isDue(task, moment)) {
                resumeTask(task);
            }
        }
    } else {
        // Those that begin to wait meanwhile wait for the next pass; none of the tasks is freed before the pass ends.
        const std::vector<Task*> waiters = moment == Moment::FixedStep ? waitingForStep : waitingForFrameEnd;
        for (Task* task : waiters) {
            if (isDue(*task, moment)) {
                resumeTask(*task);
            }
        }
    }
    ++pass;
    if (moment == Moment::EndOfFrame) {
        dropEnded();
    }
}

void Scheduler::runDueCalls() {
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = *calls[i];
        call.ended = call.ended || !call.owner;
        if (call.ended || call.madeInFrame == clocks.frame || !gameTimeReached(call.deadline)) {
            continue;
        }
        call.ended = call.interval <= 0;
        call.deadline = std::max(call.deadline + call.interval, clocks.game);
        guarded("Error in delayed call ", call.name, call.call);
    }
    std::erase_if(calls, [](const auto& call) { return call->ended; });
}

void Scheduler::reset() {
    tasks.clear();
    endedTasks.clear();
    waitingForStep.clear();
    waitingForFrameEnd.clear();
    calls.clear();
}

void Component::callLater(std::string_view name, float delay, std::function<void()> call) {
    callRepeating(name, delay, 0, std::move(call));
}

void Component::callRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    calls.push_back(std::make_unique<DelayedCall>(DelayedCall{.owner = this,
                                                              .name = std::string(name),
                                                              .call = std::move(call),
                                                              .deadline = clocks.game + delay,
                                                              .interval = interval,
                                                              .madeInFrame = clocks.frame}));
}

void Component::cancelCall(std::string_view name) {
    for (const auto& call : calls) {
        call->ended = call->ended || (call->owner == this && call->name == name);
    }
}

void Component::cancelAllCalls() {
    for (const auto& call : calls) {
        call->ended = call->ended || call->owner == this;
    }
}

bool Component::isCallPending(std::string_view name) const {
    return std::ranges::any_of(
        calls, [&](const auto& call) { return !call->ended && call->owner == this && call->name == name; });
}

}  // namespace gorvanth::engine
