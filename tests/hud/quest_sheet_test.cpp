// The quest sheet lists the floor's missions in coloured slots, and takes on and hands in a giver's mission.
#include "hud/quests/quest_sheet.h"

#include <array>

#include <gtest/gtest.h>

#include "core/game_resources.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "quests/quest.h"
#include "quests/quest_slot_big.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Looks the key up under "Interface" in the running game's name database, so expected texts follow
// the current language. It reads gc, so a game must have been started first.
std::string N(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

// An empty reference counts as not shown, so a false result covers both a part that is missing and
// one that is switched off.
bool shown(const Ref<Node>& node) {
    return node && node->activeSelf();
}

// Takes a component and asks about the node it sits on. A plain node reference still picks the
// overload above, since C++ prefers a non-template function on an equal match.
template <class T>
bool shown(const Ref<T>& part) {
    return part && part->node()->activeSelf();
}

// The helpers fetch the sheet through gc at each call instead of keeping a reference, so they stay
// right when a test starts several games or changes floors. They dereference without a check and
// need a running game.
class QuestSheetTest : public GameTest {
protected:
    static QuestSheet& sheet() { return *gc->mainGUI->questSheetScript; }
    // The index counts from 0: the floor's missions fill the slots from 0 upwards, and a giver's
    // offer is looked for at 3.
    static QuestSlot& slot(int index) { return *sheet().questSlot[index]; }

    // Closing the sheet clears otherAgent, so the giver has to be set again before each opening.
    static void openFrom(const Ref<Agent>& giver) {
        sheet().otherAgent = giver;
        gc->mainGUI->ShowQuestSheet(giver);
    }

    /// Opens the sheet with its key, as a player does, so that the item boxes are drawn with it.
    void openWithItsKey() {
        // The key is held for two frames and then released, so that it does not stay down for the
        // rest of the test. The extra second passes before the caller captures the screen.
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Tab, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Tab, .down = false});
        runFor(1s);
    }

    /// A person's figure that a slot shows, with the screen rect of the item box it stands in.
    struct Figure {
        // A plain pointer that owns nothing: use the figure before another game is started. The
        // box is a copied rectangle.
        const QuestSlot* slot;
        Rect box;
    };

    /// The figures of people that the floor's missions show, in the order of their slots.
    static List<Figure> shownFigures() {
        List<Figure> figures;
        for (int i = 0; i < gc->quests->mainQuestList.size(); ++i) {
            // The order matters: slotAgent[0] stands in the box of questInstructionItem1 and
            // slotAgent[1] in that of questInstructionItem2, so one index serves both. The
            // rectangle recorded is the box's, not the figure's, because the tests measure the
            // figure against it.
            const std::array boxes{slot(i).questInstructionItem1, slot(i).questInstructionItem2};
            for (int side = 0; side < 2; ++side) {
                if (shown(slot(i).slotAgent[side])) {
                    figures.add({&slot(i), boxes[side]->node()->get<RectNode>()->screenRect()});
                }
            }
        }
        return figures;
    }
};

