/*
 * Exercises the scene layer from outside: component hooks, lookups by type, name, tag and path,
 * routines, delayed calls, scene loads, the object pool and a small list container. Helper
 * components and routines append short words to one shared journal, and a test empties that
 * journal, drives the engine by frames or direct calls, then compares the exact text, so both the
 * events and their order are checked. Other tests count ticks or physics steps, or ask whether a
 * reference still answers as alive. Entries from the setup have to be dropped before the part
 * under test, or they show up in the comparison. The list tests at the end need no engine and
 * compare against a std::vector.
 */
#include "engine/scene/frame.h"
#include "engine/scene/object_pool.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Lives as long as the process, so text left by one test is still there for the next. Tests that
// compare it therefore call takeJournal() first.
std::string journal;

std::string takeJournal() {
    // Hands out the text and empties the journal in one step, so two checks in a row see only what
    // was written between them.
    return std::exchange(journal, {});
}

// Writes "name:hook " with a trailing space, which the expected strings must repeat. The name is
// read when the hook runs, so renaming a node changes its later entries.
struct Witness : Component {
    void note(std::string_view what) const { journal += fmt::format("{}:{} ", node()->name, what); }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct Actor : Component {
    int ticks = 0;

    // Counts before the first wait, and start() runs a routine up to its first wait, so ticks is
    // one after starting and then grows by one per resume. The loop has no end: only stopping the
    // routine ends it.
    Routine tickEvery(float interval) {
        // Too long for the usual in-place string storage, so the suspended routine owns heap
        // memory. As the loop does not return, that memory is released only if stopping the
        // routine destroys its locals.
        const std::string ballast(100, 'x');
        for (;;) {
            ++ticks;
            co_await seconds(interval);
        }
    }

    // Both parameters are taken by value because a coroutine keeps its own copies of them across
    // the suspension; references to the caller's temporaries would dangle by the time it resumes.
    Routine noteAfter(Wait wait, std::string text) {
        co_await std::move(wait);
        journal += text;
    }

    /// Tests the flag itself each frame, as a routine that waits for the level to load once did.
    Routine pollFor(const bool* flag, std::string text) {
        // The flag is tested before any wait, so a flag that is already raised lets the text out
        // during start(). The pointer has to stay valid for as long as the routine runs.
        while (!*flag) {
            co_await nextFrame();
        }
        journal += text;
    }

    // Takes the function that makes the wait rather than a wait, since a fresh one is needed on
    // each pass.
    Routine noteEach(Wait (*moment)(), int times, std::string text) {
        for (int time = 0; time < times; ++time) {
            co_await moment();
            journal += text;
        }
    }

    /// Started as "self": stops itself, which lets it run on to its next wait and no further.
    Routine stopSelfThenWait(Wait (*moment)()) {
        // Runs while start() is still on the stack, so the label must already be known to the
        // engine when the body begins; otherwise nothing would be stopped and "never " would reach
        // the journal.
        stopRoutine("self");
        co_await moment();
        journal += "never ";
    }

    // Begins to wait for the frame's end only once the next frame is under way, later than a
    // routine that asked for it when it was started. That gap is what the ordering test needs.
    Routine noteAtTheEndOfTheNextFrame(std::string text) {
        co_await nextFrame();
        co_await endOfFrame();
        journal += text;
    }

    // Raises the flag in the frame that ends the last wait: with 1 it is raised during the first
    // frame after the start, at this routine's own turn. With 0 it would be raised within start().
    Routine raiseAfter(int frames, bool* flag) {
        for (int frame = 0; frame < frames; ++frame) {
            co_await nextFrame();
        }
        *flag = true;
    }

    Routine breakDown() {
        // Puts the failure into a resumed frame, when the outer routine is already suspended on
        // this one, instead of into the call to start().
        co_await nextFrame();
        fail("broken");
    }

    // The outer routine is expected to go on after the inner one fails, so "on" is written
    // although nothing here catches an error.
    Routine outliveABreakdown() {
        co_await breakDown();
        journal += "on";
    }

    Routine destroyOwner() {
        co_await nextFrame();
        // The routine is running on the component it destroys. It goes on to its next wait, and
        // reading the name after this line relies on destroyed objects staying readable until they
        // are reclaimed. It must not be resumed after that wait.
        destroyNow(node());
        journal += "after " + node()->name;
        co_await nextFrame();
        journal += " too late";
    }
};

const Template kPair("TestPair", [](Ref<Node> root) {
    root->add<Witness>();
    const Ref<Node> child = root->addChild("child");
    child->add<Witness>();
    // Switched off while the template is still being built, so the child's create and enable hooks
    // hold back until something activates it.
    child->setActive(false);
});

const Template kActor("TestActor", [](Ref<Node> root) { root->add<Actor>(); });

Ref<Actor> makeActor() {
    return instantiate(kActor)->get<Actor>();
}

struct Stepper : Component {
    int steps = 0;

