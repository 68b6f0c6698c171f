// The numbers and words that rise above things.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/status_text.h"
#include "hud/world_space_gui.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/object_mult_playfield.h"
#include "text/name_db.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Half the width and height of a single player's view, measured from the camera's position: a spot
// 12 to the side is in view, one 13 away is not.
constexpr Vec2 kViewReach{13, 8};
constexpr float kViewportMargin = 0.1f;
constexpr float kRiseSpeed = 0.75f;

constexpr Color kYellow = Color::bytes(255, 235, 4);
constexpr Color kOrange = Color::bytes(255, 132, 0);
constexpr Color kMint = Color::bytes(126, 255, 135);
constexpr Color kGold = Color::bytes(255, 241, 129);
constexpr Color kCoral = Color::bytes(255, 86, 86);

// How one kind of text looks. A row that names only a type and a colour rises with the ordinary
// animation and has no prefix.
struct TextStyle {
    std::string_view textType;
    Color color;
    std::string_view animation = "StatusTextRise";
    std::string_view prefix;
};

constexpr TextStyle kTextStyles[] = {
    {"PlayerHealthDown", Color::red()},
    {"PlayerHealthDownCrit", Color::red(), "StatusTextRiseCrit"},
    {"NPCHealthDown", kYellow},
    {"NPCHealthDownCrit", kYellow, "StatusTextRiseCrit"},
    {"HealthUp", Color::green()},
    {"HealthUpSlow", Color::green(), "StatusTextRiseSlow"},
    {"HealthUpSlower", Color::green(), "StatusTextRiseSlower"},
    {"ItemPickup", Color::white()},
    {"ItemPickupSlow", Color::white(), "StatusTextRiseSlow"},
    {"ItemPickupSlower", Color::white(), "StatusTextRiseSlower"},
    {"Buff", Color::cyan()},
    {"BuffSend", Color::cyan()},
    {"PrivateBuff", Color::cyan()},
    {"BuffSpecial", Color::cyan(), "StatusTextRiseSlower"},
    {"Debuff", Color::magenta(), "StatusTextRise", "- "},
    {"UseItem", kOrange, "StatusTextRise", "- "},
    {"OutOfAmmo", kOrange, "StatusTextRise", "- "},
    {"OutOfArmor", kOrange, "StatusTextRise", "- "},
    {"Countdown", kYellow},
    {"Canceled", Color::red()},
    {"DoorTip", kMint},
    {"LevelUp", kGold, "StatusTextRiseCritSlower"},
    {"SkillPointsUp", kGold, "StatusTextRiseSlow"},
    {"SkillPointsDown", Color::red(), "StatusTextRiseSlow"},
    {"BigQuestCompleted", kMint, "StatusTextRiseSlow", "+ "},
    {"BigQuestCompletedSlower", kMint, "StatusTextRiseSlower", "+ "},
    {"BigQuestFailed", kCoral, "StatusTextRiseSlow", "- "},
    {"BigQuestFailedSlower", kCoral, "StatusTextRiseSlower", "- "},
};

std::string nameOf(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(key, table);
}

// An empty text gives nothing at all instead of an empty pair of brackets; "5" gives " (5)".
std::string bracketed(std::string_view text) {
    return text.empty() ? "" : fmt::format(" ({})", text);
}

/// Here `textDB` holds the item's key, and the text what it opens or contains.
std::optional<std::string> pickUpText(const std::string& text, const StatusTextOptions& options) {
    const std::string& recipe = options.extraText1;
    const std::string suffix = bracketed(options.extraText2);
    // Looked up only when a recipe below asks for it, since for other texts textDB names a table
    // and not an item.
    const auto item = [&] { return nameOf(options.textDB, "Item"); };
    if (recipe == "ItemPickUpKey") {
        const std::string withPlace = item() + bracketed(nameOf(text, "Object"));
        // With names "Key" and "Safe" this gives "Key (Safe)". If "E_" turns up in the joined
        // name, the place is dropped and the item's name stands alone. An extraText2 of "None"
        // adds no brackets.
        return (contains(withPlace, "E_") ? item() : withPlace) + (options.extraText2 == "None" ? "" : suffix);
    }
    if (recipe == "ItemPickUpCocktailIdentified") {
        return item() + bracketed(nameOf(text, "StatusEffect")) + suffix;
    }
    if (recipe == "ItemPickUpCocktailUnidentified") {
        return item() + bracketed("????") + suffix;
    }
    if (recipe == "ItemPickUpSyringe") {
        return item() + gc->mainGUI->invInterface->AddSyringeStatusText(text) + suffix;
    }
    // Empty tells buildText that this isn't one of the pick-ups above, and it goes on to its own
    // recipes.
    return {};
}

