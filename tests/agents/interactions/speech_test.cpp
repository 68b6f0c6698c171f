// What agents say, in the running game: stock lines, class lines, and lines nobody can follow.
#include <set>

#include "agents/agent.h"
#include "agents/interactions/dialogue_type.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/widgets/talk_text.h"
#include "menus/widgets/increasing_text_pro.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Agents are made to speak by SayDialogue, Say or ForceSay, or by their own behaviour, and the
// tests compare the returned line or the bubble over the speaker. Expected lines are looked up by
// key in the same name table the game uses, so rewording a line does not break a test. Keys join a
// class, or NA for shared lines, to an occasion. A bubble types its text out over time, so tests
// that measure one let the game run first.
constexpr int kOwner = 7;

std::string dialogue(std::string_view key) {
    return gc->nameDB->GetName(key, "Dialogue");
}

// The flag is tested as well as the pointer, because a closed bubble object can outlive its line.
// Without an open bubble the answer is an empty string.
std::string shownText(const Ref<Agent>& agent) {
    return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
}

TEST_F(GameTest, AnOwnerTellsATrespasserToGetOut) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> owner = spawnAgent("Shopkeeper", at(2));
    owner->ownerID = kOwner;
    owner->oma->setModProtectsProperty(2);
    // This covers 9 by 9 tiles, 0.64 apart, so 2.56 units each way from the middle. Every tile
    // gets the owner's number and chunk, which makes the player standing there a trespasser.
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(at(0) + Vec2(0.64F * dx, 0.64F * dy));
            tile->owner = kOwner;
            tile->chunkID = owner->startingChunk();
        }
    }
    // The owner is turned towards the player so that it is looking the right way when the wait
    // begins.
    owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
    int step = 0;
    const bool warned = runUntil(
        [&] {
            // The player turns 7 degrees at each poll: 7, 14 and so on to 357 at step 51, then 4
            // at step 52, so the angle stays below 360.
            player->tr->setRotation(static_cast<float>(++step * 7 % 360));
            return !shownText(owner).empty();
        },
        5s);
    ASSERT_TRUE(warned);
    // The class has no line for this occasion, so the shared NA line is expected.
    EXPECT_EQ(shownText(owner), dialogue("NA_AnnoyedGetOut")) << "a shopkeeper has no warning of its own";
    EXPECT_TRUE(owner->SomeoneSaying("AnnoyedGetOut")) << "the shared warning counts as the owner's own";
    runFor(1s);
    // The bubble could have closed during the extra second, so this is checked before it is
    // followed.
    ASSERT_TRUE(owner->talkText);
    EXPECT_TRUE(owner->talkText->myTextPro->DisplayFully())
        << "the warning types itself out once, and does not start over at every thought";
}

TEST_F(GameTest, EveryLineOfAClassIsSaidOnceBeforeAnyRepeats) {
    startInArena("Soldier");
    ASSERT_TRUE(gc->sessionDataBig->loadedDialogue);
    ASSERT_EQ(gc->sessionDataBig->dialogueTypes.size(), 67);
    const Ref<Agent> soldier = spawnAgent("Soldier", at(3));
    const std::set<std::string> all = {dialogue("Soldier_Interact_1"), dialogue("Soldier_Interact_2"),
                                       dialogue("Soldier_Interact_3"), dialogue("Soldier_Interact_4")};
    // Four calls must give all four lines in some order; a repeat within a round would leave one
    // out of the set. The second round shows that the lines become available again once all are
    // used.
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> said;
        for (int i = 0; i < 4; ++i) {
            said.insert(soldier->SayDialogue("Interact"));
        }
        EXPECT_EQ(said, all) << "round " << round;
    }
    const std::string said = soldier->SayDialogue("Interact");
    EXPECT_EQ(shownText(soldier), said) << "the line is shown over the speaker";
}

