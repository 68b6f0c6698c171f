// How a body's looks are chosen: the colour names, the ape floors, dark skin and hair, hoods and masks, the mascot,
// and the switch between the standing and the lying contact box.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "engine/render/sprite_renderer.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Forces one input of a body's looks at a time, such as skin, hair type, floor or the values sent
// by the host, then calls a chooser and reads the names and colours it stored. The choosers share
// the body's fields: the hair colour depends on the skin and hair type already chosen, and the
// beard's colour is set along with it. SetupFeatures runs the choice as a whole and keeps existing
// looks while hasSetup is true, so tests clear that flag to have them chosen again. The hair
// colour on dark skin is random, so it is drawn kDraws times.
constexpr int kDraws = 40;

class BodyLooksTest : public GameTest {
protected:
    // Returns the body rather than the agent, with the brain off so that the agent does not act by
    // itself between calls.
    Ref<AgentHitbox> bodyOf(std::string type, float east = 2) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(east));
        agent->SetBrainActive(false);
        return agent->agentHitboxScript;
    }
};

TEST_F(BodyLooksTest, ColourNamesGiveTheirColourAndTintTheNamedPart) {
    startInArena();
    const Ref<AgentHitbox> body = bodyOf("Thief");
    // The stored member pointer lets each row name the field that its part must tint.
    struct Row {
        const char* colour;
        const char* part;
        Color expected;
        Color AgentHitbox::* stored;
    };
    const Row rows[] = {
        {"Yellow", "Legs", Color::bytes(255, 235, 4, 255), &AgentHitbox::legsColor},
        {"BlackSkin", "Skin", Color::bytes(128, 80, 7, 255), &AgentHitbox::skinColor},
        {"ZombieSkin3", "Body", Color::bytes(70, 129, 76, 255), &AgentHitbox::bodyColor},
        {"Black", "Hair", Color::bytes(70, 70, 70, 255), &AgentHitbox::hairColor},
        {"Purple", "Eyes", Color::bytes(152, 0, 161, 255), &AgentHitbox::eyesColor},
        {"SkinColor", "Skin", AgentHitbox::white, &AgentHitbox::skinColor},
        {"", "Legs", AgentHitbox::white, &AgentHitbox::legsColor},
    };
    // The field is overwritten with skinClear first, so that a tint left by the set-up cannot pass
    // for the one written here.
    for (const Row& row : rows) {
        (*body).*row.stored = AgentHitbox::skinClear;
        EXPECT_EQ(body->GetColorFromString(row.colour, row.part), row.expected) << row.colour;
        EXPECT_EQ((*body).*row.stored, row.expected) << row.colour << " " << row.part;
    }
    // A part outside the five keeps every tint as it was.
    const Color hair = body->hairColor;
    const Color footwear = body->footwearColor;
    // The colour is still looked up and returned for a part that has no tint to store.
    EXPECT_EQ(body->GetColorFromString("Red", "Footwear"), Color::bytes(133, 14, 14, 255));
    EXPECT_EQ(body->hairColor, hair);
    EXPECT_EQ(body->footwearColor, footwear);
}

TEST_F(BodyLooksTest, OnAnApeFloorEveryoneButPlayersAndZombiesTurnsGorilla) {
    const Ref<Agent> player = startInArena();
    gc->levelFeeling = "PlanetOfApes";
    const Ref<AgentHitbox> thief = bodyOf("Thief");
    // Clearing the flag makes SetupFeatures choose the looks again instead of keeping those from
    // the spawn.
    thief->hasSetup = false;
    thief->SetupFeatures();
    EXPECT_EQ(thief->skinColorChoice, "GorillaSkin");
    EXPECT_EQ(thief->hairType, "GorillaHead");
    EXPECT_TRUE(thief->agent->usesNewHead);

    const Ref<AgentHitbox> zombie = bodyOf("Zombie", 3);
    // Calling the chooser directly tests the exemption alone. Which zombie skin is drawn is
    // random, so only the start of the name is compared.
    zombie->chooseSkinColor("Zombie");
    EXPECT_TRUE(zombie->skinColorChoice.starts_with("ZombieSkin")) << zombie->skinColorChoice;

    const Ref<AgentHitbox> own = player->agentHitboxScript;
    own->chooseSkinColor(player->agentName());
    EXPECT_NE(own->skinColorChoice, "GorillaSkin");
}

TEST_F(BodyLooksTest, DarkSkinKeepsBlackOrGreyHairAndHoodsAreWhiteOverTheDrawnBeard) {
    startInArena();
    const Ref<AgentHitbox> body = bodyOf("Thief");
    body->hairType = "NormalHigh";
    body->skinColorChoice = "LightBlackSkin";
    // A single draw could land on Black or Grey by luck even if the skin were ignored.
    for (int draw = 0; draw < kDraws; ++draw) {
        body->chooseHairColor("Thief", false);
        EXPECT_TRUE(oneOf(body->hairColorName, {"Black", "Grey"})) << body->hairColorName;
        EXPECT_EQ(body->facialHairColorName, body->hairColorName);
    }

    const auto& lists = gc->rnd->randomListTableStatic;
    ASSERT_TRUE(lists.contains("NotHairStyles"));
    // The style is taken from the game's own list of head shapes that are not hair, so it stays
    // valid when the list changes, as long as the list is not empty.
    body->hairType = lists["NotHairStyles"]->elementList.first()->rName;
    body->skinColorChoice = "BlackSkin";
    body->chooseHairColor("Thief", false);
    EXPECT_EQ(body->hairColorName, "White");
    EXPECT_EQ(body->hairColor, AgentHitbox::white);
    // Under a hood the two colours part: the hair is White, which leaves the hood untinted, while
    // the beard keeps the dark colour that was drawn.
    EXPECT_TRUE(oneOf(body->facialHairColorName, {"Black", "Grey"}));
    // "None" names no part to tint, so this lookup gives the colour without changing the body it
    // is checking.
    EXPECT_EQ(body->facialHairColor, body->GetColorFromString(body->facialHairColorName, "None"));

    // Asked for the drawn colour, a hood keeps it.
    const Color drawn = body->chooseHairColor("Thief", true);
    EXPECT_TRUE(oneOf(body->hairColorName, {"Black", "Grey"}));
    EXPECT_EQ(drawn, body->facialHairColor);
}