/// Peers exchange keys, and each builds the text in its own language.
std::string buildText(const std::string& text, const StatusTextOptions& options) {
    const std::string& recipe = options.extraText1;
    if (const std::optional<std::string> pickUp = pickUpText(text, options)) {
        return *pickUp;
    }
    if (recipe == "ItemPickUp") {
        return nameOf(text, "Item") + bracketed(options.extraText2);
    }
    if (recipe == "BuffSpecial") {
        return nameOf(text, "Interface") + " +1";
    }
    if (oneOf(recipe, {"Add2Nuggets", "Add3Nuggets"})) {
        return (recipe == "Add2Nuggets" ? "+2 " : "+3 ") + nameOf("Nuggets", "Item");
    }
    if (oneOf(recipe, {"SkillPointsUp", "SkillPointsDown"})) {
        // With "3" in extraText2, SkillPointsUp ends in " +3". SkillPointsDown adds just a space,
        // so a minus sign has to come with extraText2.
        return nameOf(text, "Interface") + (recipe == "SkillPointsUp" ? " +" : " ") + options.extraText2;
    }
    if (recipe == "AddMoreTime") {
        return nameOf("Time", "Interface") + " +" + text;
    }
    // An empty textDB means that the text is shown as it is; otherwise it is a key into that
    // table.
    return options.textDB.empty() ? text : nameOf(text, options.textDB);
}

// Agents, items and objects must have their onCamera flag set, and everything must also pass the
// position test. Turning damage numbers off silences healing numbers too.
bool shouldShow(Ref<PlayfieldObject> thing, std::string_view textType) {
    if ((thing->isAgent || thing->isItem || thing->isObjectReal) && !thing->onCamera) {
        return false;
    }
    const bool damageNumber = oneOf(textType, {"PlayerHealthDown", "PlayerHealthDownCrit", "NPCHealthDown",
                                               "NPCHealthDownCrit", "HealthUp", "HealthUpSlow", "HealthUpSlower"});
    return gc->spawnerMain->PositionOnCamera(thing->curPosition) && !(damageNumber && gc->damageNumbersDisabled);
}

void dress(Ref<StatusText> statusText, std::string_view textType, const std::string& text) {
    statusText->animator->speed = kRiseSpeed;
    const auto* style = std::ranges::find(kTextStyles, textType, &TextStyle::textType);
    // An unlisted type shows its bare text, and neither colour nor animation is set for it.
    if (style == std::end(kTextStyles)) {
        statusText->myText->text = text;
        return;
    }
    statusText->myText->text = std::string(style->prefix) + text;
    statusText->myText->color = style->color;
    const bool lingers = textType == "SkillPointsUp" && gc->finishedLevel;
    statusText->animator->play(lingers ? "StatusTextRiseSlower" : style->animation, 0);
}

// The place is worked out before the counter goes up. The first text of a frame sits 0.36 above
// the thing, the second 0.72, because spotOverhead counts the texts already there.
// StatusTextSpawned sets the counter back on the next frame.
Ref<StatusText> show(Ref<PlayfieldObject> thing, std::string_view textType, const std::string& text) {
    const Ref<StatusText> statusText = take<StatusText>(gc->spawnerMain->statusTextPrefab, spotOverhead(thing),
                                                        gc->worldSpaceGUI->statusEffectTextNest);
    statusText->FakeSetActive();
    statusText->hasSetParent = true;
    statusText->playfieldObject = thing;
    statusText->node()->setLocalScale({1, 1, 1});
    dress(statusText, textType, text);
    statusText->textOffset = ++thing->hasStatusText;
    gc->spawnerMain->start(gc->spawnerMain->StatusTextSpawned(thing));
    gc->statusTextList.add(statusText);
    return statusText;
}

