// The marker groups of missions: what the marker over a target shows, its caption, its place on the map, being
// discovered, and the teleport to it.
#include <tuple>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_resources.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/quests/quest_text.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "level/load_level.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Shared base of the marker tests. It adds one helper on top of GameTest and keeps no state of its
// own; each test has to start a game before it calls the helper, because the helper works through
// the running game's quests.
class MarkerTest : public GameTest {
protected:
    // SetupQuestType's result is not used here, so the new mission is read back as the last entry
    // of unchangingQuestList. That holds only as long as a new mission is appended at the end;
    // inserted elsewhere, the helper would hand back another test target's mission.
    static Shared<Quest> mission(std::string kind, Ref<PlayfieldObject> target) {
        gc->quests->SetupQuestType(std::move(kind), {}, target, {}, {}, false);
        return gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    }
};

TEST_F(MarkerTest, ATargetsArrowAndMapPictureFollowItsMissionsSlot) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Row {
        const char* arrow;
        int mapPicture;
    };
    // Indexed by slot number, which the loop below confirms equals the order in which the missions
    // are made. The map pictures do not follow that order: slots 0 to 3 use entries 6, 8, 9 and 7
    // of minimapImages.
    const Row rows[] = {{"Arrow", 6}, {"ArrowBlue", 8}, {"ArrowMagenta", 9}, {"ArrowYellow", 7}};
    List<Ref<QuestMarker>> markers;
    for (int i = 0; i < 4; ++i) {
        // For i from 0 to 3 the x offset is -3, -1, 1 and 3, so the four targets stand in a row,
        // two apart.
        const Ref<Agent> target = spawnAgent("Thief", at(static_cast<float>(2 * i - 3), 3));
        const Shared<Quest> quest = mission("Kill", target);
        EXPECT_EQ(quest->questSlotNum, i);
        markers.add(target->questObjectMarker);
    }
    runFor(0.5s);
    // Colours for slots 1 to 3 only, hence the index i - 1 below: slot 1 is cyan and slot 3 the
    // yellow given in bytes. The caption colour of slot 0 is not checked.
    const Color captionColors[] = {Color::cyan(), Color::magenta(), Color::bytes(255, 235, 4)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QuestMarker& marker = *markers[i];
        // Asserted before the sprite and the small image are followed, since those belong to a
        // marker that has finished starting.
        ASSERT_TRUE(marker.reallyStarted);
        EXPECT_EQ(marker.mySprite->spriteName(), rows[i].arrow);
        EXPECT_EQ(marker.smallImage->sprite, gc->gameResources->minimapImages()[rows[i].mapPicture]);
        EXPECT_TRUE(marker.quest->discovered) << "the player stands within sight";
        // vis is the colour of a marker whose mission is discovered; the teleport test near the
        // end expects transparentMore while it is not.
        EXPECT_EQ(marker.mySprite->color, marker.vis);
        EXPECT_EQ(marker.questMarkerText->currentText(), "KillMarker");
        EXPECT_EQ(marker.questMarkerText->canvasGroup->alpha, 1);
        if (i > 0) {
            EXPECT_EQ(marker.questMarkerText->TextColor(), captionColors[i - 1]);
        }
    }
    EXPECT_LT(markers[0]->questMarkerText->node()->worldScale().x, 0.05F) << "a caption keeps its canvas's scale";
    // At scale 1 the marker floats 0.75 above the agent's sprite.
    const Ref<Agent> target = markers[0]->myObject.as<Agent>();
    EXPECT_NEAR(markers[0]->node()->position().y - target->agentSpriteTransform->position().y, 0.75F, 1e-4F);
    target->statusEffects->AddStatusEffect("Giant");
    runFor(0.5s);
    // The expected height works out as 0.75 + 1.875 - 0.625 = 2.0, against 0.75 before the status
    // effect. It is measured from the agent's sprite, so the agent may move without upsetting the
    // check.
    EXPECT_NEAR(markers[0]->node()->position().y - target->agentSpriteTransform->position().y,
                0.75F + 3 / 1.6F - 0.625F, 1e-4F)
        << "a giant's marker floats higher";
    (void)player;
}

