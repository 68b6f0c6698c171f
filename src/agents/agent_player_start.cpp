// What players get when they start: their own marker and panels, the identity of remote players, their ping, the
// state of the run's big quests, and their money at the start of a level.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/player_indicator.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/network_client.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {
namespace {

// Sets up a player's screen elements, network identity, quest status and starting money.
// MakePlayerPanels builds the operating bar and the indicator, which dressIndicator then colours.
// The routines for remote players first wait until an identity has arrived and then call
// SetPlayerIdentifier, which also starts the trait request and the ping. SetBigQuestStatus fills
// the player's slot in the session data after loading, and the two money methods share giveMoney.
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kYellow{1, 0.922F, 0.016F, 1};

/// How each player's indicator looks: its colour, its name-table text (empty: the player's own id), its map picture.
struct IndicatorLook {
    Color color;
    const char* text;
    int picture;
};

// Indexed by player colour minus one: colour 3 takes the third entry, magenta with picture 9. The
// empty text makes dressIndicator show the player's own ID.
constexpr IndicatorLook kOnlineLooks[] = {{kCyan, "", 8}, {kGreen, "", 10}, {kMagenta, "", 9}, {kYellow, "", 7}};
constexpr IndicatorLook kLocalLooks[] = {
    {kCyan, "Player1", 8}, {kGreen, "Player2", 10}, {kMagenta, "Player3", 9}, {kYellow, "Player4", 7}};

bool idArrived(const Agent& agent) {
    // Either form of identity will do, a number or a text, so the waiting routines also work for
    // players who have just one of them.
    return agent.playerUniqueNum() != 0 || !agent.playerUniqueID().empty();
}

// May return null: in local co-op for a player number without a screen, for players 3 and 4
// outside four-player mode, or if the nest is not found. The caller then leaves the bar without a
// parent.
Ref<Node> operatingBarNest(const Agent& agent) {
    if (!gc->localCoop()) {
        return gc->operatingBarNest;
    }
    Ref<Node> gui;
    switch (agent.isPlayer) {
        case 1:
            gui = gc->worldSpaceGUIP1Tr;
            break;
        case 2:
            gui = gc->worldSpaceGUIP2Tr;
            break;
        case 3:
            gui = gc->fourPlayerMode ? gc->worldSpaceGUIP3Tr : Ref<Node>();
            break;
        case 4:
            gui = gc->fourPlayerMode ? gc->worldSpaceGUIP4Tr : Ref<Node>();
            break;
        default:
            break;
    }
    return gui ? gui->find("Scaler/OperatingBarNest") : Ref<Node>();
}

void dressIndicator(const Agent& agent, PlayerIndicator& indicator) {
    const IndicatorLook* look = nullptr;
    if (gc->multiplayerMode) {
        const int color = agent.playerColor();
        // Colours run from 1 to 4. With any other value the indicator keeps the look of its
        // template, and the table is not read out of bounds.
        if (color < 1 || color > 4) {
            return;
        }
        look = &kOnlineLooks[color - 1];
    } else {
        // Players 2 to 4 take their own entry and any other number gets the first, so the index
        // stays between 0 and 3.
        look = &kLocalLooks[agent.isPlayer >= 2 && agent.isPlayer <= 4 ? agent.isPlayer - 1 : 0];
    }
    // The text and the picture stand side by side in a row of the indicator.
    const Ref<Node> text = indicator.node()->findDeep("Text");
    if (const Ref<Label> label = text ? text->get<Label>() : Ref<Label>()) {
        label->color = look->color;
        label->text = *look->text == '\0' ? agent.playerUniqueID() : gc->nameDB->GetName(look->text, "Interface");
    }
    const Ref<Node> image = indicator.node()->findDeep("Image");
    if (const Ref<Image> picture = image ? image->get<Image>() : Ref<Image>()) {
        picture->sprite = gc->gameResources->minimapImages()[look->picture];
    }
}

void giveMoney(Agent& agent, int count, bool countZeroGivesNothing) {
    auto money = makeShared<InvItem>();
    money->invItemName = "Money";
    money->ItemSetup(true);
    money->invItemCount = count;
    // On the first level players receive their money through the start routine of the inventory;
    // everyone else gets an ordinary item.
    if (gc->sessionDataBig->curLevelActual == 1 && agent.isPlayer != 0) {
        if (!(countZeroGivesNothing && count == 0)) {
            agent.inventory->AddItemPlayerStart("Money", count);
        }
        return;
    }
    agent.inventory->DontPlayPickupSounds(true);
    agent.inventory->AddItem(money);
    agent.inventory->DontPlayPickupSounds(false);
}

bool areaStart(int level) {
    // Areas are two floors long in a quick game and three otherwise. Level 4 therefore opens an
    // area in a normal run but is the second floor of one in a quick game.
    const bool quick = gc->hasChallenge("QuickGame");
    return quick ? oneOf(level, {1, 3, 5, 7, 9}) : oneOf(level, {1, 4, 7, 10, 13});
}

}  // namespace