TEST_F(QuestSheetTest, TheFloorsMissionsFillTheSlotsInOrderWithTheirColoursAndTheRestSayNone) {
    startGame({.character = "Soldier", .seed = "sheet-a"});
    const List<Shared<Quest>>& missions = gc->quests->mainQuestList;
    // This stops the test at once on another count, because colours below has just two entries and
    // a third mission would read past its end.
    ASSERT_EQ(missions.size(), 2);
    gc->mainGUI->ShowQuestSheet({});
    runFrames(2);
    ASSERT_TRUE(gc->mainGUI->openedQuestSheet);

    const char* const colours[] = {"Red", "Blue"};
    for (int i = 0; i < missions.size(); ++i) {
        QuestSlot& entry = slot(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(entry.quest, missions[i]);
        EXPECT_EQ(entry.slotColor, colours[i]);
        EXPECT_TRUE(entry.questColorIndicator->sprite) << "the indicator takes its colour";
        EXPECT_EQ(entry.questTitle->text, "DESCRIPTION:\n");
        // Its trailing line break does not push the title's text up over the panel's edge.
        const Rect titleBox = entry.questTitle->rectNode()->rect();
        // The rectangle of the caret before the first character stands for the first line of text.
        // Both its top and its bottom must lie inside the title's box.
        const Rect titleLine = entry.questTitle->caretRect(0);
        EXPECT_GE(titleLine.y, titleBox.y);
        EXPECT_LE(titleLine.y + titleLine.height, titleBox.y + titleBox.height);
        EXPECT_TRUE(shown(entry.questInstruction1));
        EXPECT_FALSE(entry.questInstruction1->text.empty());
        EXPECT_FALSE(shown(entry.questInstruction3));
        // The expected status depends on the mission: a discovered one reads as accepted, another
        // as undiscovered.
        const std::string expected = N(missions[i]->discovered ? "QuestAccepted" : "QuestUndiscovered");
        EXPECT_EQ(entry.questStatus->text, expected);
        EXPECT_FALSE(shown(entry.questActionButtonGo)) << "an accepted mission has nothing to accept";
        EXPECT_FLOAT_EQ(entry.canvasGroup->alpha, 1);
    }
    // With two missions this starts at index 2. The giver's slot at index 3 is among the empty
    // ones here, since the sheet was opened without a giver.
    for (int i = missions.size(); i < QuestSheet::numQuestSlots; ++i) {
        QuestSlot& empty = slot(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(empty.questTitle->text, N("NoQuests"));
        EXPECT_FALSE(shown(empty.questStatus));
        EXPECT_FALSE(shown(empty.questBackground));
        EXPECT_FALSE(shown(empty.questReward1Go));
        EXPECT_FALSE(shown(empty.questActionButtonGo));
    }
    EXPECT_EQ(sheet().levelNumText->text, gc->floorName);

    gc->mainGUI->HideQuestSheet();
    runFrames(2);
    EXPECT_FALSE(gc->mainGUI->openedQuestSheet);
}

// The heading over a mission's lines is written in the game's language, as the rest of the sheet is.
TEST_F(QuestSheetTest, TheMissionsHeadingFollowsTheLanguageOfTheGame) {
    startGame({.character = "Soldier", .seed = "sheet-a"});
    // English stands last, so a full run of the loop ends with the game back in English.
    const struct {
        const char* language;
        const char* heading;
    } languages[] = {{"koreana", "설명:\n"}, {"german", "BESCHREIBUNG:\n"}, {"english", "DESCRIPTION:\n"}};
    for (const auto& [language, heading] : languages) {
        SCOPED_TRACE(language);
        // A language chosen in the options applies from the next load of the main scene.
        gc->ChangeLanguage(language);
        // Set before the change of floor, so that this change loads the main scene and the new
        // language takes effect.
        gc->mustDoSceneChange = true;
        goToNextFloor();
        ASSERT_FALSE(gc->quests->mainQuestList.empty());
        gc->mainGUI->ShowQuestSheet({});
        runFrames(2);
        ASSERT_TRUE(gc->mainGUI->openedQuestSheet);
        EXPECT_EQ(slot(0).questTitle->text, heading);
        gc->mainGUI->HideQuestSheet();
        runFrames(2);
    }
}

TEST_F(QuestSheetTest, AnObjectsPictureIsAsLargeAsTheItemIconsBesideIt) {
    // This floor's fetch mission takes its item from a chest, whose picture stands beside the item.
    startGame({.character = "Soldier", .seed = "readme", .floor = 5});
    gc->mainGUI->ShowQuestSheet({});
    runFrames(2);
    // Counts the pictures that were really measured. Without the check on it after the loop, a
    // floor with no picture would pass without testing anything.
    int pictures = 0;
    for (int i = 0; i < gc->quests->mainQuestList.size(); ++i) {
        for (const Ref<Image> picture : {slot(i).questImage1, slot(i).questImage2}) {
            // Parts that are hidden, have no sprite or carry the sprite gui[0] are passed over and
            // not counted as pictures.
            if (!shown(picture) || !picture->sprite || picture->sprite == gc->gameResources->gui[0]) {
                continue;
            }
            ++pictures;
            const Vec2 size = picture->node()->get<RectNode>()->size();
            const Vec2 icon = slot(i).questInstructionItem1->node()->get<RectNode>()->size();
            // The longer side decides, so a flat or narrow picture is not failed for its shape.
            // With an icon 40 wide, for instance, the limit is 24, and a picture of 30 by 20
            // passes.
            EXPECT_GE(std::max(size.x, size.y), 0.6F * icon.x) << slot(i).quest->questType;
            EXPECT_LE(std::max(size.x, size.y), 64) << slot(i).quest->questType;
        }
    }
    EXPECT_GT(pictures, 0) << "a mission on this floor shows an object's picture";
}

TEST_F(QuestSheetTest, APersonsFigureStandsInsideItsItemsBox) {
    // On the first floor a prisoner is to be rescued, on the second someone is to be robbed of an item.
    for (const int floor : {4, 8}) {
        startGame({.character = "Soldier", .seed = "readme", .floor = floor});
        openWithItsKey();
        ASSERT_TRUE(gc->mainGUI->openedQuestSheet);
        // One capture is taken after the sheet has opened, and all the pixels below are read from
        // it, so they belong to the same frame.
        const engine::Texture picture = engine::Renderer::capture();
        // The picture's rows run the opposite way to the y of the screen rectangles, so y is
        // flipped. At a height of 720, y 10 reads row 709.
        const auto pixel = [&](float x, float y) {
            return picture.pixel(toInt(x), engine::Screen::height() - 1 - toInt(y));
        };
        const List<Figure> figures = shownFigures();
        for (const Figure& figure : figures) {
            // Just outside the box the panel is one flat colour all round: nothing of the figure reaches it.
            const Rect box = figure.box;
            const std::string what = figure.slot->quest->questType;
            const float gap = 2;
            // The reference colour comes from 6 pixels right of the box at half its height,
            // farther out than the probes, which lie 2 pixels outside. For a box from x 100 to 160
            // it is read at x 166, the side probes at 98 and 162.
            const auto ground = pixel(box.x + box.width + 3 * gap, box.y + box.height / 2);
            for (float along = 0; along <= 1; along += 0.05F) {
                for (const Vec2 at : {Vec2(box.x - gap, box.y + along * box.height),
                                      Vec2(box.x + box.width + gap, box.y + along * box.height),
                                      Vec2(box.x + along * box.width, box.y - gap),
                                      Vec2(box.x + along * box.width, box.y + box.height + gap)}) {
                    EXPECT_EQ(pixel(at.x, at.y), ground) << what << " at " << at.x << ", " << at.y;
                }
            }
        }
        // The pixel loop checks nothing when no figure is found, so each floor must supply at
        // least one.
        EXPECT_GE(figures.size(), 1) << "floor " << floor << " draws the person of its mission";
    }
}

// On a screen of 1600 by 900 a pixel of the figure's art is two or three screen pixels, so a line of one pixel, unlike
// what lies on both sides of it, can only be a seam where two of its parts fail to meet.
TEST_F(QuestSheetTest, APersonsFigureShowsNoSeamBetweenItsPartsWhereItsArtIsEnlargedByAFraction) {
    // Set before the game starts and put back at the end of the test. The checks between are
    // EXPECTs, which do not leave the test on failure, so the restoring line is still reached.
    engine::Screen::setResolution(1600, 900, false);
    startGame({.character = "Soldier", .seed = "readme", .floor = 4});
    openWithItsKey();
    const engine::Texture picture = engine::Renderer::capture();
    const auto at = [&](int x, int y) { return picture.pixel(x, engine::Screen::height() - 1 - y); };
    const List<Figure> figures = shownFigures();
    for (const Figure& figure : figures) {
        const Rect box = figure.box;
        int lines = 0;
        // The margin of 2 keeps the box's own edge out of the count, and the neighbours read one
        // pixel further out still lie inside the box.
        for (int y = toInt(box.y) + 2; y < toInt(box.max().y) - 2; ++y) {
            for (int x = toInt(box.x) + 2; x < toInt(box.max().x) - 2; ++x) {
                const engine::Rgba pixel = at(x, y);
                // A pixel counts when it differs from both vertical neighbours or from both
                // horizontal ones. In a row A B A the B counts; in A A B B none does, as each
                // equals a neighbour, so ordinary edges between colours pass. The bool adds 0 or
                // 1.
                lines += (pixel != at(x, y - 1) && pixel != at(x, y + 1)) ||
                         (pixel != at(x - 1, y) && pixel != at(x + 1, y));
            }
        }
        EXPECT_EQ(lines, 0) << figure.slot->quest->questType;
    }
    EXPECT_GE(figures.size(), 1) << "the floor draws the person of its mission";
    engine::Screen::setResolution(1280, 720, false);
}

TEST_F(QuestSheetTest, TheMayorsMissionShowsThePodiumClearOfThePortraitAndTheSpeechLine) {
    startGame({.character = "Soldier", .seed = "readme", .floor = 16});
    gc->mainGUI->ShowQuestSheet({});
    runFrames(2);
    const QuestSlot* mayor = nullptr;
    for (int i = 0; i < gc->quests->mainQuestList.size(); ++i) {
        // Keeps the slot found so far when this one does not match, so the pointer stays null if
        // no mission matches. The assertion after the loop must therefore come before the pointer
        // is used.
        mayor = slot(i).quest->questType == "MayorQuest" ? &slot(i) : mayor;
    }
    ASSERT_TRUE(mayor) << "the mayor's floor has the mayor's mission";
    // The parts have different component types, so the lambda is generic, and the word template is
    // needed for get on a dependent type.
    const auto rectOf = [](const auto& part) { return part->node()->template get<RectNode>()->screenRect(); };
    const Rect podium = rectOf(mayor->questImage3);
    const Rect portrait = rectOf(mayor->questImage2);
    const Rect speech = rectOf(mayor->questRewards);
    const Rect panel = mayor->node()->get<RectNode>()->screenRect();
    ASSERT_TRUE(shown(mayor->questImage3));
    EXPECT_EQ(mayor->questRewards->lineCount(), 1) << mayor->questRewards->text;
    EXPECT_FALSE(podium.overlaps(portrait));
    EXPECT_FALSE(podium.overlaps(speech));
    EXPECT_FALSE(speech.overlaps(portrait));
    EXPECT_TRUE(panel.contains(podium.center()));
    EXPECT_LE(podium.x + podium.width, panel.x + panel.width);
}

TEST_F(QuestSheetTest, TheBigQuestIsToldInThePlaceBetweenTheMissionsAndTheOptionalSlot) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "sheet-a"});
    ASSERT_FALSE(player->bigQuest.empty());
    gc->mainGUI->ShowQuestSheet({});
    runFrames(2);
    const QuestSlotBig& big = *sheet().questSlotBig;
    EXPECT_FLOAT_EQ(big.canvasGroup->alpha, 1);
    EXPECT_FALSE(big.questDescription->text.empty());
    const Rect panel = big.node()->get<RectNode>()->screenRect();
    const Rect told = big.questDescription->node()->get<RectNode>()->screenRect();
    // Checked apart from the position, because a rectangle of no size could still have its centre
    // inside the panel.
    EXPECT_GT(told.width * told.height, 0) << "the description has room to be drawn";
    EXPECT_TRUE(panel.contains(told.center()));
    for (int i = 0; i < QuestSheet::numQuestSlots; ++i) {
        EXPECT_FALSE(panel.overlaps(slot(i).node()->get<RectNode>()->screenRect())) << "slot " << i;
    }
}