/// Where a picture comes in the order of drawing: later is in front.
auto drawOrder(const engine::Drawable& drawable) {
    // Tuples compare member by member: the layer decides first, then the order within the layer,
    // and depth only when both are equal. z is negated because a smaller z is nearer the viewer;
    // at equal layer and order, z = -1 gives 1 and beats z = 0.
    return std::tuple(drawable.sortingLayer, drawable.sortingOrder, -drawable.node()->position().z);
}

TEST_F(MarkerTest, ATargetsSpeechBubbleStandsInFrontOfItsMarker) {
    startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(2, 2));
    mission("Kill", target);
    target->Say("Keep your distance.");
    runFor(1s);
    const Ref<QuestMarker> marker = target->questObjectMarker;
    ASSERT_TRUE(marker && marker->reallyStarted);
    ASSERT_TRUE(target->hasTalkText && target->talkText);
    // Strictly greater on purpose: two equal places would leave it open which of the two is drawn
    // on top.
    EXPECT_GT(drawOrder(*target->talkText->canvas), drawOrder(*marker->mySprite))
        << "the marker bobs into the bubble's text and must not cover it";
}

TEST_F(MarkerTest, ACaptionSaysWhatToDoWithItsTargetAndAFinishedTargetLosesItsMarker) {
    startInArena("Soldier");
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    const Ref<ObjectReal> generator = spawnObject("Generator", at(-3));
    const Shared<Quest> retrieve = mission("DestroyAndRetrieve", chest);
    const Shared<Quest> destroyIt = mission("Destroy", generator);
    runFor(0.3s);
    EXPECT_EQ(chest->questObjectMarker->questMarkerText->currentText(), "DestroyAndRetrieveMarker");
    // These references are taken while the generator still stands. Once their object is destroyed
    // they test false, and that is how the checks after the destruction tell that the markers are
    // gone.
    const Ref<QuestMarker> generatorMarker = generator->questObjectMarker;
    EXPECT_EQ(generatorMarker->questMarkerText->currentText(), "DestroyMarker");
    const Ref<QuestMarkerSmall> mapMarker = generatorMarker->questMarkerSmall;
    EXPECT_TRUE(gc->questMarkerList.contains(generatorMarker));
    EXPECT_TRUE(gc->questMarkerSmallList.contains(mapMarker));

    // Destroying the target is what completes a Destroy mission. The chest's mission runs
    // alongside it and must still be Accepted at the end, which shows that finishing one mission
    // leaves the other alone.
    generator->DestroyMe(Ref<PlayfieldObject>());
    runFor(0.3s);
    EXPECT_EQ(destroyIt->questStatus, "Done");
    EXPECT_FALSE(generatorMarker) << "the marker goes with its mission";
    EXPECT_FALSE(mapMarker) << "and its map markers with it";
    // The game-wide lists are checked as well as the markers themselves, because code that walks
    // them would otherwise come upon entries whose object no longer exists.
    EXPECT_FALSE(gc->questMarkerList.contains(generatorMarker));
    EXPECT_FALSE(gc->questMarkerSmallList.contains(mapMarker));
    EXPECT_EQ(retrieve->questStatus, "Accepted");
}

