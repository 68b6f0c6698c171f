// A custom character built over the point limit, chosen by a guest in this process on a floor of a host in a process
// of its own: every peer takes its name, looks and stats, and the over-the-limit notice.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class CustomCharacterOnline : public GameTest {};

TEST_F(CustomCharacterOnline, AGuestsCharacterOverTheLimitReachesTheHostWithItsLooksStatsAndNotice) {
    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "2400", "--seed", "custom", "--log-level", "info"});
    ASSERT_GT(port, 0);
    const Ref<Agent> me =
        startOnline({.character = "Soldier", .joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Ana"});
    ASSERT_TRUE(me);
    EXPECT_FALSE(gc->sessionData->charactersExceed);

    // What the character select hands over when the guest accepts its custom character.
    const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
    record->characterName = "Zed";
    record->bodyType = "Normal";
    record->hairType = "Mohawk";
    record->hairColorName = "Red";
    record->facialHair = "Beard";
    record->skinColorName = "PaleSkin";
    record->strength = 4;
    record->endurance = 3;
    record->accuracy = 2;
    record->speed = 1;
    record->exceededPoints = true;
    gc->sessionDataBig->setCustomData1(record);
    me->objectMult->CharacterSelected("Custom");

    ASSERT_TRUE(runFramesUntil([] { return gc->sessionData->charactersExceed; }, 20s))
        << "the host's check tells every peer";
    ASSERT_TRUE(gc->dailyRunText);
    EXPECT_TRUE(contains(gc->dailyRunText->text, gc->nameDB->GetName("CharacterExceeded", "Interface")))
        << gc->dailyRunText->text;
    // A look that changes in play reaches the host by the text channel.
    me->agentHitboxScript->hairColorName = "Blue";
    runFramesUntil([&] { return me->oma->hairColor() == ObjectMultAgent::convertColorToInt("Blue"); }, 5s);
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("host").is_null(); }, 90s));
    const nlohmann::json host = games.report("host");
    EXPECT_EQ(host["shared"]["charactersExceed"], true);
    const nlohmann::json guest = reportedPlayer(host, 2);
    ASSERT_FALSE(guest.is_null());
    EXPECT_EQ(guest["realName"], "Zed");
    EXPECT_EQ(guest["strength"], 4);
    EXPECT_EQ(guest["name"], "Custom");
    // The beard wears the hair's colour, the new one too.
    const nlohmann::json& looks = guest["looks"];
    EXPECT_EQ(looks["hairType"], "Mohawk") << looks;
    EXPECT_EQ(looks["hairColor"], "Blue");
    EXPECT_EQ(looks["skinColor"], "PaleSkin");
    EXPECT_EQ(looks["facialHairType"], "Beard");
    EXPECT_EQ(looks["facialHairColor"], "Blue");
    EXPECT_EQ(looks["facialHairInHairColor"], true);
}

}  // namespace
}  // namespace gorvanth