    void onFixedUpdate() override { ++steps; }
};

// An empty base and a class derived from it, so that a lookup by the base can be seen to find the
// derived component.
struct Container : Component {};
struct Crate : Container {};

/// Switches another node on from inside its own disable hook.
struct Relay : Witness {
    // Must be set before the node is first disabled, because the hook uses it without testing it.
    Ref<Node> next;

    void onDisable() override {
        Witness::onDisable();
        // The other node's hooks are expected to run inside this call, which places them between
        // "disable" and "relayed" in the journal.
        next->setActive(true);
        note("relayed");
    }
};

/// While it is destroyed, takes in a new component on a new child, or a stranger that was standing elsewhere.
struct Heir : Component {
    // Chooses what the destroy hook does: a live reference is moved under the dying node, an empty
    // one makes the hook build a new child instead.
    Ref<Node> stranger;

    void onDestroy() override {
        if (stranger) {
            stranger->setParent(node());
        } else {
            node()->addChild("late")->add<Witness>();
        }
    }
};

std::string namesOf(const List<Ref<Node>>& nodes) {
    List<std::string> names;
    for (const Ref<Node>& node : nodes) {
        names.add(node->name);
    }
    return join(names, " ");
}

TEST_F(EngineTest, HooksRunInTheirOrder) {
    takeJournal();
    const Ref<Node> node = instantiate(kPair);
    EXPECT_EQ(takeJournal(), "TestPair(Clone):create TestPair(Clone):enable ");
    node->name = "a";
    // The child's create and enable come at once from this call, while both start hooks wait for
    // the frame. Start runs for both nodes before either update.
    node->find("child")->setActive(true);
    runFrames(1);
    EXPECT_EQ(takeJournal(), "child:create child:enable a:start child:start a:update child:update ");

    node->get<Witness>()->setEnabled(false);
    // Only queues the destruction, so the node still answers as alive and the child gets one more
    // update in the coming frame. The root was disabled by hand beforehand, which is why its
    // destroy entry has no second disable in front of it.
    destroy(node);
    EXPECT_TRUE(node);
    runFrames(1);
    EXPECT_EQ(takeJournal(), "a:disable child:update a:destroy child:disable child:destroy ");
    EXPECT_FALSE(node);
}

TEST_F(EngineTest, WhatADestroyHookBringsIntoTheTreeIsDestroyedWithIt) {
    // The first round leaves the reference empty and builds a new child, the second moves the
    // stranger in. In both, what arrives during destruction must get its disable and destroy hooks
    // too.
    for (const bool moveIn : {false, true}) {
        const Ref<Node> house = Node::create("house");
        const Ref<Node> stranger = Node::create("stranger");
        stranger->add<Witness>();
        house->add<Heir>()->stranger = moveIn ? stranger : Ref<Node>();
        takeJournal();

        destroyNow(house);
        EXPECT_EQ(takeJournal(),
                  moveIn ? "stranger:disable stranger:destroy " : "late:create late:enable late:disable late:destroy ");
        EXPECT_FALSE(house);
        EXPECT_EQ(static_cast<bool>(stranger), !moveIn);
        // Removes the stranger that survived the first round. In the second it has already gone
        // with the house.
        destroyNow(stranger);
    }
}

/// Destroys another object at once from inside its own destruction.
struct Wrecker : Witness {
    // Has to be set before this component is destroyed, since the hook passes it straight on.
    Ref<Node> target;

    void onDestroy() override {
        Witness::onDestroy();
        destroyNow(target);
    }
};

TEST_F(EngineTest, AnObjectDestroyedFromADestroyHookFinishesWholeAndSoDoesTheFirst) {
    const Ref<Node> house = Node::create("house");
    const Ref<Node> garden = Node::create("garden");
    house->addChild("door")->add<Wrecker>()->target = garden;
    house->addChild("roof")->add<Witness>();
    garden->add<Witness>();
    garden->addChild("shed")->add<Witness>();
    takeJournal();

    destroyNow(house);
    // The garden and its shed are finished between the door and the roof: the inner destruction
    // completes before the outer one goes on to its next child.
    EXPECT_EQ(takeJournal(),
              "door:disable door:destroy garden:disable garden:destroy shed:disable shed:destroy "
              "roof:disable roof:destroy ");
    EXPECT_FALSE(house);
    EXPECT_FALSE(garden);
}

TEST_F(EngineTest, EnableAndDisableHooksRunAtOnceAndMayNest) {
    const Ref<Node> first = Node::create("first");
    const Ref<Node> second = Node::create("second");
    // Inactive before its component is added, so the create hook has not run yet and appears only
    // when the relay switches the node on.
    second->setActive(false);
    first->add<Relay>()->next = second;
    second->add<Witness>();
    takeJournal();

    first->setActive(false);
    EXPECT_EQ(takeJournal(), "first:disable second:create second:enable first:relayed ");
    second->setActive(false);
    // Gives enable without another create, as create already ran when the component was added.
    first->setActive(true);
    EXPECT_EQ(takeJournal(), "second:disable first:enable ");
}

TEST_F(EngineTest, AComponentSwitchedOffForAFrameUpdatesAfterThoseThatStayedOn) {
    struct Case {
        const char* name;
        bool frameBetween;
        const char* updates;
    };
    for (const Case& row : {Case{"off for a frame", true, "a:update c:update b:update "},
                            Case{"off and on between frames", false, "a:update b:update c:update "}}) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's nodes, which would otherwise update as well and add their
        // names to the journal.
        resetEngine();
        List<Ref<Witness>> witnesses;
        for (const char* name : {"a", "b", "c"}) {
            witnesses.add(Node::create(name)->add<Witness>());
        }
        // Gets the start hooks over with, so that the measured frame holds updates alone.
        runFrames(1);
        takeJournal();
        witnesses[1]->setEnabled(false);
        // A whole frame spent switched off costs "b" its place, and it comes back behind "c". Off
        // and on with no frame between leaves the order a, b, c.
        if (row.frameBetween) {
            runFrames(1);
        }
        witnesses[1]->setEnabled(true);
        takeJournal();
        runFrames(1);
        EXPECT_EQ(takeJournal(), row.updates);
    }
}

