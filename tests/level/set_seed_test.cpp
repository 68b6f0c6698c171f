// The seed panel: typing, storing and drawing a seed, and the floor that a typed seed builds.
#include "level/set_seed.h"

#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;
using engine::KeyEvent;
using engine::TextEvent;

constexpr auto kLongestRestart = 40s;

class SetSeedTest : public GameTest {
protected:
    Ref<SetSeed> panel() const { return gc->mainGUI->setSeedScript; }

    void open() {
        gc->mainGUI->ShowSetSeed(gc->playerAgent);
        runFrames(2);
        ASSERT_TRUE(gc->mainGUI->openedSetSeed);
    }

    void press(Key key) {
        Input::post(KeyEvent{key});
        Input::post(KeyEvent{key, false});
        runFrames(2);
    }

    /// Where each chunk of the floor lies and how it is turned.
    static List<std::string> floorPlan() {
        List<std::string> plan;
        for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
            plan.add(fmt::format("{} {} {} {} {} {}", chunk->node()->name, chunk->chunkX, chunk->chunkY,
                                 chunk->chunkRotate, chunk->chunkDirX, chunk->chunkDirY));
        }
        return plan;
    }
};

TEST_F(SetSeedTest, ATypedSeedIsStoredInLowerCaseAndBuildsTheFloorThatTheSameSeedOnTheCommandLineBuilds) {
    startGame({.seed = "cobalt7"});
    const List<std::string> fromCommandLine = floorPlan();
    ASSERT_FALSE(fromCommandLine.empty());
    // Were the typed seed lost, the restarted run would fall back on this one and build another floor.
    gc->seedString = "elsewhere";

    open();
    ASSERT_TRUE(panel()->setSeedInputField->isFocused());
    Input::post(TextEvent{"Cobalt-7!"});
    runFrames(1);
    EXPECT_EQ(panel()->SeedText(), "Cobalt7") << "only letters and digits are typed";
    press(Key::Return);
    EXPECT_FALSE(gc->mainGUI->openedSetSeed);
    EXPECT_EQ(gc->sessionDataBig->userSetSeed, "cobalt7");

    gc->loadLevel->RestartGame(1);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, kLongestRestart));
    ASSERT_TRUE(runUntil(levelIsPlayable, kLongestRestart));
    EXPECT_EQ(gc->loadLevel->randomSeedLetter, "cobalt7");
    EXPECT_EQ(floorPlan(), fromCommandLine);
}

TEST_F(SetSeedTest, TheDiceDrawASeedThatCloseDoesNotStoreAndThePanelOpensOnTheStoredSeed) {
    startGame();
    gc->sessionDataBig->userSetSeed = "kept";
    open();
    EXPECT_EQ(panel()->SeedText(), "kept");
    EXPECT_EQ(panel()->myText->text, gc->nameDB->GetName("SetSeedInstr", "Interface"));
    panel()->RandomSeed();
    const std::string drawn = panel()->SeedText();
    EXPECT_GE(drawn.size(), 8U);
    EXPECT_NE(drawn, "kept");
    panel()->FinishedEntry();
    EXPECT_FALSE(gc->mainGUI->openedSetSeed);
    EXPECT_EQ(gc->sessionDataBig->userSetSeed, "kept");
}

TEST_F(SetSeedTest, OnThePhoneSubmitClosesAndStoresButNotInTheFrameThatOpenedThePanel) {
    startGame();
    gc->phoneVersion = true;
    // The press that opens the panel is still down in the frame that opens it.
    Input::post(KeyEvent{Key::Return});
    runFrames(1);
    gc->mainGUI->ShowSetSeed(gc->playerAgent);
    panel()->setSeedText("MixedCase9");
    Input::post(KeyEvent{Key::Return, false});
    runFrames(2);
    ASSERT_TRUE(gc->mainGUI->openedSetSeed);
    press(Key::Return);
    EXPECT_FALSE(gc->mainGUI->openedSetSeed);
    EXPECT_EQ(gc->sessionDataBig->userSetSeed, "mixedcase9");
}

TEST_F(SetSeedTest, TheChineseEditionTakesTheCheckedTextOrARandomChineseSeedAndLeavesAnEmptyEntryEmpty) {
    startGame();
    gc->chineseVersion = true;
    open();
    panel()->setSeedText("");
    panel()->AfterInputSeed("");
    EXPECT_EQ(panel()->SeedText(), "");

    panel()->CheckWordsAfterInputseed("城市●●");
    EXPECT_EQ(panel()->SeedText(), "城市●●");
    panel()->CheckWordsAfterInputseed("");
    const std::string drawn = panel()->SeedText();
    ASSERT_EQ(drawn.size() % 3, 0U);
    EXPECT_GE(drawn.size() / 3, 8U);
    EXPECT_EQ(drawn.find_first_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << drawn;
    // Leaves nothing for the word check when the entry loses the keyboard at the end.
    panel()->setSeedText("");
}

}  // namespace
}  // namespace gorvanth