TEST_F(BodyLooksTest, TheMascotHasBoyHairPaleSkinAndNoBeard) {
    startInArena();
    const Ref<AgentHitbox> body = bodyOf("Thief");
    // The agent is still spawned as a Thief; the real name is what brings on the mascot's looks,
    // even against the "Custom" asked for below.
    body->agent->agentRealName = std::string(BodyNames::mascotCharacterName);
    EXPECT_EQ(body->chooseFacialHairType("Custom"), "None");
    EXPECT_EQ(body->chooseHairType("Boy"), "Boy");
    EXPECT_EQ(body->chooseSkinColor("Boy"), AgentHitbox::skinSuperPale);
}

TEST_F(BodyLooksTest, TheContactBoxSwitchesOnceAndAnUnknownBoxIsOnlyRecorded) {
    startInArena();
    const Ref<AgentHitbox> body = bodyOf("Thief");
    const Ref<Agent> agent = body->agent;
    body->ChangeHitBox("Dead");
    EXPECT_FALSE(agent->agentColliderNormalGo->activeSelf());
    EXPECT_TRUE(agent->agentColliderDeadGo->activeSelf());

    // Once dead, asking again leaves the objects alone even when something else moved them.
    agent->agentColliderNormalGo->setActive(true);
    body->ChangeHitBox("Dead");
    // A repeated switch would have turned this object off again, so finding it on shows that the
    // call stopped at the unchanged type.
    EXPECT_TRUE(agent->agentColliderNormalGo->activeSelf());

    // An unknown name replaces hitBoxType but moves nothing, so both objects are still on from the
    // step above.
    body->ChangeHitBox("Sitting");
    EXPECT_EQ(body->hitBoxType, "Sitting");
    EXPECT_TRUE(agent->agentColliderNormalGo->activeSelf());
    EXPECT_TRUE(agent->agentColliderDeadGo->activeSelf());

    body->ChangeHitBox("Normal");
    EXPECT_TRUE(agent->agentColliderNormalGo->activeSelf());
    EXPECT_FALSE(agent->agentColliderDeadGo->activeSelf());
}

TEST_F(BodyLooksTest, OnAClientSomeoneElsesAgentWearsTheLooksTheHostSentAndSecondSetUpsKeepThem) {
    startInArena();
    const Ref<AgentHitbox> body = bodyOf("Thief");
    const auto& lists = gc->rnd->randomListTableStatic;
    ASSERT_TRUE(lists.contains("CanHaveFacialHairStyles") && lists.contains("FacialHairStyles"));
    // Tells whether a style counts as a hood. Such a style gets White from chooseHairColor, which
    // would confuse the check for Blonde.
    const auto hood = [&](const std::string& style) {
        return lists["NotHairStyles"]->elementList.any([&](const auto& element) { return element->rName == style; });
    };
    std::string hair;
    // The style must allow a beard, must not be a hood and must differ from the one the body
    // already has, so that finding it later proves it came from oma.
    for (const auto& element : lists["CanHaveFacialHairStyles"]->elementList) {
        if (!hood(element->rName) && element->rName != body->hairType) {
            hair = element->rName;
            break;
        }
    }
    ASSERT_FALSE(hair.empty());
    const std::string beard = lists["FacialHairStyles"]->elementList.last()->rName;
    const Ref<ObjectMultAgent> oma = body->agent->oma;
    // oma holds the looks as numbers, so each name is converted before it is stored.
    oma->setSkinColor(ObjectMultAgent::convertColorToInt("BlackSkin"));
    oma->setHairType(ObjectMultAgent::convertHairTypeToInt(hair));
    oma->setHairColor(ObjectMultAgent::convertColorToInt("Blonde"));
    oma->setFacialHairType(ObjectMultAgent::convertFacialHairTypeToInt(beard));

    // A client draws nothing for an agent that it does not control: the dark skin keeps the blonde it was sent.
    gc->serverPlayer = false;
    body->hasSetup = false;
    body->SetupFeatures();
    EXPECT_EQ(body->skinColorChoice, "BlackSkin");
    EXPECT_EQ(body->skinColor, AgentHitbox::skinBlack);
    EXPECT_EQ(body->hairType, hair);
    EXPECT_EQ(body->hairColorName, "Blonde");
    EXPECT_EQ(body->hairColor, AgentHitbox::blonde);
    EXPECT_EQ(body->facialHairType, beard);
    EXPECT_TRUE(body->facialHair->node()->activeSelf());

    // Once the looks are set, a later set-up on the deciding side leaves them as they are.
    gc->serverPlayer = true;
    // With serverPlayer true a fresh draw would be allowed, and hasSetup is what prevents it.
    // Blonde on BlackSkin shows this well, since a draw for dark skin would have replaced it with
    // Black or Grey.
    body->hasSetup = true;
    body->SetupFeatures();
    EXPECT_EQ(body->skinColorChoice, "BlackSkin");
    EXPECT_EQ(body->hairType, hair);
    EXPECT_EQ(body->hairColorName, "Blonde");
    EXPECT_EQ(body->facialHairType, beard);
}

}  // namespace
}  // namespace gorvanth