TEST_F(GameTest, EachClassHoldsItsNumberedLinesOfEveryKindFromTheDialogueTable) {
    startInArena("Soldier");
    const List<Shared<DialogueType>>& classes = gc->sessionDataBig->dialogueTypes;
    ASSERT_EQ(classes.size(), 67);
    // The first, a middle and the last index are checked, so a change in the order of the classes
    // is noticed and not only a change in their number.
    EXPECT_EQ(classes[0]->className, "Actor");
    EXPECT_EQ(classes[60]->className, "Generic");
    EXPECT_EQ(classes[66]->className, "Demolitionist");
    // A pointer to member lets one loop read all nine lists of a class, each paired with the word
    // used in its keys.
    struct Kind {
        const char* name;
        List<std::string> DialogueType::* lines;
    };
    const Kind kinds[] = {
        {"StartBattle", &DialogueType::dialogueStartBattle},
        {"FleeBattle", &DialogueType::dialogueFleeBattle},
        {"FleeDanger", &DialogueType::dialogueFleeDanger},
        {"Interact", &DialogueType::dialogueInteract},
        {"InteractB", &DialogueType::dialogueInteractB},
        {"InteractC", &DialogueType::dialogueInteractC},
        {"InteractHB", &DialogueType::dialogueInteractHB},
        {"NoiseReact", &DialogueType::dialogueNoiseReact},
        {"Idle", &DialogueType::dialogueIdle},
    };
    int lines = 0;
    for (const Shared<DialogueType>& type : classes) {
        for (const Kind& kind : kinds) {
            // A multiset ignores order but counts copies, so two numbers with the same text must
            // appear twice in the list as well.
            std::multiset<std::string> expected;
            // Numbers 1 to 9 are all tried, even after a gap. A class holding a line from a higher
            // number would fail the comparison, since that text would not be expected.
            for (int n = 1; n <= 9; ++n) {
                const std::string text = dialogue(type->className + "_" + kind.name + "_" + std::to_string(n));
                // This text is what the table gives for a number without a line.
                if (text != "E_NoDialog") {
                    expected.insert(text);
                }
            }
            std::multiset<std::string> held;
            for (const std::string& line : (*type).*(kind.lines)) {
                held.insert(line);
            }
            EXPECT_EQ(held, expected) << type->className << " " << kind.name;
            lines += static_cast<int>(held.size());
        }
    }
    // Two empty sets are equal, so without this total every comparison above would also pass with
    // nothing loaded.
    EXPECT_GT(lines, 200) << "the table fills the catalogue";
}

TEST_F(GameTest, SpeechFallsBackAndRewritesByTheSpeakersState) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(3));
    // Three steps in order: the class's own line, then the shared NA line, and last, when neither
    // exists, the occasion itself with E_ in front.
    EXPECT_EQ(shopkeeper->SayDialogue("Bought"), dialogue("Shopkeeper_Bought"));
    EXPECT_EQ(shopkeeper->SayDialogue("AnnoyedGetOut"), dialogue("NA_AnnoyedGetOut"));
    EXPECT_EQ(shopkeeper->SayDialogue("NoSuchOccasion"), "E_NoSuchOccasion");

    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(-3));
    // Everything said about the gorilla below rests on this trait, so the test stops here if it is
    // absent.
    ASSERT_TRUE(gorilla->statusEffects->hasTrait("CantSpeakEnglish"));
    EXPECT_FALSE(gorilla->CanUnderstandEachOther(player, true, false));
    EXPECT_TRUE(player->CanUnderstandEachOther(gorilla, true, false)) << "only the speaker's tongue counts";
    // With false as the second argument understanding must work both ways, so the gorilla's speech
    // now spoils it from the player's side too.
    EXPECT_FALSE(player->CanUnderstandEachOther(gorilla, false, false));
    EXPECT_EQ(gorilla->SayDialogue("Interact"), dialogue("Gorilla_NonEnglish"));
    // The listener carries the translator, not the gorilla, and that is enough to change what the
    // gorilla says.
    give(player, "Translator");
    EXPECT_TRUE(gorilla->CanUnderstandEachOther(player, true, false));
    EXPECT_NE(gorilla->SayDialogue("Thanks"), dialogue("Gorilla_NonEnglish"));

    // This comes after the shopkeeper's ordinary lines because mind control replaces them. Either
    // of two shared lines may be picked, so both are accepted.
    shopkeeper->oma->setMindControlled(true);
    const std::string controlled = shopkeeper->SayDialogue("StartBattle");
    EXPECT_TRUE(controlled == dialogue("NA_MindControlInteract") || controlled == dialogue("NA_MindControlInteract2"))
        << controlled;

    const Ref<Agent> quiet = spawnAgent("Soldier", at(0, 3));
    quiet->setDead(true);
    // The last saying is put far in the past, so a small elapsed time afterwards can only come
    // from Say stamping it, even for the dead.
    quiet->lastSayingTime = -100;
    quiet->Say("Hello");
    EXPECT_LT(quiet->LastSayingPassed(), 1) << "the time is stamped";
    EXPECT_EQ(shownText(quiet), "") << "but the dead say nothing";
}