void Agent::MakePlayerPanels() {
    const Ref<Node> barNode = instantiate(*gc->spawnerMain->operatingBarPrefab, {.position = tr->position()});
    if (const Ref<Node> nest = operatingBarNest(*this)) {
        barNode->setParent(nest);
        if (gc->localCoop()) {
            barNode->setLayerRecursively(isPlayer == 1 ? 1 : 2);
        }
    } else if (!gc->localCoop()) {
        barNode->setParent(gc->operatingBarNest);
    }
    if (const Ref<OperatingBar> bar = barNode->get<OperatingBar>()) {
        // Bar and agent point at each other, so both sides must be set before either is used. The
        // indicator below is linked in the same way.
        bar->playfieldObject = this;
        bar->agent = this;
        operatingBar = bar;
    }
    const Template* indicatorPrefab = gc->spawnerMain->playerIndicatorPrefab;
    if (indicatorPrefab == nullptr) {
        // The operating bar is already in place at this point, so a missing template costs the
        // player only the indicator.
        logWarning("No template for the player indicator of {}", debugName());
        return;
    }
    const Ref<Node> indicatorNode =
        instantiate(*indicatorPrefab, {.position = tr->position(), .parent = gc->playerIndicatorNest});
    if (const Ref<PlayerIndicator> indicator = indicatorNode->get<PlayerIndicator>()) {
        indicator->playfieldObject = this;
        indicator->agent = this;
        playerIndicator = indicator;
        dressIndicator(*this, *indicator);
    }
}

// Relies on the player's colour, so the routines below wait for the identity before calling it.
// The sprite container, the marker and both maps are optional.
void Agent::SetPlayerIdentifier() {
    const Ref<Node> marker = agentSpriteContainer ? agentSpriteContainer->find("PlayerIdentifier") : Ref<Node>();
    if (marker) {
        marker->setActive(true);
        if (const Ref<SpriteRenderer> sprite = marker->get<SpriteRenderer>()) {
            const int color = playerColor();
            sprite->setSprite("Agents",
                              color == 1 ? "PlayerIdentifier1" : "PlayerIdentifier" + std::to_string(color - 1));
        }
    }
    for (const Ref<Minimap>& map : {gc->minimap, gc->minimapBig}) {
        if (map) {
            map->SetPlayerMarkerActive(this, playerColor());
        }
    }
    start(WaitToRetrieveTraits(), "WaitToRetrieveTraits");
    // Called once directly so that clientPing has a value at once, then repeated every second.
    GetPing();
    callRepeating("GetPing", -0.1F, 1.0F, [this] { GetPing(); });
}

void Agent::GetPing() {
    // Converts seconds to whole milliseconds: 0.048 becomes 48.
    clientPing = roundToInt(NetworkClient::GetRoundTripTime() * 1000);
}

Routine Agent::WaitToSetPlayerIdentifier() {
    co_await until([this] { return idArrived(*this); });
    SetPlayerIdentifier();
}