TEST_F(EngineTest, NodesAndComponentsAreFoundByTypeNameTagAndPath) {
    const Ref<Node> room = Node::create("room");
    const Ref<Node> shelf = room->addChild("shelf");
    const Ref<Node> box = shelf->addChild("box");
    const Ref<Node> lid = box->addChild("lid");
    const Ref<Crate> crate = box->add<Crate>();
    room->addChild("door")->setAsFirstSibling();
    box->tag = "Loot";
    box->setLayer(31);
    // From here on the shelf, box and lid are inactive in the hierarchy, though the last two are
    // still switched on themselves. Searches downward and across the scene skip them by default,
    // while getInParent, find, findDeep and a findNode path reach them.
    shelf->setActive(false);

    EXPECT_EQ(namesOf(room->children()), "door shelf");
    EXPECT_TRUE(box->get<Container>() == crate);
    EXPECT_TRUE(lid->getInParent<Container>() == crate);
    EXPECT_FALSE(room->getInChildren<Container>());
    EXPECT_TRUE(room->getInChildren<Container>(Inactive::Include) == crate);
    EXPECT_TRUE(findAllOfType<Container>().empty());
    EXPECT_EQ(findAllOfType<Container>(Inactive::Include).size(), 1);
    EXPECT_FALSE(findNode("box"));
    EXPECT_FALSE(findWithTag("Loot"));
    EXPECT_TRUE(findNode("room/shelf/box/lid") == lid);
    EXPECT_TRUE(room->find("shelf/box") == box);
    EXPECT_TRUE(room->findDeep("lid") == lid);

    shelf->setActive(true);
    EXPECT_TRUE(findNode("lid") == lid);
    EXPECT_TRUE(findWithTag("Loot") == box);
    // Five nodes exist: room, shelf, box, lid and door. The box carries "Loot", which leaves four
    // with the default tag.
    EXPECT_EQ(findAllWithTag("Untagged").size(), 4);
    EXPECT_EQ(box->layer(), 31);
    // 31 was accepted above, so the limit lies right behind it.
    EXPECT_THROW(box->setLayer(32), Error);
}

struct Watcher : Witness {};

TEST_F(EngineTest, LookupsByClassAnswerAlikeWhenAskedAgainAndInAnyOrder) {
    // The verdicts are kept per class asked for and per class of component; a verdict filed under the wrong one of
    // either would show in the second round or in the other order.
    const Ref<Node> node = Node::create("shelf");
    // Added before the plain Witness, so a lookup for Witness has to return this derived
    // component: the first match in the order of adding wins, not the closest class.
    const Ref<Watcher> watcher = node->add<Watcher>();
    const Ref<Crate> crate = node->add<Crate>();
    const Ref<Witness> witness = node->add<Witness>();
    const Ref<Node> empty = Node::create("floor");
    empty->add<Stepper>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(node->get<Witness>() == watcher);
        EXPECT_TRUE(node->get<Watcher>() == watcher);
        EXPECT_TRUE(node->get<Container>() == crate);
        EXPECT_TRUE(node->get<Crate>() == crate);
        EXPECT_FALSE(node->get<Stepper>());
        EXPECT_EQ(node->getAll<Witness>().size(), 2);
        EXPECT_TRUE(node->getAll<Witness>()[1] == witness);
        // Watcher, Crate and Witness all count as Component, which makes three.
        EXPECT_EQ(node->getAll<Component>().size(), 3);
        EXPECT_FALSE(empty->get<Witness>());
        EXPECT_FALSE(empty->get<Crate>());
        EXPECT_TRUE(empty->get<Stepper>());
    }
}

/// What a walk of the active nodes meets, by class number.
std::vector<int> activeByClassInAWalk() {
    // Sized like the engine's own table so that the two vectors can be compared whole, with zeros
    // for classes that have nothing active.
    std::vector<int> counts(detail::activeComponents.size());
    for (Component* component : detail::collectInScene([](Component*) { return true; }, Inactive::Skip)) {
        ++counts[detail::componentClass(*component)];
    }
    return counts;
}