TEST_F(GameTest, ASlaveAndABeastSayTheirOwnLinesAndBeastsOfAKindUnderstandEachOther) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> slave = spawnAgent("Slave", at(2));
    const Ref<Agent> owner = spawnAgent("Slavemaster", at(-2));
    // The slave is given exactly one known owner, whatever it was spawned with.
    slave->ClearSlaveOwners();
    slave->slaveOwners.add(owner);
    EXPECT_EQ(slave->SayDialogue("InteractB"), dialogue("NA_SlaveInteraction")) << "the helmet speaks for a slave";

    const Ref<Agent> beast = spawnAgent("WerewolfB", at(0, 2));
    EXPECT_EQ(beast->SayDialogue("TeleportAway"), dialogue("WerewolfB_NonEnglish")) << "nobody follows a beast";
    give(player, "Translator");
    // With a translator the beast is understood, but it answers with its line for not interacting
    // and not with one for the occasion asked about.
    EXPECT_EQ(beast->SayDialogue("TeleportAway"), dialogue("WerewolfB_CantInteract"));

    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(0, -2));
    const Ref<Agent> friendOfIt = spawnAgent("Gorilla", at(1, -2));
    // False is passed as the second argument, so both beasts must follow each other, and no
    // translator takes part in it.
    EXPECT_TRUE(gorilla->CanUnderstandEachOther(friendOfIt, false, false));
    EXPECT_FALSE(gorilla->CanUnderstandEachOther(beast, false, false)) << "beasts of different kinds do not";
}

TEST_F(GameTest, ABubbleFollowsItsSpeakerAndClosesWhenItsTimeIsUp) {
    startInArena("Soldier");
    const Ref<Agent> speaker = spawnAgent("Soldier", at(2));
    speaker->Say("Over here.");
    runFor(1s);
    ASSERT_EQ(shownText(speaker), "Over here.");
    // The bubble is kept separately so that it can still be examined after the speaker has let go
    // of it.
    const Ref<TalkText> bubble = speaker->talkText;
    EXPECT_FLOAT_EQ(bubble->canvasGroup->alpha, 1);
    EXPECT_NEAR(bubble->tr->position().x, speaker->tr->position().x, 0.5F);
    EXPECT_GT(bubble->tr->position().y, speaker->tr->position().y);
    // Together with the second above, this makes four seconds since the line was spoken, by which
    // time the bubble must have closed.
    runFor(3s);
    EXPECT_FALSE(speaker->hasTalkText);
    // Closing a bubble switches it off and does not destroy it, so the kept reference can still be
    // read.
    EXPECT_FALSE(bubble->fakeActive);
    speaker->Say("Again.");
    // The empty line follows at once, with no game time between, so it must close a bubble that
    // has only just been opened.
    speaker->Say("");
    runFor(1s);
    EXPECT_FALSE(speaker->hasTalkText) << "an empty line closes the bubble";
}