Routine Agent::WaitToGetNewClientInfo() {
    co_await until([this] { return idArrived(*this); });
    // The agent may already be registered, and a second entry would make loops over the players
    // handle it twice.
    if (!gc->playerAgentList.contains(Ref<Agent>(this))) {
        gc->playerAgentList.add(this);
    }
    isPlayer = playerColor() + 2;
    node()->name = playerUniqueID();
    SetPlayerIdentifier();
}

Routine Agent::WaitToRetrieveTraits() {
    // Between floors the controller may still hold the menus' stand-in, through which no request reaches the server.
    co_await until([] { return gc->playerAgent && gc->playerAgent != gc->tempPlayerAgent; });
    // Only a client asks, and only about someone else's player. The request goes through its own
    // player's connection but carries this agent's network ID.
    if (!gc->serverPlayer && !localPlayer) {
        gc->playerAgent->objectMult->CmdRetrieveTraits(objectNetID);
    }
}

Routine Agent::SetBigQuestStatus() {
    co_await until([] { return gc->loadCompleteEarly; });
    // A remote player that a client has not yet identified (number 99) has no slot of its own.
    if (isPlayer < 1 || isPlayer > 4) {
        co_return;
    }
    const Ref<SessionData> session = gc->sessionData;
    // Player numbers start at 1 and the session arrays at 0. The range check above keeps the slot
    // between 0 and 3.
    const int slot = isPlayer - 1;
    const int level = gc->sessionDataBig->curLevel;
    // Coming back on the level that was left keeps the old status. Quitting on level 2 and
    // returning on level 5 counts as joining anew.
    const bool rejoined = quitOnLevel != 0 && quitOnLevel != level;
    bool skipTheme = false;
    const bool fromElevator = gc->loadLevel->didComeFromElevator;
    // Whoever joins an area after its first floor, by the elevator too, waits for the next area; a host who rode the
    // elevator would otherwise have no area status at all, and the quest sheet no text for it.
    if ((!gc->serverPlayer || fromElevator) && (session->bigQuestStatusTheme[slot].empty() || rejoined) &&
        !areaStart(level)) {
        // In a normal run, joining on level 5 gives this status. On level 7 the test below finds
        // the start of an area and replaces it with a quest in progress.
        session->bigQuestStatusTheme[slot] = "QuestWaitForNextArea";
        skipTheme = true;
    }
    if (!skipTheme && session->bigQuestStatusTheme[slot] != "QuestCompleted" && areaStart(level)) {
        // Each new area restarts the count, but a completed quest is never reopened.
        session->bigQuestStatusTheme[slot] = "QuestInProgress";
        session->bigQuestCountTheme[slot] = 0;
    }
    if ((!gc->serverPlayer || fromElevator) && (session->bigQuestStatusGame[slot].empty() || rejoined) && level != 1) {
        // The quest for the whole run can only begin on level 1, so a late arrival is told to wait
        // and its count is left alone.
        session->bigQuestStatusGame[slot] = fromElevator ? "QuestStartFromBeginning" : "QuestWaitForNextGame";
        co_return;
    }
    if (session->bigQuestStatusGame[slot] != "QuestCompleted" && level == 1) {
        session->bigQuestStatusGame[slot] = "QuestInProgress";
        session->bigQuestCountGame[slot] = 0;
    }
}

void Agent::AddMoneyAtPlayerStart() {
    if (gc->sessionDataBig->restoringClientGame) {
        return;
    }
    // The amount is never 0 here, so the last argument has no effect.
    giveMoney(*this, statusEffects->hasTrait("MoneyAtLevelStart2") ? 80 : 40, false);
}

void Agent::AddRevenueAtPlayerStart() {
    // The player number is checked before it is used as an index below. Agents that are or were
    // possessing or transforming receive no revenue.
    if (gc->sessionDataBig->restoringClientGame || possessing || wasPossessing || transforming || wasTransforming ||
        isPlayer < 1 || isPlayer > 4) {
        return;
    }
    // Passing true keeps a revenue of 0 from adding an empty stack of money on the first level.
    giveMoney(*this, gc->sessionData->revenueAmount[isPlayer - 1], true);
}

}  // namespace gorvanth