TEST_F(MarkerTest, AMapMarkerStandsAtTheScaledWorldPlaceAndLeavesTheMapWhileHidden) {
    const Ref<Agent> player = startInArena("Soldier");
    // The minimap is switched on by hand so that its markers are updated during the run that
    // follows.
    gc->minimap->node()->setActive(true);
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    mission("Kill", target);
    runFor(0.3s);
    const Ref<QuestMarker> marker = target->questObjectMarker;
    const Ref<RectNode> corner = marker->questMarkerSmall->get<RectNode>();
    const Vec3 place = marker->node()->position();
    // A tile is 0.64 world units and takes 1.5 units on this map. A marker at world x 6.4 is 10
    // tiles out and so stands at 15.
    EXPECT_NEAR(corner->anchoredPosition().x, place.x / 0.64F * 1.5F, 1e-3F);
    EXPECT_NEAR(corner->anchoredPosition().y, place.y / 0.64F * 1.5F, 1e-3F);
    EXPECT_EQ(marker->questMarkerSmall->markerName(), target->agentRealName);
    EXPECT_EQ(marker->questMarkerSmall2->node()->localScale().x, 1.5F);

    marker->colorInvis = true;
    // The update is called directly, so the flag set just above takes effect without running a
    // frame of the rest of the game in between.
    marker->questMarkerSmall->onUpdate();
    // A hidden marker is parked at one fixed, far-off position, so the comparison can be exact,
    // unlike the scaled positions above.
    EXPECT_EQ(corner->anchoredPosition(), Vec2(9000, 9000));
    (void)player;
}

TEST_F(MarkerTest, OnTheOpenBigMapATargetIsJoinedToItsSlotByALineOfTheSlotsColour) {
    startInArena("Soldier");
    List<Shared<Quest>> quests;
    for (int i = 0; i < 4; ++i) {
        quests.add(mission("Kill", spawnAgent("Thief", at(static_cast<float>(2 * i - 3), 3))));
    }
    // The sheet stands open.
    const Ref<QuestSheet> sheet = gc->mainGUI->questSheetScript;
    // Here the sheet is opened piece by piece instead of through the key or the toggle: it is made
    // active and given a canvas and a canvas group, and the big map is switched on. The slots get
    // a background image too, before any frame runs.
    sheet->node()->setActive(true);
    sheet->canvas = sheet->node()->add<Canvas>();
    sheet->canvasGroup = sheet->node()->add<CanvasGroup>();
    gc->minimapBig->node()->setActive(true);
    for (const Ref<QuestSlot> slot : sheet->questSlot) {
        slot->questBackground = slot->node()->add<Image>();
    }
    runFrames(5);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Ref<QuestMarkerSmall> marker = quests[i]->questTarget1->questObjectMarker->questMarkerSmall2;
        // Asserted first because the line object looked at next has meaning only while a line
        // exists. Each slot also keeps the lines that lead to it, so both ends of the link are
        // checked.
        ASSERT_TRUE(marker->lineExists);
        EXPECT_TRUE(marker->showingLine);
        EXPECT_TRUE(quests[i]->questSlot->questLineObjects.contains(marker->myLineObject));
    }
    // The mission in slot 3 has the yellow arrow, so its line must be yellow as well; slot 0,
    // checked further down, has the red one.
    const Ref<QuestMarkerSmall> yellow = quests[3]->questTarget1->questObjectMarker->questMarkerSmall2;
    EXPECT_EQ(yellow->myLineObjectImage->color, yellow->yellowTransparent);
    const Ref<QuestSlot> slot = quests[3]->questSlot;
    // The colour indicator sits 205 units to the left of its slot, in local coordinates. With a
    // slot at x = 100 it would be at -105.
    EXPECT_FLOAT_EQ(slot->questColorIndicatorTr->localPosition().x, slot->node()->localPosition().x - 205);
    const Ref<QuestMarkerSmall> red = quests[0]->questTarget1->questObjectMarker->questMarkerSmall2;
    EXPECT_EQ(red->myLineObjectImage->color, red->redTransparent);

    // The sheet stays active and is only half faded; that alone must remove the lines, and within
    // a single frame.
    sheet->canvasGroup->alpha = 0.5F;
    runFrames(1);
    EXPECT_FALSE(red->lineExists) << "a fading sheet takes the lines away";
}

