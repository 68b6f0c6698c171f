// What a player gets as it starts: its panels, its marker and its money at the start of a level.
#include <fmt/format.h>

#include "agents/agent.h"
#include "core/game_resources.h"
#include "core/layers.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/widgets/player_indicator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {
namespace {

// Starts real sessions and looks at what a player has been given: money, operating bar, indicator
// and the ring that marks it. The fixture puts one Soldier in an arena before each of its tests,
// which then change session or player state, call a start method again by hand and compare the
// result. The co-op and four-view cases build their own sessions on the plain GameTest and share
// one helper, which walks a table of expected marks by player number.
class PlayerStartTest : public GameTest {
protected:
    // The initialiser runs once the GameTest base is built and before the test body, so the player
    // has already been through its start. That is why the money checks measure a gain and not a
    // total.
    Ref<Agent> player = startInArena("Soldier");
};

TEST_F(PlayerStartTest, TheMoneyOfALevelStartIsFortyOrEightyAndNothingWhileAClientGameIsRestored) {
    SessionDataBig& session = *gc->sessionDataBig;
    // The first level and a later one must pay the same, so neither is a special case for this
    // sum.
    for (const int level : {1, 2}) {
        session.curLevelActual = level;
        const int before = cash(player);
        player->AddMoneyAtPlayerStart();
        EXPECT_EQ(cash(player), before + 40) << "level " << level;
    }
    // The trait raises what one call pays from 40 to 80 in all; the level is still 2 from the loop
    // above.
    player->statusEffects->AddTrait("MoneyAtLevelStart2");
    int before = cash(player);
    player->AddMoneyAtPlayerStart();
    EXPECT_EQ(cash(player), before + 80);

    // The trait is still held here, so the flag alone has to account for the gain dropping from 80
    // to nothing.
    session.restoringClientGame = true;
    before = cash(player);
    player->AddMoneyAtPlayerStart();
    EXPECT_EQ(cash(player), before);
}

TEST_F(PlayerStartTest, RevenueIsTheSlotsAmountAndWaitsOutAPossession) {
    SessionDataBig& session = *gc->sessionDataBig;
    // Slot 0 is the one a sole player draws from: the 30 put here is the 30 that must arrive
    // below.
    gc->sessionData->revenueAmount[0] = 30;
    session.curLevelActual = 3;
    int before = cash(player);
    player->AddRevenueAtPlayerStart();
    EXPECT_EQ(cash(player), before + 30);

    // The slot still holds 30, so a gain of nothing can come only from the possession.
    player->possessing = true;
    before = cash(player);
    player->AddRevenueAtPlayerStart();
    EXPECT_EQ(cash(player), before);
    // Lifted before the last case, which would otherwise give nothing whatever the level and
    // amount were.
    player->possessing = false;

    gc->sessionData->revenueAmount[0] = 0;
    session.curLevelActual = 1;
    before = cash(player);
    player->AddRevenueAtPlayerStart();
    EXPECT_EQ(cash(player), before) << "no revenue on the first level gives nothing";
}

TEST_F(PlayerStartTest, ALocalPlayerHasAnOperatingBarAndAnIndicatorInItsOwnColour) {
    ASSERT_TRUE(player->operatingBar);
    EXPECT_EQ(player->operatingBar->agent, player);
    // With one player the bar hangs in the nest that the game controller holds; with several, each
    // bar hangs in a nest under its own player's world-space holder.
    EXPECT_EQ(player->operatingBar->node()->parent(), gc->operatingBarNest);
    ASSERT_TRUE(player->playerIndicator);
    EXPECT_EQ(player->playerIndicator->agent, player);
    const Ref<Node> indicator = player->playerIndicator->node();
    const Ref<Label> label = indicator->findDeep("Text")->get<Label>();
    EXPECT_EQ(label->text, gc->nameDB->GetName("Player1", "Interface"));
    EXPECT_EQ(label->color, Color(0, 1, 1, 1));
    const Sprite* picture = gc->gameResources->minimapImages()[8];
    // Guards the comparison below: were the picture null, an indicator with no sprite would match
    // it and pass.
    EXPECT_NE(picture, nullptr);
    EXPECT_EQ(indicator->findDeep("Image")->get<Image>()->sprite, picture);
}

// The number of the ring trails the colour by one from colour 3 on, so colour 3 takes ring 2 and
// colour 9 takes ring 8, while colours 1 and 2 share ring 1.
TEST_F(PlayerStartTest, AnOnlinePlayersRingGoesByItsColourWithTheFirstTwoAlikeAndEveryColourHasOne) {
    const Ref<SpriteRenderer> marker = player->playerIdentifier->get<SpriteRenderer>();
    ASSERT_TRUE(marker);
    const struct {
        int color;
        const char* sprite;
    } cases[] = {{1, "PlayerIdentifier1"}, {2, "PlayerIdentifier1"}, {3, "PlayerIdentifier2"},
                 {4, "PlayerIdentifier3"}, {5, "PlayerIdentifier4"}, {6, "PlayerIdentifier5"},
                 {7, "PlayerIdentifier6"}, {8, "PlayerIdentifier7"}, {9, "PlayerIdentifier8"}};
    for (const auto& row : cases) {
        player->setPlayerColor(row.color);
        // Switched off in each round so that finding it active afterwards proves
        // SetPlayerIdentifier turned it on, and not an earlier round.
        player->playerIdentifier->setActive(false);
        player->SetPlayerIdentifier();
        EXPECT_TRUE(player->playerIdentifier->activeSelf());
        EXPECT_EQ(marker->spriteName(), row.sprite) << "colour " << row.color;
        // A matching name is not enough: there must be a sprite behind it, and one that does not
        // report itself missing. The assertion also keeps the next line from going through a null
        // sprite.
        ASSERT_TRUE(marker->sprite());
        EXPECT_FALSE(marker->sprite()->missing()) << "colour " << row.color << " has a ring of its own";
    }
}

/// What marks each player: its indicator's name and colour, and its picture on the small map.
struct SeatMark {
    // The key looked up in the name database under "Interface", not the words shown on the label.
    const char* text;
    Color color;
    // An index into the minimap images. It does not follow the player number: players 1 to 4 take
    // 8, 10, 9 and 7.
    int picture;
};

// Rows stand in player order, with player 1 in row 0, so a new row belongs at the end.
constexpr SeatMark kSeatMarks[] = {
    {"Player1", Color(0, 1, 1, 1), 8},
    {"Player2", Color(0, 1, 0, 1), 10},
    {"Player3", Color(1, 0, 1, 1), 9},
    {"Player4", Color(1, 0.922F, 0.016F, 1), 7},
};

/// Each player's operating bar stands in its own world-space interface, and its indicator and marker carry its own
/// name, colour and pictures.
void expectEachPlayersOwnBarAndMarker(int players) {
    // Player numbers start at 1 and must not go past the four rows of kSeatMarks, which are read
    // at number - 1.
    for (int number = 1; number <= players; ++number) {
        // Adds the player number to every failure in this round, since the same lines run for each
        // player.
        SCOPED_TRACE(fmt::format("player {}", number));
        const SeatMark& mark = kSeatMarks[number - 1];
        const Ref<Agent> player = gc->player(number);
        // A failed assertion leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(player && player->operatingBar && player->playerIndicator);
        // Searched from the player's own holder, so a bar placed in another player's nest fails
        // here.
        const Ref<Node> nest = gc->worldSpaceHolderOf(number)->find("Scaler/OperatingBarNest");
        ASSERT_TRUE(nest);
        EXPECT_EQ(player->operatingBar->node()->parent(), nest);
        const Ref<Node> indicator = player->playerIndicator->node();
        const Ref<Label> label = indicator->findDeep("Text")->get<Label>();
        EXPECT_EQ(label->text, gc->nameDB->GetName(mark.text, "Interface"));
        EXPECT_EQ(label->color, mark.color);
        EXPECT_EQ(indicator->findDeep("Image")->get<Image>()->sprite, gc->gameResources->minimapImages()[mark.picture]);
        // In local play the ring carries the player number itself, so player 2 has ring 2,
        // although colour 2 online gives ring 1.
        EXPECT_EQ(player->playerIdentifier->get<SpriteRenderer>()->spriteName(),
                  "PlayerIdentifier" + std::to_string(number));
    }
}

TEST_F(GameTest, InCoopEachPlayersPanelsAndMarkerAreItsOwn) {
    startInArena("Soldier", {.players = 2});
    expectEachPlayersOwnBarAndMarker(2);
}

TEST_F(GameTest, InFourSplitViewsEachPlayersOperatingBarAndIndicatorAreItsOwn) {
    // Put in place before startInArena so that the session already starts with the four-way split
    // chosen.
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenModeFourPlayer = "Split"; };
    startInArena("Soldier", {.players = 4});
    runFor(0.5s);
    // The checks below mean something for split views only if the session really is in that mode.
    ASSERT_TRUE(gc->fourPlayerMode && gc->splitScreen);
    expectEachPlayersOwnBarAndMarker(4);
    for (int number = 1; number <= 4; ++number) {
        const Ref<Agent> player = gc->player(number);
        EXPECT_EQ(player->operatingBar->node()->layer(), Layer::interfaceOf(number))
            << "only player " << number << "'s view draws its bar";
        // The four indicators share one nest, unlike the bars, which have one each.
        EXPECT_EQ(player->playerIndicator->node()->parent(), gc->playerIndicatorNest) << "player " << number;
    }
}

}  // namespace
}  // namespace gorvanth
