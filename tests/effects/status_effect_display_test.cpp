// The lines of a player's effect and trait lists, without a running level.
#include "effects/status_effect_display.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display_piece.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Holds one display and the three things it reads: the controller, the name table and the effect
// list. gc is not a member, for a lambda below reads it without a capture, so SetUp points it at a
// fresh controller before each test.
class StatusEffectDisplayTest : public EngineTest {
protected:
    void SetUp() override {
        const auto controllerNode = Node::create("GameController");
        controllerNode->setActive(false);
        gc = controllerNode->add<GameController>();
        gc->nameDB = controllerNode->add<NameDB>();
        // The last test shows that "HomeBase" blanks the lines, so every test starts from another
        // level type.
        gc->levelType = "Normal";
        display = Node::create("StatusEffectDisplay")->add<StatusEffectDisplay>();
        display->statusEffects = controllerNode->add<StatusEffects>();
    }

    // The display shows one more than curTime: 10 here is drawn as 11 seconds.
    static Shared<StatusEffect> effect(std::string name, int curTime, bool infinite = false) {
        auto record = makeShared<StatusEffect>();
        record->statusEffectName = std::move(name);
        record->curTime = curTime;
        record->infiniteTime = infinite;
        return record;
    }

    // The index follows the order of adding, and the text is what the last refresh wrote.
    std::string textOf(int piece) const { return display->textPieces[piece]->myText->text; }

    Ref<StatusEffectDisplay> display;
};

TEST_F(StatusEffectDisplayTest, EffectLinesShowTheSecondsLeftInWhiteAndTheLastNineInRed) {
    // Colour turns on curTime, not on the number shown: 10 gives a white 11, and 9 gives a red 10.
    display->AddDisplayPiece(effect("Poisoned", 10), {});
    display->AddDisplayPiece(effect("Fast", 9), {});
    // An endless effect shows no number, whatever its curTime, but keeps the empty red tag.
    display->AddDisplayPiece(effect("Resurrection", 1, true), {});
    display->RefreshStatusEffectText();
    const auto name = [](std::string_view key) { return gc->nameDB->GetName(key, "StatusEffect"); };
    EXPECT_EQ(textOf(0), "<color=#ff00ff>" + name("Poisoned") + " </color><color=white>11</color>");
    EXPECT_EQ(textOf(1), "<color=#ff00ff>" + name("Fast") + " </color><color=red>10</color>");
    EXPECT_EQ(textOf(2), "<color=#ff00ff>" + name("Resurrection") + " </color><color=red></color>");
    // Adding a line also marks the effect record itself.
    EXPECT_TRUE(display->textPieces[0]->statusEffect->onDisplay);
}

TEST_F(StatusEffectDisplayTest, ThereAreAtMostTwelveLinesAndOneLiveLineAName) {
    // The handle is kept because the removal below is given the same record that was added.
    const auto poison = effect("Poisoned", 5);
    display->AddDisplayPiece(poison, {});
    display->AddDisplayPiece(effect("Poisoned", 5), {});
    EXPECT_EQ(display->textPieces.size(), 1);
    // Removal only marks the piece as done. It stays in textPieces and HasPiece still finds it, so
    // the next line of that name makes the size 2.
    display->RemoveDisplayPiece(poison, {});
    EXPECT_TRUE(display->textPieces[0]->isDone);
    EXPECT_TRUE(display->HasPiece("Poisoned"));
    // A line that is sliding out does not stop a new one.
    display->AddDisplayPiece(effect("Poisoned", 5), {});
    EXPECT_EQ(display->textPieces.size(), 2);
    // Two Poisoned lines are already there, so ten of these twenty names fit before the limit of
    // twelve.
    for (int i = 0; i < 20; i++) {
        display->AddDisplayPiece(effect("Effect" + std::to_string(i), 5), {});
    }
    EXPECT_EQ(display->textPieces.size(), 12);
    // Unlike a single removal, this empties the list at once.
    display->DestroyAllDisplayPieces();
    EXPECT_EQ(display->textPieces.size(), 0);
    EXPECT_FALSE(display->HasPiece("Poisoned"));
}

TEST_F(StatusEffectDisplayTest, OnlyTraitsGainedInPlayAreNamedAndTheHomeBaseShowsNothing) {
    auto gained = makeShared<Trait>();
    gained->traitName = "Backstabber";
    gained->addedInGame = true;
    auto starting = makeShared<Trait>();
    // addedInGame keeps its default here, and the line for this trait stays empty.
    starting->traitName = "SleepKiller";
    display->AddDisplayPiece({}, gained);
    display->AddDisplayPiece({}, starting);
    display->RefreshStatusEffectText();
    EXPECT_NE(textOf(0).find("<color=#00ffff>"), std::string::npos);
    EXPECT_EQ(textOf(1), "");
    // The level type is read at each refresh, so a line that had text loses it without being
    // removed.
    gc->levelType = "HomeBase";
    display->RefreshStatusEffectText();
    EXPECT_EQ(textOf(0), "");
}

}  // namespace
}  // namespace gorvanth