TEST_F(MarkerTest, TheQuestSheetOpensOnTheBigMapWithTheTargetWhereThePlayerSeesItAndItsLineToTheSlot) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(5, 3));
    const Shared<Quest> quest = mission("Kill", target);
    // The key is held for two frames before it is let go, so the press and the release fall in
    // different frames. The second that follows gives the sheet time to open.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Tab, .down = true});
    runFrames(2);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Tab, .down = false});
    runFor(1s);
    const Ref<QuestSheet> sheet = gc->mainGUI->questSheetScript;
    ASSERT_TRUE(gc->mainGUI->openedQuestSheet);
    const Ref<Node> map = gc->minimapBig->node();
    ASSERT_TRUE(map->parent() && map->parent()->parent() == sheet->node()) << "the map hangs on the open sheet";
    EXPECT_TRUE(Canvas::shows(map));

    // The player's marker and the target's keep the world's offset between them, at 5 map units a tile.
    const Ref<QuestMarkerSmall> onMap = target->questObjectMarker->questMarkerSmall2;
    const Ref<RectNode> playerMark = gc->minimapBig->playerMarkerImages[0]->rectNode();
    // Gaps between two markers are compared rather than positions, so wherever the map happens to
    // be scrolled cancels out.
    const Vec2 worldGap = target->questObjectMarker->node()->position().xy() - player->node()->position().xy();
    const Vec2 mapGap = onMap->tr->position().xy() - playerMark->node()->position().xy();
    const float screenPerMapUnit = map->worldScale().x;
    // A gap of 3.2 world units is 5 tiles, hence 25 map units, which the map's world scale turns
    // into a distance on the screen. The tolerance of 1 is in screen units.
    EXPECT_NEAR(mapGap.x, worldGap.x / 0.64F * 5 * screenPerMapUnit, 1.0F);
    EXPECT_NEAR(mapGap.y, worldGap.y / 0.64F * 5 * screenPerMapUnit, 1.0F);
    // Both lie inside the part of the sheet that shows the map.
    const Ref<RectNode> area = map->parent()->get<RectNode>();
    for (const Vec2 point : {onMap->tr->position().xy(), playerMark->node()->position().xy()}) {
        EXPECT_TRUE(area->screenRect().contains(point)) << point.x << ", " << point.y;
    }

    // The line runs from the slot's colour to the marker, whatever the map's scale.
    ASSERT_TRUE(onMap->showingLine);
    const Vec2 from = quest->questSlot->questColorIndicatorTr->position().xy();
    const Vec2 to = onMap->tr->position().xy();
    const Ref<Node> line = onMap->myLineObject;
    // The line is placed by its middle. From (0, 0) to (30, 40) it would stand at (15, 20) and be
    // 50 long.
    EXPECT_NEAR(distance(line->position().xy(), (from + to) / 2), 0, 0.5F);
    const float lineOnScreen = onMap->myLineObjectRectTr->sizeDelta().x * line->parent()->worldScale().x;
    // sizeDelta is in the parent's units, so it is scaled by the parent before being compared with
    // a distance on the screen. The length may be off by 4 of those units, scaled likewise, plus
    // half a unit of rounding.
    EXPECT_NEAR(lineOnScreen, distance(from, to), 4 * line->parent()->worldScale().x + 0.5F);
}

TEST_F(MarkerTest, TheHomeBasesCaptionsStandClearAboveTheirArrows) {
    startGame({.floor = 0});
    runFor(1s);
    int captions = 0;
    for (const Ref<QuestMarker> marker : gc->questMarkerList) {
        // The list holds other markers too, and a home base marker may have no caption; neither
        // has anything to measure here.
        if (!marker->isHomeBaseMarker || !marker->questMarkerText) {
            continue;
        }
        ++captions;
        const QuestMarkerText& caption = *marker->questMarkerText;
        EXPECT_FALSE(caption.MarkerText().empty());
        // Starting from infinity makes the first corner the lowest so far. The lowest corner is
        // then held against the top of the arrow's bounds, so touching is allowed but overlapping
        // is not.
        float lowest = kInfinity;
        for (const Vec3 corner : caption.node()->get<RectNode>()->worldCorners()) {
            lowest = std::min(lowest, corner.y);
        }
        EXPECT_GE(lowest, marker->mySprite->worldBounds().max().y) << caption.MarkerText();
    }
    // Without this count the test would pass with no captions at all, since the loop would then
    // check nothing. At least four are required.
    EXPECT_GT(captions, 3) << "the home base labels its spots";
}