TEST_F(EngineTest, TheCountsOfActiveComponentsAgreeWithAWalkThroughEveryChange) {
    // A search by class answers from the counts when they say that nothing of the class stands active; a count that
    // drifted from the tree would hide components or walk in vain.
    Random random(11);
    // The generator has a fixed seed, so a failing step comes back at the same number on the next
    // run.
    List<Ref<Node>> nodes{Node::create("root")};
    // Needs at least one node in the list. The upper bound of range() is exclusive, as this index
    // requires.
    const auto any = [&] { return nodes[random.range(0, nodes.size())]; };
    for (int step = 0; step < 600; ++step) {
        const Ref<Node> node = any();
        // Draws 0 to 6. The draw of 6 goes to default, where a further draw of one in three
        // destroys a whole node, so the tree grows faster than it is cut down.
        switch (random.range(0, 7)) {
            case 0:
                // One new node in four becomes another root, so the walk covers several trees.
                nodes.add(random.range(0, 4) == 0 ? Node::create("root") : node->addChild("child"));
                break;
            case 1:
                node->add<Crate>();
                break;
            case 2:
                node->add<Stepper>();
                break;
            case 3:
                node->setActive(!node->activeSelf());
                break;
            case 4:
                // Skips a new parent that lies beneath the node itself, because setParent() throws
                // when asked to close a loop.
                if (const Ref<Node> parent = any(); !parent->isChildOf(node)) {
                    node->setParent(parent);
                }
                break;
            case 5:
                if (const List<Ref<Component>> components = node->getAll<Component>(); !components.empty()) {
                    destroyNow(components.first());
                }
                break;
            default:
                if (random.range(0, 3) == 0) {
                    destroy(node);
                    // destroy() takes effect within a frame, so one must run before the dead
                    // references are sorted out. Descendants died along with the node, which is
                    // why the entire list is filtered.
                    runFrames(1);
                    nodes.removeIf([](const Ref<Node>& gone) { return !gone; });
                    if (nodes.empty()) {
                        nodes.add(Node::create("root"));
                    }
                }
                break;
        }
        // Checked after each step and fatal on the first mismatch, so the printed step is the one
        // that broke the count and not a later consequence.
        ASSERT_EQ(detail::activeComponents, activeByClassInAWalk()) << "step " << step;
    }
    // A class with nothing active is found by neither way; nor is one seen only under inactive nodes.
    EXPECT_EQ(findAllOfType<Container>().size(),
              detail::collectInScene(detail::isComponent<Container>, Inactive::Skip).size());
    const Ref<Node> hidden = Node::create("hidden");
    hidden->setActive(false);
    // No step above adds a Watcher, so its count depends on this one component alone: none while
    // the parent is off, one once it is on.
    hidden->addChild("deep")->add<Watcher>();
    EXPECT_TRUE(findAllOfType<Watcher>().empty());
    hidden->setActive(true);
    EXPECT_EQ(findAllOfType<Watcher>().size(), 1);
}

TEST_F(EngineTest, ASearchWhileAnObjectIsBuiltFindsItsComponentsBeforeTheyAreActive) {
    // A value no search can return, so a builder that did not run is told apart from a search that
    // found nothing.
    int foundInside = -1;
    buildNode("kiosk", [&](Ref<Node> root) {
        root->addChild("shelf")->add<Crate>();
        // The nodes under construction are not active yet, so the counts of active components
        // alone cannot answer this search.
        foundInside = findAllOfType<Crate>().size();
    });
    EXPECT_EQ(foundInside, 1);
    EXPECT_EQ(findAllOfType<Crate>().size(), 1);
}

TEST_F(EngineTest, ADestroyedTargetIsReadableUntilTheSecondReclaim) {
    const Ref<Actor> actor = makeActor();
    actor->ticks = 5;
    destroyNow(actor->node());
    // The first reclaim after the destruction keeps the memory readable; the second one frees it.
    reclaim();
    EXPECT_EQ(actor->ticks, 5);
    reclaim();
    // Made after the freeing, so even if it takes over the freed place, the old reference must
    // neither come alive again nor equal the new one.
    const Ref<Actor> successor = makeActor();
    EXPECT_FALSE(actor);
    EXPECT_FALSE(actor == successor);
    EXPECT_THROW(actor->node(), Error);
    EXPECT_THROW(Ref<Actor>()->node(), Error);
}

TEST_F(EngineTest, EachFloorsDeadAreFreedAtTheSecondReclaimAfterThem) {
    List<Ref<Actor>> earlier;
    for (int floor = 0; floor < 4; ++floor) {
        SCOPED_TRACE(floor);
        List<Ref<Actor>> dead;
        // Floor n makes n + 1 actors, so the batches differ in size: 1, 2, 3, then 4.
        for (int i = 0; i <= floor; ++i) {
            const Ref<Actor> actor = makeActor();
            actor->ticks = floor;
            destroyNow(actor->node());
            dead.add(actor);
        }
        reclaim();
        for (const Ref<Actor>& actor : dead) {
            EXPECT_EQ(actor->ticks, floor);
        }
        // These died one round earlier and have now been through two reclaims, while this round's
        // dead have been through one. In the first round the list is empty.
        for (const Ref<Actor>& actor : earlier) {
            EXPECT_THROW(actor->node(), Error);
        }
        earlier = dead;
    }
}