void tellOtherPeers(Ref<PlayfieldObject> thing, std::string textType, const std::string& text,
                    const StatusTextOptions& options) {
    // Without a network component there is no channel, and the text stays on this machine.
    const Ref<ObjectMultPlayfield> network = thing->objectMultPlayfield;
    if (!network) {
        return;
    }
    if (gc->serverPlayer) {
        // Red is for the hurts of one's own player.
        if (thing->isAgent && oneOf(textType, {"PlayerHealthDown", "PlayerHealthDownCrit"})) {
            // Turns "PlayerHealthDownCrit" into "NPCHealthDownCrit", which the style table shows
            // in yellow. textType is a copy, so the host's own text keeps its colour.
            textType = replaceAll(textType, "Player", "NPC");
        }
        network->RpcSpawnStatusText(textType, text, options.textDB, options.cameFromClient, options.extraText1,
                                    options.extraText2);
    } else if (oneOf(textType, {"BuffSend", "BuffSpecial", "LevelUp"}) && network->hasAuthority()) {
        // A client's command goes only through what it has authority over, its own player: another player's rise
        // reaches the others from that player's own game.
        network->SpawnStatusText(textType, text, options.textDB, thing->objectNetID, options.extraText1,
                                 options.extraText2);
    }
}

// The number of players on this machine whose cameras PositionOnCamera asks. Four-player mode is
// tested first and so outranks coopMode.
int localViewers() {
    if (gc->fourPlayerMode) {
        return gc->sessionDataBig->threePlayer ? 3 : kMaxPlayers;
    }
    return gc->coopMode ? 2 : 1;
}

/// A shared view zooms out to hold everybody, so only its camera knows how far it reaches.
bool inView(Ref<CameraScript> view, Vec2 position, bool sharedView) {
    if (sharedView) {
        const Vec2 fromCentre = view->originalCamera->worldToViewport(position) - Vec2{0.5f, 0.5f};
        // The viewport runs from 0 to 1, so the limit of 0.6 from the centre accepts spots from
        // -0.1 to 1.1. At 1.05 the distance is 0.55 and the text still shows.
        return std::max(std::abs(fromCentre.x), std::abs(fromCentre.y)) < 0.5f + kViewportMargin;
    }
    const Vec2 offset = view->curPosition - position;
    return std::abs(offset.x) < kViewReach.x && std::abs(offset.y) < kViewReach.y;
}

}  // namespace

bool SpawnerMain::PositionOnCamera(Vec2 pos) const {
    // With a split screen each player has a separate view, so the fixed reach applies as it does
    // for a single player.
    const bool sharedView = (gc->coopMode || gc->fourPlayerMode) && !gc->splitScreen;
    for (int number = 1; number <= localViewers(); ++number) {
        const Ref<Agent> player = gc->player(number);
        if (player && player->agentCamera && inView(player->agentCamera, pos, sharedView)) {
            return true;
        }
    }
    return false;
}

// Shows the text here if it can be seen, and passes it on in a multiplayer game. Until loading is
// complete it does neither. The result is empty whenever nothing was shown here, even if peers
// were told.
Ref<StatusText> SpawnerMain::SpawnStatusText(Ref<PlayfieldObject> myPlayfieldObject, std::string textType,
                                             std::string myText, StatusTextOptions options) {
    if (!gc->loadComplete) {
        return {};
    }
    Ref<StatusText> shown;
    if (shouldShow(myPlayfieldObject, textType)) {
        shown = show(myPlayfieldObject, textType, buildText(myText, options));
    }
    // Peers are told even when nothing was shown here, since the thing may be in their view. A
    // PrivateBuff that was shown here goes no further. The raw text is sent, not the built one.
    if (gc->multiplayerMode && !(shown && textType == "PrivateBuff")) {
        tellOtherPeers(myPlayfieldObject, textType, myText, options);
    }
    return shown;
}

Routine SpawnerMain::StatusTextSpawned(Ref<PlayfieldObject> myPlayfieldObject) {
    // Texts made within one frame stack upwards; after it the next one starts at the bottom again.
    // The thing may be gone by then.
    co_await nextFrame();
    if (myPlayfieldObject) {
        myPlayfieldObject->hasStatusText = 0;
    }
}

}  // namespace gorvanth