// The courier's words are fixed in Chinese: a Chinese game shows them so, any other game the table's words.
TEST_F(MarkerTest, TheCouriersEventWordsAreTheirChineseOnlyInAChineseGame) {
    // The phone is played both ways, so the two phone rows show that the language flag decides the
    // words and not the edition.
    const struct {
        Edition edition;
        bool chinese;
    } games[] = {{Edition::Desktop, false}, {Edition::Phone, false}, {Edition::Phone, true}};
    for (const auto& game : games) {
        SCOPED_TRACE(fmt::format("phone {} chinese {}", game.edition == Edition::Phone, game.chinese));
        const Ref<Agent> player = startInArena("Soldier", {.edition = game.edition, .chinese = game.chinese});
        for (const auto& [label, english] :
             {std::pair{"夏日活动", "Summer Drinks"}, std::pair{"皮肤活动", "New Looks"}}) {
            const Ref<Agent> courier = spawnAgent("Courier", at(3));
            // The Chinese words are passed in every game and serve as the key too: outside a
            // Chinese game "夏日活动" has to come out as "Summer Drinks".
            gc->quests->CreateQuestMarker(courier, {}, "HomeBaseMarker", label);
            runFrames(2);
            // Each label gets a courier of its own, so the marker is looked up by the object it
            // belongs to; another marker in the list could be the previous courier's.
            const Ref<QuestMarker> marker = gc->questMarkerList.find(
                [&](const Ref<QuestMarker>& m) { return m->isHomeBaseMarker && m->myObject == courier; });
            ASSERT_TRUE(marker && marker->questMarkerText);
            EXPECT_EQ(marker->questMarkerText->MarkerText(), game.chinese ? label : english);
        }
        // The drink the courier offers in its bubble.
        List<std::string> buttons{"夏日活动"};
        // The same words as a button lead to a whole sentence instead of the short caption, so the
        // bubble has its own pair of expected texts.
        player->worldSpaceGUI->ShowObjectButtons(spawnAgent("Courier", at(-3))->node(), buttons, {}, {});
        EXPECT_EQ(player->worldSpaceGUI->objectButtonLabels[0]->text,
                  game.chinese ? "你也喜欢在夏日来一杯嘛?" : "Cool off with a summer drink?");
    }
}

TEST_F(MarkerTest, OnlyABigQuestThingThatShowsItsMarkerIsMarkedAndNamedAsABigQuestTarget) {
    startInArena("Soldier");
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(hidden ? -3 : 3));
        // Both flags are set before the marker is made, and no frame runs before the checks. The
        // name, the big quest mark and the caption must therefore be settled during creation.
        chest->isBigQuestObject = true;
        chest->noBigQuestMarker = hidden;
        gc->quests->CreateQuestMarker(chest, {}, "NonQuestObject");
        // A marker made as "NonQuestObject" is kept in this field, apart from questObjectMarker,
        // which the mission tests read.
        const Ref<QuestMarker> marker = chest->nonQuestObjectMarker;
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->node()->name, hidden ? "NonQuestObject (ChestBasic)" : "BigQuestTarget (ChestBasic)");
        EXPECT_EQ(marker->questMarkerSmall2->isBigQuest, !hidden);
        EXPECT_EQ(static_cast<bool>(marker->questMarkerText), !hidden);
    }
}