TEST_F(EngineTest, WorldSettersWorkUnderAMirroredTurnedParent) {
    const Ref<Node> parent = Node::create("parent");
    parent->setPosition({1, 2, 3});
    parent->setRotation(90);
    parent->setLocalScale({-2, 2, 1});
    const Ref<Node> child = parent->addChild("child", {1, 0});
    // The local offset (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by
    // (1, 2), which gives (1, 0). The depth of 3 comes from the parent.
    EXPECT_TRUE(child->position() == Vec3(1, 0, 3));

    child->setPosition({5, 6, 7});
    child->setRotation(30);
    // Leaving the parent and coming back must keep the world position and rotation, so the local
    // values are worked out anew both times.
    child->setParent(nullptr);
    child->setParent(parent);
    EXPECT_TRUE(child->position() == Vec3(5, 6, 7));
    EXPECT_FLOAT_EQ(child->rotation(), 30);
    // The parent mirrors one axis, so a local turn counts backwards: 90 - 60 = 30 in the world.
    // Without the mirroring the local angle would be -60.
    EXPECT_FLOAT_EQ(child->localRotation(), 60);
    EXPECT_THROW(parent->setParent(child), Error);
}

TEST_F(EngineTest, WaitsEndAtTheirMoments) {
    takeJournal();
    const Ref<Actor> actor = makeActor();
    actor->start(actor->noteAfter(endOfFrame(), "end "));
    const RoutineHandle second = actor->start(actor->noteAfter(seconds(1), "game "));
    actor->start(actor->noteAfter(realSeconds(1), "real "));
    // Turns the handle into a wait explicitly so that it fits the routine's parameter. The joined
    // routine then goes on in the same frame in which the other one ends.
    actor->start(actor->noteAfter(second.operator co_await(), "joined "));
    actor->start(actor->noteAfter(nextFrame(), "frame "));
    actor->start(actor->noteAfter(fixedStep(), "fixed "));
    bool ready = false;
    actor->start(actor->noteAfter(until([&] { return ready; }), "condition "));
    runFrames(1);
    EXPECT_EQ(takeJournal(), "fixed frame end ");
    ready = true;
    // The condition already holds, so this routine passes it inside start(). The one started
    // earlier is asked again only in the next frame.
    actor->start(actor->noteAfter(until([&] { return ready; }), "at once "));
    EXPECT_EQ(takeJournal(), "at once ");
    runFrames(1);
    EXPECT_EQ(takeJournal(), "condition ");

    Time::setTimeScale(0);
    // With the scale at zero only real time passes, so "real " comes out while the wait in game
    // time stands still.
    runFor(2s);
    EXPECT_EQ(takeJournal(), "real ");
    Time::setTimeScale(1);
    // Two frames have counted in game time so far. These bring it to 59, and the sixtieth
    // completes the second.
    runFrames(57);
    EXPECT_EQ(takeJournal(), "");
    runFrames(1);
    EXPECT_EQ(takeJournal(), "game joined ");
}

// Only routines that wait for the physics step or the frame's end are looked for at those moments; those that stop
// before it, from outside or by themselves, must not keep the others asleep.
TEST_F(EngineTest, WaitsForTheStepAndTheFrameEndOutliveStoppedNeighbours) {
    takeJournal();
    const Ref<Actor> actor = makeActor();
    const Ref<Actor> other = makeActor();
    // Leaves two kinds of ended waiters for both moments: one stopped from outside and one that
    // stopped itself before it reached the wait.
    for (Wait (*moment)() : {endOfFrame, fixedStep}) {
        other->start(other->noteAfter(moment(), "stopped "));
        actor->start(actor->stopSelfThenWait(moment), "self");
    }
    actor->start(actor->noteEach(endOfFrame, 2, "end "));
    actor->start(actor->noteEach(fixedStep, 2, "fixed "));
    other->stopAllRoutines();
    // The notes are used up after two frames. The third shows that nothing further wakes.
    runFrames(3);
    EXPECT_EQ(takeJournal(), "fixed end fixed end ");
    actor->start(actor->noteAfter(endOfFrame(), "late end "));
    actor->start(actor->noteAfter(fixedStep(), "late fixed "));
    runFrames(1);
    EXPECT_EQ(takeJournal(), "late fixed late end ");

    // One that begins to wait for the frame's end later than another still goes first if it was started first.
    actor->start(actor->noteAtTheEndOfTheNextFrame("first "));
    actor->start(actor->noteAfter(endOfFrame(), "second "));
    runFrames(1);
    EXPECT_EQ(takeJournal(), "first second ");
}