/// The screen rectangle of a label's text, from its rectangle's middle as wide and tall as its lines.
Rect textInWorld(Ref<Label> label, Ref<Camera> camera) {
    const Rect box = label->node()->get<RectNode>()->screenRect(camera);
    const float width = label->node()->get<RectNode>()->size().x;
    // The label's size is in its own units and the box is in pixels. A box 200 pixels wide for a
    // width of 100 gives 2, so a text 60 wide covers 120 pixels. The width must not be zero.
    const float pixelsPerUnit = box.width / width;
    // A wrapped text is no wider than its rectangle.
    const float textWidth = label->wraps ? std::min(label->preferredWidth(), width) : label->preferredWidth();
    const Vec2 size = Vec2(textWidth, label->preferredHeight()) * pixelsPerUnit;
    // The text is centred in the box: 120 pixels in a box of 200 starting at 10 begins at 50. A
    // text larger than the box sticks out equally on both sides, which is what lets the caller
    // notice an overflow.
    return {box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y};
}

TEST_F(GameTest, ABubbleIsWideAndTallEnoughForItsLine) {
    startInArena("Soldier");
    const Ref<Agent> speaker = spawnAgent("Soldier", at(2));
    // Both rectangles are projected through this one camera, so their pixels can be compared.
    const Ref<Camera> camera = gc->cameraScript->actualCamera;
    // One speaker says a short, a medium and a long line in turn, so the bubble has to fit each
    // new text and cannot keep the size of the last one.
    for (const std::string line : {"Hm.", "I've seen down. I'm going up.",
                                   "Nobody walks through my part of town without paying the toll, and you look like "
                                   "you have been walking through it all day long without a care in the world."}) {
        speaker->Say(line);
        runFor(1s);
        ASSERT_EQ(shownText(speaker), line);
        const Ref<TalkText> bubble = speaker->talkText;
        const Rect back = bubble->backgroundRect->screenRect(camera);
        const Rect text = textInWorld(bubble->myText, camera);
        // All four edges are compared, and text that just touches the edge of the background still
        // counts as fitting.
        EXPECT_GE(text.x, back.x) << line;
        EXPECT_LE(text.x + text.width, back.x + back.width) << line;
        EXPECT_GE(text.y, back.y) << line;
        EXPECT_LE(text.y + text.height, back.y + back.height) << line;
    }
}

TEST_F(GameTest, OnlyAnotherOwnerOfTheSameGroundCountsAsAlreadySayingAStockLine) {
    startInArena("Soldier");
    const Ref<Agent> speaker = spawnAgent("Shopkeeper", at(2));
    const Ref<Agent> listener = spawnAgent("Shopkeeper", at(-2));
    ASSERT_EQ(speaker->startingChunk(), listener->startingChunk());
    speaker->strike1 = "Hands off the till.";
    // The line is spoken once and no game time passes afterwards, so the answers below change only
    // because the owner numbers do.
    speaker->ForceSay(speaker->strike1);
    EXPECT_FALSE(listener->SomeoneSaying("Strike1")) << "agents that own nothing share only the mayor's warning";
    // Both agents now have number 7 and share a chunk, so the speaker's line counts for the
    // listener, but only under the occasion it belongs to.
    speaker->ownerID = kOwner;
    listener->ownerID = kOwner;
    EXPECT_TRUE(listener->SomeoneSaying("Strike1"));
    EXPECT_FALSE(listener->SomeoneSaying("Strike2"));
    EXPECT_FALSE(listener->SomeoneSaying("Hello"));
    // Number 8 no longer matches the speaker's 7, so the same line in the same chunk stops
    // counting.
    listener->ownerID = kOwner + 1;
    EXPECT_FALSE(listener->SomeoneSaying("Strike1"));
}

}  // namespace
}  // namespace gorvanth