TEST_F(MarkerTest, InTheOpenWorldAMarkerThatWentLeavesNoDeadOneForTheNextThing) {
    startGame({.seed = "abc", .streamingWorld = true});
    runFor(1s);
    // One round would not be enough: only from the second on can a shopkeeper be given a marker
    // that an earlier round got rid of.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(3));
        runFrames(3);
        const Ref<QuestMarker> marker = shopkeeper->nonQuestObjectMarker;
        ASSERT_TRUE(marker) << "each shopkeeper is on the map";
        EXPECT_TRUE(marker->reallyStarted);
        // Checked besides reallyStarted, because a reused marker could have started long ago and
        // still be switched off.
        EXPECT_TRUE(marker->node()->activeInHierarchy());
        marker->DestroyMe();
        runFrames(3);
    }
}

TEST_F(MarkerTest, InTheOpenWorldACaptionTakenBackFromThePoolKeepsNoWordsOfItsLastMission) {
    startGame({.seed = "abc", .streamingWorld = true});
    runFor(1s);
    const Ref<Agent> first = spawnAgent("Thief", at(3));
    mission("Kill", first);
    runFrames(3);
    // Kept so that the caption handed out later can be recognised as this very object.
    const Ref<QuestMarkerText> caption = first->questObjectMarker->questMarkerText;
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->MarkerText(), gc->nameDB->GetName("KillMarker", "Interface"));
    // A chunk that streams out disables what stands on it, which hands the marker group back to the pools.
    first->questObjectMarker->node()->setActive(false);
    runFrames(2);

    // Roughing someone up has no caption of its own.
    const Ref<Agent> second = spawnAgent("Thief", at(-3));
    mission("RoughUp", second);
    runFrames(3);
    const Ref<QuestMarker> marker = second->questObjectMarker;
    ASSERT_TRUE(marker && marker->reallyStarted);
    // This has to hold for the rest to mean anything: a brand-new caption would be empty anyway
    // and would say nothing about leftover words.
    ASSERT_EQ(marker->questMarkerText, caption) << "the pool hands the same caption out again";
    // Both forms must be cleared. currentText gives the name, such as "KillMarker", while
    // MarkerText gives the words looked up for it.
    EXPECT_EQ(caption->MarkerText(), "");
    EXPECT_EQ(caption->currentText(), "");
}

TEST_F(MarkerTest, TeleportingToAMissionIsRefusedUntilItIsDiscovered) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(12));
    const Shared<Quest> quest = mission("Kill", target);
    // The target is moved away before any time passes, so the player never gets to see it close
    // by. 40 world units are 62.5 tiles.
    place(target, player->tr->position().xy() + Vec2(40, 0));
    runFor(0.5s);
    const Ref<QuestMarkerSmall> bigMapMarker = target->questObjectMarker->questMarkerSmall2;
    EXPECT_FALSE(quest->discovered);
    // A refusal comes back as a name for the text table, not as words to show; the next two tests
    // check how it is put into words.
    EXPECT_EQ(bigMapMarker->TeleportToMarker(player, true), "CantTeleportNoDiscoveries");
    EXPECT_EQ(target->questObjectMarker->mySprite->color, target->questObjectMarker->transparentMore);

    // Now the player is brought to 2 world units from the target, a little over 3 tiles, which is
    // near enough to discover the mission.
    place(player, target->tr->position().xy() + Vec2(2, 0));
    runFor(0.5s);
    EXPECT_TRUE(quest->discovered);
    // Only this one refusal is ruled out. Standing so close, the player may still be turned down
    // for another reason, such as the nearness that the next two tests rely on.
    EXPECT_NE(bigMapMarker->TeleportToMarker(player, true), "CantTeleportNoDiscoveries");
}