TEST_F(EngineTest, RoutinesResumeInTheOrderTheyWereStarted) {
    takeJournal();
    const Ref<Actor> one = makeActor();
    const Ref<Actor> two = makeActor();
    for (const char* text : {"a", "b", "c", "d"}) {
        // Character codes alternate between odd and even, so "a" and "c" belong to one owner, "b"
        // and "d" to the other. Resuming owner by owner would give "acbd".
        const Ref<Actor> owner = text[0] % 2 == 0 ? two : one;
        owner->start(owner->noteAfter(nextFrame(), text));
    }
    runFrames(1);
    EXPECT_EQ(takeJournal(), "abcd");
}

// Routines that wait for the level to load ask the scheduler to test the condition instead of waking to test it
// themselves; they must go on in the same frame and turn as before.
TEST_F(EngineTest, AConditionGoesOnInTheSameTurnAsARoutineThatTestsItEachFrame) {
    takeJournal();
    const Ref<Actor> actor = makeActor();
    bool loaded = false;
    actor->start(actor->pollFor(&loaded, "a"));
    actor->start(actor->noteAfter(until([&] { return loaded; }), "b"));
    // Placed in the middle on purpose: the same pair of waiting styles is started before it and
    // after it, so both sides of the turn are compared.
    actor->start(actor->raiseAfter(1, &loaded));
    actor->start(actor->pollFor(&loaded, "c"));
    actor->start(actor->noteAfter(until([&] { return loaded; }), "d"));
    EXPECT_EQ(takeJournal(), "");
    // Those started after the routine that raises the flag see it in its frame, those before in the next.
    runFrames(1);
    EXPECT_EQ(takeJournal(), "cd");
    runFrames(1);
    EXPECT_EQ(takeJournal(), "ab");
}

// A condition may stop routines while it is asked, its own among them. The ended ones leave at the frame's end, and
// those between them go on in their order.
TEST_F(EngineTest, RoutinesStoppedByAConditionLeaveTheOthersInOrder) {
    takeJournal();
    const Ref<Actor> actor = makeActor();
    bool stopNow = false;
    std::vector<RoutineHandle> handles;
    // Declared ahead of its assignment because the condition captures it by reference and stops it
    // later.
    RoutineHandle stopper;
    stopper = actor->start(actor->noteAfter(until([&] {
                                                // The condition is first asked during start(), when
                                                // the list of handles is still empty, so the indices
                                                // may be used only after the flag is raised.
                                                if (stopNow) {
                                                    handles[1].stop();
                                                    handles[4].stop();
                                                    stopper.stop();
                                                }
                                                // Reports success although its own routine has just
                                                // been stopped, and the text must stay unwritten all
                                                // the same. Handles 1 and 4 are "b" and "e", which
                                                // leaves "acdf".
                                                return stopNow;
                                            }),
                                            "never"));
    for (const char* text : {"a", "b", "c", "d", "e", "f"}) {
        handles.push_back(actor->start(actor->noteEach(nextFrame, 3, text)));
    }
    runFrames(1);
    EXPECT_EQ(takeJournal(), "abcdef");
    stopNow = true;
    runFrames(1);
    EXPECT_EQ(takeJournal(), "acdf");
    EXPECT_FALSE(stopper.running());
    EXPECT_FALSE(handles[1].running());
    EXPECT_TRUE(handles[2].running());
    // The first of these frames writes the third and last note of the survivors. The second adds
    // nothing.
    runFrames(2);
    EXPECT_EQ(takeJournal(), "acdf");
    for (const RoutineHandle& handle : handles) {
        EXPECT_FALSE(handle.running());
    }
}

TEST_F(EngineTest, TheTimeScaleAndTheFixedStepChangeWhilePlaying) {
    const Ref<Stepper> stepper = Node::create("stepper")->add<Stepper>();
    runFor(1s);
    EXPECT_EQ(stepper->steps, 60);
    Time::setTimeScale(0.5F);
    runFor(1s);
    // Half speed adds 30 steps of a sixtieth in one real second. With steps of 0.01 the same half
    // second of game time then holds 50, for a total of 140.
    EXPECT_EQ(stepper->steps, 90);
    Time::setFixedDeltaTime(0.01F);
    runFor(1s);
    EXPECT_EQ(stepper->steps, 140);
}

TEST_F(EngineTest, AWaitOfOneSixtiethTakesOneFrameEvenWhenFramesJitter) {
    const Ref<Actor> actor = makeActor();
    actor->start(actor->tickEvery(1.0F / 60));
    for (int frame = 0; frame < 600; ++frame) {
        // The short frames last less than a sixtieth and two frames together only 0.0333 seconds,
        // so a strict comparison of times would now and then skip a frame.
        runFrame(frame % 2 == 0 ? 0.0160F : 0.0173F);
    }
    // One tick from the start and one for each of the 600 frames.
    EXPECT_EQ(actor->ticks, 601);
}