TEST_F(QuestSheetTest, AGiversMissionIsOfferedInTheFourthSlotTakenOnAndHandedIn) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> target = spawnAgent("Thief", at(4));
    // The new mission is read back from the giver's questGiverQuest, and stays "NotAccepted" until
    // the slot's button is pushed.
    gc->quests->SetupQuestType("Kill", giver, target, {}, {}, true);
    const Shared<Quest> quest = giver->questGiverQuest;
    ASSERT_TRUE(quest);
    ASSERT_EQ(quest->questStatus, "NotAccepted");

    openFrom(giver);
    runFrames(1);
    QuestSlot& offer = slot(3);
    ASSERT_EQ(offer.quest, quest);
    EXPECT_EQ(offer.optionalText->text, N("Optional"));
    EXPECT_EQ(offer.questStatus->text, "") << "the offer's own slot needs no state";
    // The item box's slotAgent is the target itself, while the slot's own slotAgent[0], checked
    // below, is the figure drawn for it, with a "Body" child.
    EXPECT_EQ(offer.questInstructionItem1->slotAgent, target);
    EXPECT_EQ(offer.questInstructionItem1->slotObjectType, "Agent");
    ASSERT_TRUE(shown(offer.slotAgent[0])) << "the target's portrait is drawn";
    EXPECT_TRUE(offer.setSlotAgent[0]);
    EXPECT_TRUE(offer.slotAgent[0]->find("Body")->get<Image>()->sprite);
    ASSERT_TRUE(shown(offer.questActionButtonGo));
    const std::string keyboardHint = " <color=yellow>(E)</color>";
    const std::string caption = N("QuestButtonAccept") + (player->controllerType == "Keyboard" ? keyboardHint : "");
    // Refreshed twice on purpose: a refresh that appended the hint to the old caption would give
    // "(E)" several times over.
    sheet().UpdateQuest();
    sheet().UpdateQuest();
    EXPECT_EQ(offer.buttonText->text, caption) << "the hint stands once however often the sheet refreshes";

    // The same button serves both steps: on an offer it accepts the mission, and on a completed
    // one, further down, it hands it in. Both times the sheet closes.
    offer.PushedButton();
    runFrames(1);
    EXPECT_EQ(quest->questStatus, "Accepted");
    EXPECT_EQ(quest->player, player);
    EXPECT_FALSE(gc->mainGUI->openedQuestSheet) << "taking it closes the sheet";
    int holders = 0;
    for (int i = 0; i < QuestSheet::numQuestSlots; ++i) {
        holders += slot(i).myQuest == quest ? 1 : 0;
    }
    EXPECT_EQ(holders, 1) << "the mission is listed once";

    // Set before the deadly damage, so that the player is on record as the last to hit the target
    // when it dies.
    target->lastHitByAgent = player;
    target->statusEffects->ChangeHealth(-1000);
    runFor(0.5s);
    ASSERT_EQ(quest->questStatus, "Completed") << "a giver's mission waits to be handed in";

    // The name is copied before the hand-in. It stays empty when the mission has no first reward,
    // and the inventory check below is then skipped.
    const std::string reward = quest->reward1 ? quest->reward1->invItemName : "";
    openFrom(giver);
    runFrames(1);
    Ref<QuestSlot> holder;
    // The slot is searched for by its mission instead of being assumed to be index 3, so the test
    // does not depend on where an accepted mission is listed.
    for (const Ref<QuestSlot> entry : sheet().questSlot) {
        if (entry->myQuest == quest) {
            holder = entry;
        }
    }
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->questStatus->text, "<color=#00ff00>" + N("QuestCompleted") + "</color>");
    ASSERT_TRUE(shown(holder->questActionButtonGo));
    // Only the beginning is compared, as a key hint may follow the caption.
    EXPECT_TRUE(holder->buttonText->text.starts_with(N("QuestButtonComplete")));

    holder->PushedButton();
    runFrames(1);
    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_FALSE(gc->mainGUI->openedQuestSheet);
    if (!reward.empty()) {
        EXPECT_TRUE(player->inventory->FindItem(reward)) << reward;
    }
    // The sheet is closed by now, so the refresh is called directly to bring the slot up to the
    // "Done" state before its alpha is read.
    sheet().UpdateQuest();
    EXPECT_FLOAT_EQ(holder->canvasGroup->alpha, 0.25F) << "a finished mission is dimmed";
}

TEST_F(QuestSheetTest, AnOfferNotTakenLeavesTheSheetWhenItCloses) {
    startInArena("Soldier");
    const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> target = spawnAgent("Thief", at(4));
    gc->quests->SetupQuestType("Kill", giver, target, {}, {}, true);
    openFrom(giver);
    runFrames(1);
    // Makes sure the offer was there at first, so that the empty slot afterwards is the result of
    // closing.
    ASSERT_TRUE(slot(3).myQuest);
    gc->mainGUI->HideQuestSheet();
    runFrames(2);
    EXPECT_FALSE(slot(3).myQuest);
    EXPECT_FALSE(sheet().otherAgent);
    gc->mainGUI->ShowQuestSheet({});
    runFrames(1);
    EXPECT_EQ(slot(3).questTitle->text, N("NoQuests"));
    // Just the sheet forgets the offer: the giver still holds the mission, unaccepted.
    EXPECT_EQ(giver->questGiverQuest->questStatus, "NotAccepted");
}

}  // namespace
}  // namespace gorvanth