TEST_F(MarkerTest, OnThePhoneAFingerOnAMarkerThatCannotBeTeleportedToSaysWhyInWords) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    mission("Kill", target);
    runFor(0.5s);
    const Ref<QuestMarkerSmall> bigMapMarker = target->questObjectMarker->questMarkerSmall2;
    // The reason is asked for before the sheet opens, so the text on the screen can be compared
    // with what the marker itself answers.
    const std::string reason = bigMapMarker->TeleportToMarker(player, true);
    ASSERT_EQ(reason, "CantTeleportTooCloseObject");
    gc->mainGUI->ToggleFromButton("QuestSheet");
    runFor(1s);
    ASSERT_TRUE(gc->mainGUI->openedQuestSheet);
    ASSERT_EQ(gc->mainGUI->questSheetScript->teleportMessage, "Yes");

    // Taken only after the sheet has opened, since the big map is moved onto it and the marker's
    // place on the screen changes with it.
    const Vec2 onMarker = middleOf(bigMapMarker->node());
    // The finger stays down while the text is read; the matching Ended event comes only after the
    // checks.
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = onMarker});
    runFor(0.3s);
    const InvInterface& screen = *gc->mainGUI->invInterface;
    // The two labels are joined because it does not matter which of them carries the name and
    // which the reason. The bar keeps a match from running across the seam.
    const std::string shown = screen.cursorTextString->text + "|" + screen.cursorTextString2->text;
    // The bare name of the reason must not reach the screen; only its words from the table may,
    // along with the marker's name.
    EXPECT_EQ(shown.find(reason), std::string::npos) << shown;
    EXPECT_NE(shown.find(gc->nameDB->GetName(reason, "Interface")), std::string::npos) << shown;
    EXPECT_NE(shown.find(bigMapMarker->markerName()), std::string::npos) << shown;
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = onMarker});
    runFor(0.3s);
}

TEST_F(MarkerTest, OnTheDesktopThePointerOnAMarkerTooCloseToTeleportToSaysWhyOnALineOfItsOwn) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    mission("Kill", target);
    runFor(0.5s);
    const Ref<QuestMarkerSmall> bigMapMarker = target->questObjectMarker->questMarkerSmall2;
    const std::string reason = bigMapMarker->TeleportToMarker(player, true);
    ASSERT_EQ(reason, "CantTeleportTooCloseObject");
    gc->mainGUI->ToggleQuestSheet();
    runFor(1s);
    ASSERT_EQ(gc->mainGUI->questSheetScript->teleportMessage, "Yes");

    // Hovering is enough on the desktop: the pointer is moved there and no button is pressed.
    engine::Input::post(engine::MouseMoveEvent{middleOf(bigMapMarker->node())});
    runFrames(3);
    const InvInterface& screen = *gc->mainGUI->invInterface;
    EXPECT_EQ(screen.cursorTextString->text, bigMapMarker->markerName());
    // The second text has a canvas of its own, so the right words in it would stay unseen if that
    // canvas were off.
    ASSERT_TRUE(screen.cursorTextCanvas2->enabled());
    EXPECT_EQ(screen.cursorTextString2->text, "\n" + gc->nameDB->GetName(reason, "Interface"))
        << "the reason stands under the name, not over it";
    EXPECT_EQ(screen.cursorTextString2->color, Color::red());
}