TEST_F(EngineTest, RoutinesStopInEveryWay) {
    const std::vector<std::function<void(Ref<Actor>, RoutineHandle)>> ways = {
        [](Ref<Actor> actor, RoutineHandle handle) { actor->stopRoutine(handle); },
        [](Ref<Actor> actor, RoutineHandle) { actor->stopRoutine("tick"); },
        [](Ref<Actor> actor, RoutineHandle) { actor->stopAllRoutines(); },
        [](Ref<Actor> actor, RoutineHandle) { actor->node()->setActive(false); },
        [](Ref<Actor> actor, RoutineHandle) { pool::giveBack(actor->node()); },
        [](Ref<Actor> actor, RoutineHandle) { destroyNow(actor); },
    };
    for (const auto& stop : ways) {
        const Ref<Actor> actor = pool::take(kActor)->get<Actor>();
        // An instance that was given back can be handed out again in a later round, so the count
        // is set afresh.
        actor->ticks = 0;
        // An interval of zero still resumes only once per frame: one tick at the start and two
        // from the frames give the 3 expected below. The label is what the second way stops it by.
        const RoutineHandle handle = actor->start(actor->tickEvery(0), "tick");
        runFrames(2);
        stop(actor, handle);
        runFrames(2);
        EXPECT_EQ(actor->ticks, 3);
        EXPECT_FALSE(handle.running());
    }
}

TEST_F(EngineTest, ARoutineMayDestroyItsOwnerAndAnErrorEndsOnlyItsRoutine) {
    takeJournal();
    const Ref<Actor> doomed = makeActor();
    doomed->start(doomed->destroyOwner());
    // The first frame destroys the owner. The others give the routine a chance to resume wrongly
    // and write " too late".
    runFrames(3);
    EXPECT_EQ(takeJournal(), "after TestActor(Clone)");

    std::vector<std::string> errors;
    const int listener = addLogListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    const Ref<Actor> actor = makeActor();
    actor->start(actor->outliveABreakdown());
    runFrames(1);
    // The listener holds a reference to the local list, so it is taken off before that list goes
    // away and before the line logged further down.
    removeLogListener(listener);
    EXPECT_EQ(takeJournal(), "on");
    // Fatal on failure, because the next check reads the first element.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("broken"), std::string::npos) << errors[0];
    expectGuards(1);

    // A line at error level is not a tripped guard.
    logError("a routine event that the rules log at error level");
    expectGuards(0);
}

TEST_F(EngineTest, DelayedCallsRepeatUntilCancelled) {
    const Ref<Actor> actor = makeActor();
    // First at 0.5 seconds, then at 0.75 and 1.0. The cancellation at 1.1 comes before the call
    // due at 1.25, so three remain.
    actor->callRepeating("tick", 0.5F, 0.25F, [actor] { ++actor->ticks; });
    actor->callLater("stop", 1.1F, [actor] { actor->cancelCall("tick"); });
    runFor(3s);
    EXPECT_EQ(actor->ticks, 3);
    EXPECT_FALSE(actor->isCallPending("stop"));
}

TEST_F(EngineTest, ASceneReloadDropsRoutinesAndKeepsMarkedObjects) {
    registerScene("Test", [] { Node::create("stage")->add<Actor>(); });
    loadSceneNow("Test");
    const Ref<Actor> old = findNode("stage")->get<Actor>();
    const Ref<Actor> kept = makeActor();
    kept->node()->keepAcrossScenes();
    old->start(old->tickEvery(0));
    kept->start(kept->tickEvery(0));

    loadScene("Test");
    runFrames(3);
    EXPECT_FALSE(old);
    // One tick at the start and one in the first frame, before the reload took the object away.
    // The kept actor ticks through all three frames and reaches 4.
    EXPECT_EQ(old->ticks, 2);
    EXPECT_EQ(kept->ticks, 4);
    // The kept actor and the one on the newly built stage.
    EXPECT_EQ(findAllOfType<Actor>().size(), 2);
    resetEngine();
    EXPECT_EQ(objectCount(), 0);
}

/// Counts the copies of itself that were freed, not only destroyed.
struct Ballast : Component {
    // Counted in the destructor, not in a destroy hook, so it tells when memory is really given
    // up. It is shared by all copies and outlasts a test, which is why the test sets it to zero
    // first.
    static inline int freed = 0;
    ~Ballast() override { ++freed; }
};

