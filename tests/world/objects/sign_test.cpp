// What a sign says when a player reads it: each place a sign stands in has texts of its own in the dialogue table.
#include "world/objects/furniture/sign.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "level/spawner_main.h"
#include "menus/screens/big_image.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, EachPlaceOfASignShowsItsOwnTextsWhenAPlayerReadsIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const struct {
        int location;
        std::string_view firstKey;
    } places[] = {{1, "Sign_FirstElevator"}, {2, "Sign_InvestMoney"}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.firstKey);
        const Ref<Sign> sign = gc->spawnerMain->spawnObjectReal(at(3), {}, "Sign").as<Sign>();
        ASSERT_TRUE(sign);
        runFrames(2);
        sign->setSignLocation(place.location);
        sign->Interact(player);
        runFrames(1);
        const std::string& shown = player->mainGUI->bigImageScript->myText->text;
        EXPECT_NE(shown.find(gc->nameDB->GetName(place.firstKey, "Dialogue")), std::string::npos);
        EXPECT_EQ(shown.find(NameDB::kNoDialog), std::string::npos) << shown;
        EXPECT_EQ(shown.find("E_"), std::string::npos) << shown;
        player->mainGUI->HideBigImage();
        sign->DestroyMe(Ref<PlayfieldObject>{});
        runFrames(2);
    }
}

}  // namespace
}  // namespace gorvanth