TEST_F(MarkerTest, ThePhoneListsAMissionLinePerSlotAndStrikesOutAFailedOne) {
    startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<QuestText> list = QuestText::instance;
    ASSERT_TRUE(list) << "the phone's HUD has its list of missions";
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    const Shared<Quest> quest = mission("Kill", target);
    const Ref<QuestSlot> slot = gc->mainGUI->questSheetScript->questSlot[quest->questSlotNum];
    // The list refers to the sheet's own slot objects, under the same numbers, which is what lets
    // a line mirror its slot.
    ASSERT_EQ(list->m_Slots[quest->questSlotNum], slot);
    // The sheet writes what to do into its slots, and the line mirrors it.
    list->RefreshText();
    const std::string kill = gc->nameDB->GetName("Kill", "Interface") + ":";
    EXPECT_EQ(slot->questInstruction1->text, kill);
    // Outside the Chinese edition the line is the instruction followed by whom it is about.
    const Ref<Label> line = list->m_Lines[quest->questSlotNum];
    const std::string named = kill + " " + target->realName();
    // With an empty name the comparison below would pass even if the line left the name out.
    ASSERT_FALSE(target->realName().empty());
    EXPECT_TRUE(line->node()->activeSelf());
    EXPECT_EQ(line->text, named);
    EXPECT_EQ(line->color, list->ColorBase);

    // The status is set directly and no frame runs, so only the refresh can have struck out the
    // line and changed its colour.
    quest->questStatusCode = questStatusType::Failed;
    list->RefreshText();
    EXPECT_EQ(line->text, "<s>" + named + "</s>");
    EXPECT_EQ(line->color, list->ColorDelete);
    // There is just one mission, so the neighbouring slot is empty. The remainder wraps slot 3
    // round to slot 0.
    EXPECT_FALSE(list->m_Lines[(quest->questSlotNum + 1) % 4]->node()->activeSelf()) << "an empty slot shows nothing";

    EXPECT_TRUE(list->m_LineBig->enabled());
    EXPECT_NE(list->m_LineBig->text.find(gc->nameDB->GetName("BigQuest", "Interface")), std::string::npos)
        << "the last line names the character's big quest";
    for (const Ref<Label> each : list->m_Lines) {
        EXPECT_EQ(each->align, list->m_LineBig->align) << "the lines of empty slots line up with the others too";
    }

    // Taking the failure back removes the strike-out, which would otherwise wrap the Chinese line
    // too. That line has a full-width colon and no space after it.
    quest->questStatusCode = questStatusType::NotAccepted;
    gc->chineseVersion = true;
    list->RefreshText();
    EXPECT_EQ(line->text, gc->nameDB->GetName("Kill", "Interface") + "：" + target->realName());
}

TEST_F(MarkerTest, ThePhonesLineJoinsAMissionToWhomItIsAboutWithTheLanguagesColon) {
    startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<QuestText> list = QuestText::instance;
    ASSERT_TRUE(list);
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    // Unlike the instruction for "Kill", the one for "KillAll" carries no colon, as asserted
    // below, so here the line has to supply it.
    const Shared<Quest> quest = mission("KillAll", target);
    const Ref<QuestSlot> slot = gc->mainGUI->questSheetScript->questSlot[quest->questSlotNum];
    const Ref<Label> line = list->m_Lines[quest->questSlotNum];
    // French puts a no-break space before the colon, so the colon cannot be parted from the word
    // it follows at a line break.
    for (const auto& [language, colon] : {std::pair{"english", ": "}, std::pair{"french", "\u00a0: "}}) {
        gc->nameDB->language = language;
        list->RefreshText();
        const std::string instruction = slot->questInstruction1->text;
        ASSERT_FALSE(instruction.ends_with(":")) << language;
        EXPECT_EQ(line->text, instruction + colon + target->realName()) << language;
    }
}

TEST_F(MarkerTest, ThePhonesListForgetsTheLastFloorsMissionsInTheHomeBase) {
    // A regular game rather than the arena, so that the floor brings missions of its own.
    startGame({.character = "Soldier", .edition = Edition::Phone});
    const auto listedMissions = [] {
        int listed = 0;
        for (const Ref<Label> line : QuestText::instance->m_Lines) {
            // Counts lines that are really visible: one that is active itself but sits under an
            // inactive parent counts as zero.
            listed += line->node()->activeInHierarchy() ? 1 : 0;
        }
        return listed;
    };
    // Missions must have been listed first, or the zero at the end would prove nothing.
    ASSERT_TRUE(runUntil([&] { return listedMissions() > 0; }, 20s)) << "the floor's missions are listed";

    // The home base has no missions, and so no banner that would bring news of them.
    gc->loadLevel->RestartGame(0);
    // The old floor stays playable until the restart takes hold, so the test first waits for play
    // to stop and then for the home base to be ready.
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil([] { return levelIsPlayable() && gc->levelType == "HomeBase"; }, 30s));
    runFor(3s);
    EXPECT_EQ(listedMissions(), 0);
    // The home base runs without the HUD's layer, but the big quest's line is still the list's own.
    EXPECT_TRUE(QuestText::instance->m_LineBig->node()->activeSelf());
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