TEST_F(EngineTest, TheSceneBeforeAnInBetweenSceneIsFreedBeforeTheNextOneIsBuilt) {
    // Stays at -1 until the last scene is built, which tells "not built yet" apart from "built
    // with nothing freed".
    int freedWhenBuilt = -1;
    registerScene("Floor", [] { Node::create("floor")->add<Ballast>(); });
    // Does nothing but ask for the next scene, so that request is made while a load is already
    // under way and is carried out a frame later.
    registerScene("Between", [] { loadScene("Menus"); });
    registerScene("Menus", [&] {
        freedWhenBuilt = Ballast::freed;
        Node::create("menus");
    });
    Ballast::freed = 0;
    const Ref<Actor> kept = makeActor();
    kept->node()->keepAcrossScenes();
    loadSceneNow("Floor");
    const Ref<Ballast> floor = findNode("floor")->get<Ballast>();

    // For the frame in between the floor is destroyed but still readable, as any destroyed object is.
    loadScene("Between");
    runFrames(1);
    EXPECT_FALSE(floor);
    EXPECT_EQ(floor->freed, 0);
    EXPECT_EQ(freedWhenBuilt, -1);

    // Then it is freed before the menus are built, and what is kept across scenes stays.
    runFrames(1);
    EXPECT_EQ(freedWhenBuilt, 1);
    EXPECT_TRUE(findNode("menus"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->ticks, 0);
}

TEST_F(EngineTest, ThePoolHandsAnInstanceOutOnlyOnce) {
    const Ref<Node> first = pool::take(kActor);
    pool::giveBack(first);
    // The second return must not enter the instance twice, or the two takes below would both
    // receive it.
    pool::giveBack(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pool::take(kActor, {.position = Vec3(2, 3)}) == first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(first->position() == Vec3(2, 3));
    EXPECT_FALSE(pool::take(kActor) == first);
}

TEST_F(EngineTest, ThePoolFillsAheadTakesBackAtTheFrameEndAndDestroysStrangers) {
    pool::prepare(kActor, 2);
    EXPECT_EQ(pool::waitingCount(kActor), 2);
    const Ref<Node> taken = pool::take(kActor);
    EXPECT_EQ(pool::waitingCount(kActor), 1);
    EXPECT_TRUE(pool::isTaken(taken));

    // Only marks the instance: it stays active until the frame has run, and then counts as waiting
    // again.
    pool::giveBackAtFrameEnd(taken);
    EXPECT_TRUE(taken->activeSelf());
    runFrames(1);
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(pool::waitingCount(kActor), 2);

    // Built without the pool, so giving it back destroys it in the coming frame and leaves the
    // waiting count at 2.
    const Ref<Node> stranger = instantiate(kActor);
    pool::giveBack(stranger);
    runFrames(1);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(pool::waitingCount(kActor), 2);
}

// The list that holds a node's components keeps its first two inside itself and the rest in a block of its own.
TEST(ShortListTest, KeepsItsOrderInsideItselfAndOutside) {
    engine::ShortList<int, 2> list;
    std::vector<int> expected;
    // Compared after every push, since the third one is where the items have to move from inside
    // the list to the outer block.
    for (int value = 0; value < 9; ++value) {
        list.push_back(value);
        expected.push_back(value);
        EXPECT_TRUE(std::ranges::equal(list, expected)) << value;
    }
    list.erase(list.begin() + 3);
    expected.erase(expected.begin() + 3);
    list.insert(list.begin(), 7);
    expected.insert(expected.begin(), 7);
    EXPECT_TRUE(std::ranges::equal(list, expected));
    // One 7 came from the pushes and one was inserted at the front, so two go, from both ends of
    // the order.
    EXPECT_EQ(list.removeAll(7), 2U);
    std::erase(expected, 7);
    EXPECT_TRUE(std::ranges::equal(list, expected));
    EXPECT_TRUE(
        std::ranges::equal(std::vector(list.rbegin(), list.rend()), std::vector(expected.rbegin(), expected.rend())));

    // An insert that outgrows the room inside, and removals down to nothing.
    engine::ShortList<int, 2> pair;
    pair.push_back(1);
    pair.push_back(2);
    // The list is full at two, so this insert has to grow the storage and still honour a position
    // that pointed into the old one.
    pair.insert(pair.begin() + 1, 5);
    EXPECT_TRUE(std::ranges::equal(pair, std::vector{1, 5, 2}));
    EXPECT_EQ(pair.removeAll(9), 0U);
    pair.erase(pair.begin());
    pair.erase(pair.end() - 1);
    EXPECT_TRUE(std::ranges::equal(pair, std::vector{5}));
    pair.clear();
    EXPECT_TRUE(pair.empty());
}

// A move hands the items over, from inside or from a block outside, and leaves the source empty and usable.
TEST(ShortListTest, AMoveHandsTheItemsOverAndLeavesTheSourceEmpty) {
    // 1 and 2 fit inside the list, 3 and 9 need the outer block, so both ways of handing over are
    // taken.
    for (const int count : {1, 2, 3, 9}) {
        engine::ShortList<int, 2> source;
        std::vector<int> expected;
        for (int value = 0; value < count; ++value) {
            source.push_back(value);
            expected.push_back(value);
        }
        engine::ShortList<int, 2> moved(std::move(source));
        EXPECT_TRUE(std::ranges::equal(moved, expected)) << count;
        EXPECT_TRUE(source.empty()) << count;

        engine::ShortList<int, 2> target;
        // Gives the target five items of its own, in an outer block, which the assignment has to
        // replace entirely. Apart from the 0 they are negative, so leftovers would stand out.
        for (int value = 0; value < 5; ++value) {
            target.push_back(-value);
        }
        target = std::move(moved);
        EXPECT_TRUE(std::ranges::equal(target, expected)) << count;
        EXPECT_EQ(target.back(), count - 1);
        // Three pushes take the emptied source past its inner room again, which would go wrong if
        // it still held on to the block it gave away.
        source.push_back(4);
        source.push_back(5);
        source.push_back(6);
        EXPECT_TRUE(std::ranges::equal(source, std::vector{4, 5, 6})) << count;
    }
}

}  // namespace
}  // namespace gorvanth
