// How a thing on the playfield shows a highlight, a flash, a danger and a tint through the twin of its sprite.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Each test gets a plant in a running arena and reads the result of a mode from the colour of
// sprH, the twin of the plant's sprite. The base SetUp and the arena have to come before the
// spawn.
class RenderModesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startInArena();
        plant = spawnObject("Plant", at(2));
        // The plant gets two frames before its objectSprite is taken, so the tests start from a
        // settled object.
        runFrames(2);
        looks = plant->objectSprite;
    }

    Color twinColor() const { return looks->sprH->color; }

    Ref<ObjectReal> plant;
    Ref<ObjectSprite> looks;
};

// The samples fall at 0.25, 0.75 and 1.25 seconds, the middle of three half-second phases, so a
// frame more or less cannot tip a check into the neighbouring colour.
TEST_F(RenderModesTest, ADangerousObjectBlinksRedAndClearForHalfASecondEach) {
    looks->dangerous = true;
    runFor(0.25s);
    EXPECT_EQ(twinColor(), Color::red());
    EXPECT_EQ(looks->curShader[0], "Dangerous");
    runFor(0.5s);
    EXPECT_EQ(twinColor(), ObjectSprite::clearColor);
    runFor(0.5s);
    EXPECT_EQ(twinColor(), Color::red());
}

TEST_F(RenderModesTest, AFlashLightsAnObjectForAMomentAndThenTurnsItOff) {
    looks->Flash("");
    EXPECT_FLOAT_EQ(looks->flashTime, 0.05f);
    EXPECT_EQ(twinColor(), gc->flashColor);
    // Nothing else shows while the flash lasts.
    looks->SetRenderer("Normal", 0);
    EXPECT_EQ(twinColor(), gc->flashColor);
    // 0.2 seconds is four times the flash time of 0.05, so the flash is certainly over.
    runFor(0.2s);
    // The "Normal" asked for during the flash is dropped, not kept for later: the sprite ends at
    // "Off".
    EXPECT_EQ(looks->curShader[0], "Off");
    EXPECT_EQ(twinColor(), ObjectSprite::clearColor);
}

TEST_F(RenderModesTest, HoveringPaintsTheGlowUnlessTheOptionsSwitchItOff) {
    looks->SetRenderer("Normal", 0);
    EXPECT_EQ(twinColor(), ObjectSprite::highlightColor);
    EXPECT_TRUE(looks->player1Highlight);
    looks->SetRenderer("Off", 0);
    EXPECT_EQ(twinColor(), ObjectSprite::clearColor);

    gc->objectGlowDisabled = true;
    looks->SetRenderer("Normal", 0);
    // With the glow disabled the mode is still recorded as "Normal"; just the paint is left out.
    // Code that asks for the current mode therefore sees the hover either way.
    EXPECT_EQ(looks->curShader[0], "Normal");
    EXPECT_EQ(twinColor(), ObjectSprite::clearColor);
}

// The player index counts from 0, so 2 goes with player3Highlight. Layer 8 is expected just while
// split screen is on and that player alone highlights the object; once player 1 joins in, or split
// screen ends, the highlight is back on layer 0.
TEST_F(RenderModesTest, InSplitScreenAHighlightThatOnePlayerCausedIsOnThatPlayersLayer) {
    gc->splitScreen = true;
    looks->player1Highlight = looks->player2Highlight = looks->player4Highlight = false;
    looks->player3Highlight = true;
    looks->SetObjectHighlight(2);
    EXPECT_EQ(looks->sprGoH->layer(), 8);
    looks->player1Highlight = true;
    looks->SetObjectHighlight(0);
    EXPECT_EQ(looks->sprGoH->layer(), 0);
    gc->splitScreen = false;
    looks->player1Highlight = false;
    looks->SetObjectHighlight(2);
    EXPECT_EQ(looks->sprGoH->layer(), 0);
}

TEST_F(RenderModesTest, TheTargetGlowWaitsWhileAPlayerHoversTheObject) {
    // The hover is imitated by writing the mode straight into slot 0, the slot SetRenderer looks
    // at before it lets "UseWithItem2" in.
    looks->curShader[0] = "Normal";
    looks->SetRenderer("UseWithItem2", 0);
    EXPECT_EQ(looks->curShader[0], "Normal");
    looks->curShader[0] = "Off";
    looks->SetRenderer("UseWithItem2", 0);
    EXPECT_EQ(looks->curShader[0], "UseWithItem2");
}

TEST_F(RenderModesTest, ABurntBodyIsDarkenedButAZombiesEyesTurnYellowAndAShapeshiftersRed) {
    struct Row {
        bool zombified;
        bool shapeShifter;
        Color eyes;
    };
    const Row rows[] = {
        {false, false, gc->normalColor},
        {true, false, Color(1, 0.92f, 0.016f, 1)},
        {false, true, Color::red()},
    };
    for (const Row& row : rows) {
        const Ref<Agent> agent = spawnAgent("Slum", at(-2));
        // The checks below take entry 3 of the sprite list for the eyes and entry 4 for the head,
        // which is tied to an agent without the new head.
        ASSERT_FALSE(agent->usesNewHead);
        agent->zombified = row.zombified;
        agent->shapeShifter = row.shapeShifter;
        // The agent first takes on its zombie or shapeshifter state, and is burnt only after that,
        // so the burnt tint has to respect a state that already holds.
        runFrames(2);
        agent->objectSprite->burnt = true;
        runFrames(2);
        const List<Ref<SpriteRenderer>>& body = agent->agentHitboxScript->agentSpriteList;
        EXPECT_EQ(agent->objectSprite->curShader[0], "Burnt");
        EXPECT_EQ(body[3]->color, row.eyes) << row.zombified << row.shapeShifter;
        EXPECT_EQ(body[4]->color, gc->burntColor) << "the head";
        // The agent is removed at the end of its row because the next one spawns on the same spot.
        agent->DestroyMe(true);
    }
}

}  // namespace
}  // namespace gorvanth
