// Choosing an agent's skin colour, hair and facial hair.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "engine/render/sprite_renderer.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using Body = AgentHitbox;

// Keys are the names that random selection and convertIntToColor hand to GetColorFromString.
// ColorFromName turns a name absent from here into white, so a new colour needs an entry to be
// seen.
const Map<std::string, Color> kColors{
    {"White", Body::white},
    {"Black", Body::black},
    {"Grey", Body::grey},
    {"Brown", Body::brown},
    {"Blonde", Body::blonde},
    {"Orange", Body::orange},
    {"Red", Body::red},
    {"Green", Body::green},
    {"Pink", Body::pink},
    {"Blue", Body::blue},
    {"Purple", Body::purple},
    {"Yellow", Body::yellow},
    {"WhiteSkin", Body::skinWhite},
    {"PinkSkin", Body::skinPink},
    {"PaleSkin", Body::skinPale},
    {"SuperPaleSkin", Body::skinSuperPale},
    {"MixedSkin", Body::skinMixed},
    {"GoldSkin", Body::skinGold},
    {"LightBlackSkin", Body::skinLightBlack},
    {"BlackSkin", Body::skinBlack},
    {"GorillaSkin", Body::skinGorilla},
    {"RobotSkin", Body::skinRobot},
    {"RobotPlayerSkin", Body::skinRobotPlayer},
    {"CopBotSkin", Body::skinCopBot},
    {"ButlerBotSkin", Body::skinButlerBot},
    {"WerewolfSkin", Body::skinWerewolf},
    {"MechSkin", Body::skinMech},
    {"AlienSkin", Body::skinAlien},
    {"ZombieSkin1", Body::skinZombie1},
    {"ZombieSkin2", Body::skinZombie2},
    {"ZombieSkin3", Body::skinZombie3},
    {"ZombieSkin4", Body::skinZombie4},
};

// Maps a body part to the member that holds its tint, which lets GetColorFromString store a colour
// without a branch per part.
const Map<std::string, Color Body::*> kTints{
    {"Skin", &Body::skinColor}, {"Hair", &Body::hairColor}, {"Legs", &Body::legsColor},
    {"Body", &Body::bodyColor}, {"Eyes", &Body::eyesColor},
};

// Types listed here skip the random draw: "MechFilled" and "MechEmpty" both come out as
// "MechSkin".
const Map<std::string, std::string> kFixedSkinColors{
    {"Gorilla", "GorillaSkin"},         {"WerewolfB", "WerewolfSkin"},  {"MechFilled", "MechSkin"},
    {"MechEmpty", "MechSkin"},          {"Robot", "RobotSkin"},         {"CopBot", "CopBotSkin"},
    {"RobotPlayer", "RobotPlayerSkin"}, {"ButlerBot", "ButlerBotSkin"}, {"Alien", "AlienSkin"},
    {"Boy", "SuperPaleSkin"},
};

/// One peer draws an agent's looks; the others read them from its network component. A client that runs the home
/// base's people itself draws theirs, but another peer's player looks as that peer chose, whoever sets its copy up.
bool decidesLooks(const Agent& agent) {
    const bool controlsThisOne = gc->clientControlling && agent.playerColor() == 0;
    return gc->serverPlayer || controlsThisOne || agent.localPlayer || agent.node()->name == "DummyAgent";
}

/// Writes a look that this peer drew into the agent's network component. A client leaves its own player's there as the
/// host last sent them: the hub's pass then finds the new look differs from them and tells the host, which tells every
/// other peer. Written here, the two would agree and the look would stay on this peer alone.
void keepLook(const Agent& agent, void (ObjectMultAgent::*set)(int), int code) {
    if (gc->multiplayerMode && !gc->serverPlayer && agent.localPlayer) {
        return;
    }
    (*agent.oma.*set)(code);
}

bool newCharacterEveryLevel() {
    return gc->hasChallenge("NewCharacterEveryLevel");
}

/// Someone who has been turned into a zombie keeps the hair they had.
bool mayChooseLooks(const Agent& agent) {
    // The last case lets a zombified player draw a new look under the challenge, but only until
    // loading completes.
    return !agent.zombified || agent.agentOriginalName == "Zombie" ||
           (newCharacterEveryLevel() && agent.isPlayer != 0 && !gc->loadComplete);
}

bool isMascot(const Agent& agent, std::string_view agentName) {
    return agentName == "Boy" || (agentName == "Custom" && agent.agentRealName == BodyNames::mascotCharacterName);
}

// The ape test comes before the fixed table and passes over zombies, which draw from their own
// list. Vampires do too, using "VampireSkinColor", while the remaining types share "SkinColor".
std::string drawSkinColor(Body& body, const std::string& agentName) {
    if (agentName != "Zombie" && BodyNames::turnsIntoApe(*body.agent, agentName)) {
        return "GorillaSkin";
    }
    if (kFixedSkinColors.contains(agentName)) {
        return kFixedSkinColors[agentName];
    }
    const bool ownList = oneOf(agentName, {"Vampire", "Zombie"});
    return body.rnd->RandomSelect(ownList ? agentName + "SkinColor" : "SkinColor", "SkinColors");
}

bool hairIsIn(const Body& body, std::string_view listName) {
    return body.rnd->staticListHolds(listName, body.hairType);
}

/// A player who picks a look may wear a beard with any hair.
bool picksOwnBeard(const Agent& agent) {
    // When one of these conditions fails, a beard depends on the hair alone, through the
    // "CanHaveFacialHairStyles" test in chooseFacialHairType.
    return agent.isPlayer != 0 && gc->levelType != "Tutorial" && !gc->sessionDataBig->dailyRun && !agent.transforming &&
           !(gc->fourPlayerMode && agent.justSpawnedFourPlayer);
}

// A werewolf's beard is fixed, so it is neither drawn nor written to the network component. A
// custom character, or an agent whose looks another peer decides, reads its type from that
// component. Only the remaining agents draw one and pass it to keepLook.
std::string drawFacialHair(Body& body, const std::string& agentName) {
    const Ref<ObjectMultAgent> oma = body.agent->oma;
    if (agentName == "Werewolf") {
        return "Beard";
    }
    if (!decidesLooks(*body.agent) || agentName == "Custom") {
        return ObjectMultAgent::convertIntToFacialHairType(oma->facialHairType());
    }
    const std::string style = body.rnd->RandomSelect("FacialHairStyles", "HairTypes");
    keepLook(*body.agent, &ObjectMultAgent::setFacialHairType, ObjectMultAgent::convertFacialHairTypeToInt(style));
    return style;
}

// Clearing hasSetup is what makes SetupFeatures choose again; a body that is already set up
// otherwise keeps its skin, hair and colours. It must therefore run before hasSetup is first
// tested.
void allowNewLooks(Body& body) {
    Agent& agent = *body.agent;
    if (newCharacterEveryLevel() && agent.localPlayer) {
        body.hasSetup = false;
    }
    if (agent.zombified) {
        if (agent.wasPossessed) {
            body.hasSetup = false;
        }
        BodyNames::settleZombieOrigin(agent);
    }
}

// White leaves the hair sprite's own colours untinted. The names are set along with the colours so
// that rememberLooks stores matching pairs.
void wearMascotHair(Body& body) {
    body.hairType = "Boy";
    body.hairColor = Body::white;
    body.facialHairColor = Body::white;
    body.hairColorName = "White";
    body.facialHairColorName = "White";
}

// The player number is used directly as the index, without a check here. SetupFeatures calls this
// only for 1 to kMaxPlayers. Both the colour names and the resolved colours are stored.
void rememberLooks(const Body& body, int player) {
    SessionDataBig& session = *gc->sessionDataBig;
    session.hairType[player] = body.hairType;
    session.hairColor[player] = body.hairColorName;
    session.facialHairColor[player] = body.facialHairColorName;
    session.facialHairType[player] = body.facialHairType;
    session.skinColor[player] = body.skinColorName;
    session.hairColor32[player] = body.hairColor;
    session.facialHairColor32[player] = body.facialHairColor;
    session.skinColor32[player] = body.skinColor;
}

}  // namespace

Color AgentHitbox::ColorFromName(std::string_view colorChoice) {
    return kColors.getOr(colorChoice, white);
}

// Returns the colour in any case, but stores it only for a part found in kTints; an unknown part
// changes nothing on the body.
Color AgentHitbox::GetColorFromString(std::string colorChoice, std::string bodyPart) {
    const Color color = ColorFromName(colorChoice);
    if (kTints.contains(bodyPart)) {
        this->*kTints[bodyPart] = color;
    }
    return color;
}

// The order of choices matters. Skin comes first because chooseHairColor darkens hair by
// skinColorChoice. Hair type comes before facial hair and hair colour, since both look it up in
// style lists.
void AgentHitbox::SetupFeatures() {
    // An agent that is made again from a saved chunk must look as it did.
    if (gc->streamingWorld && agent->isPlayer == 0) {
        // Seeding with the object's ID makes the draws below repeat. Adding, removing or
        // reordering a random draw after this point would change how existing agents look.
        rng::seed(agent->streamingChunkObjectID);
    }
    mustRefresh = true;
    allowNewLooks(*this);

    const std::string type = agent->agentName();
    const bool mayChoose = mayChooseLooks(*agent);
    if (type == "Custom") {
        // Marking a custom character as set up skips the skin, hair type and hair colour choices
        // below, so the values it already has are kept.
        hasSetup = true;
    } else if (!hasSetup) {
        // Needs resetting because chooseFacialHairType leaves the flag alone when neither of its
        // tests applies, and an earlier look's answer would carry over.
        canHaveFacialHair = false;
        cantShowHairUnderHeadPiece = false;
        // Skin is chosen even for someone who may not choose looks, so a new zombie changes colour
        // but keeps its hair.
        chooseSkinColor(type);
        if (mayChoose) {
            chooseHairType(type);
        }
    }
    const bool custom = type == "Custom" || (agent->agentOriginalName == "Custom" && !newCharacterEveryLevel());
    // A custom player passes even after being zombified, which keeps the facial hair nodes
    // switched on or off to match the type.
    if ((custom && agent->isPlayer != 0) || mayChoose) {
        chooseFacialHairType(type);
    }
    // Comes after the hair type is chosen, because the routine it starts looks that type up in the
    // random lists.
    SetCantShowHairUnderHeadPiece();
    if (isMascot(*agent, type)) {
        wearMascotHair(*this);
    } else if (!hasSetup && mayChoose) {
        chooseHairColor(type, false);
    }

    const bool ownPlayer = agent->localPlayer && agent->isPlayer >= 1 && agent->isPlayer <= kMaxPlayers;
    // Saved only after the hair colour step, so that the session receives the finished look. Other
    // peers' players and four-player games are left out.
    if (ownPlayer && !hasSetup && !gc->fourPlayerMode) {
        rememberLooks(*this, agent->isPlayer);
    }
    if (objectSprite->awoken) {
        objectSprite->SetRenderer("Off");
    }
    // Reads hairType, so it has to follow both the random choice and the mascot's replacement.
    SetUsesNewHead();
    if (BodyNames::wearsSkin(*agent)) {
        logInfo("清除头发");
        ClearHair();
    }
}

// Lets one frame pass before choosing, then asks for a redraw so the new look reaches the sprites.
Routine AgentHitbox::SetupFeaturesLate() {
    co_await nextFrame();
    SetupFeatures();
    MustRefresh();
}

// Blanks the sprites without disabling the renderers, so any later hair drawing brings the hair
// back. SetupFeatures and the rigid figure's finishSkin both call it after their hair steps for
// that reason.
void AgentHitbox::ClearHair() {
    for (const Ref<SpriteRenderer> layer : {hairWB, hair, hairH}) {
        layer->setSprite("Clear");
    }
}

// GetColorFromString stores the drawn colour in skinColor as a side effect. An agent wearing a
// skin gets white as the return value, while the member still holds the drawn colour.
Color AgentHitbox::chooseSkinColor(std::string agentName) {
    if (decidesLooks(*agent)) {
        skinColorChoice = drawSkinColor(*this, agentName);
        keepLook(*agent, &ObjectMultAgent::setSkinColor, ObjectMultAgent::convertColorToInt(skinColorChoice));
    } else {
        skinColorChoice = ObjectMultAgent::convertIntToColor(agent->oma->skinColor());
    }
    GetColorFromString(skinColorChoice, "Skin");
    skinColorName = skinColorChoice;
    return BodyNames::wearsSkin(*agent) ? white : skinColor;
}

std::string AgentHitbox::chooseHairType(std::string agentName) {
    // This type's hair is settled by its name, so it is neither drawn nor written to the network
    // component.
    if (agentName == "Boy") {
        hairType = "Boy";
        return hairType;
    }
    if (!decidesLooks(*agent)) {
        hairType = ObjectMultAgent::convertIntToHairType(agent->oma->hairType());
        return hairType;
    }
    if (BodyNames::turnsIntoApe(*agent, agentName)) {
        // A local player's custom character matches neither branch and keeps its present hairType,
        // which is then passed to keepLook like a drawn one.
        hairType = "GorillaHead";
    } else if (agentName != "Custom" || !agent->localPlayer) {
        hairType = rnd->RandomSelect(agentName + "_HairType", "HairTypes", "NormalHigh");
    }
    keepLook(*agent, &ObjectMultAgent::setHairType, ObjectMultAgent::convertHairTypeToInt(hairType));
    return hairType;
}

// Has two stages: first whether this agent can have facial hair, then which type. Types without it
// are ruled out before the hair and player tests, so even a player's "Gorilla" gets "None".
std::string AgentHitbox::chooseFacialHairType(std::string agentName) {
    if (isMascot(*agent, agentName)) {
        facialHairType = "None";
        return facialHairType;
    }
    if (oneOf(agentName, {"RobotPlayer", "Gorilla", "Assassin", "Slavemaster", "MechEmpty"})) {
        canHaveFacialHair = false;
    } else if (hairIsIn(*this, "CanHaveFacialHairStyles") || picksOwnBeard(*agent)) {
        canHaveFacialHair = true;
    }
    if (!canHaveFacialHair) {
        // The type is drawn only while hasSetup is false. Later calls keep the one already chosen
        // and just refresh the nodes below.
        facialHairType = "None";
    } else if (!hasSetup) {
        facialHairType = drawFacialHair(*this, agentName);
    }
    // An empty type counts as none, so both the animated and the rigid facial hair nodes are
    // switched off for it.
    const bool shown = !facialHairType.empty() && facialHairType != "None";
    facialHair->node()->setActive(shown);
    facialHairWB->node()->setActive(shown);
    return facialHairType;
}

Color AgentHitbox::chooseHairColor(std::string agentName, bool returnChosenColor) {
    if (decidesLooks(*agent)) {
        hairColorName = rnd->RandomSelect(agentName + "_HairColor", "HairColors", "Brown");
        // Dark skins turn every drawn colour but grey into black: "Blonde" with "BlackSkin"
        // becomes "Black", while "Grey" stays.
        if (oneOf(skinColorChoice, {"BlackSkin", "LightBlackSkin"}) && hairColorName != "Grey") {
            hairColorName = "Black";
        }
        keepLook(*agent, &ObjectMultAgent::setHairColor, ObjectMultAgent::convertColorToInt(hairColorName));
    } else {
        hairColorName = ObjectMultAgent::convertIntToColor(agent->oma->hairColor());
    }
    // Facial hair takes its colour before the override below. With "Brown" drawn under a hood, the
    // beard stays brown while the hair layer turns white.
    facialHairColor = GetColorFromString(hairColorName, "Hair");
    facialHairColorName = hairColorName;

    // Hoods, masks and whole heads are drawn in their own colours.
    if (!returnChosenColor && hairIsIn(*this, "NotHairStyles")) {
        hairColor = white;
        hairColorName = "White";
        if (gc->serverPlayer) {
            agent->oma->setHairColor(ObjectMultAgent::convertColorToInt(hairColorName));
        }
    }
    return hairColor;
}

// The tall heads are a subset of the new ones and also move the head piece: drawHeadPieceAndHair
// uses headPiecePosY as its height each time the agent turns.
void AgentHitbox::SetUsesNewHead() {
    const bool tall = oneOf(hairType, {"RobotPlayerHead", "CopBotHead", "ButlerBotHead"});
    agent->usesNewHead = tall || agent->agentName() == "MechEmpty" ||
                         oneOf(hairType, {"GorillaHead", "WerewolfHead", "RobotHead", "HologramHead", "AlienHead"});
    if (tall) {
        headPiecePosY = BodyLayout::kTallHeadPieceY;
    }
}

void AgentHitbox::SetCantShowHairUnderHeadPiece() {
    gc->start(SetCantShowHairUnderHeadPiece2());
}

// Waits on the controller, and ends once the body is destroyed.
Routine AgentHitbox::SetCantShowHairUnderHeadPiece2() {
    // The body may be destroyed while this routine is suspended. The reference is therefore tested
    // right after each wait, before any member is used.
    const Ref<AgentHitbox> self = this;
    // Style lists cannot be consulted until the random data has loaded. If it is loaded already,
    // the loop is skipped and nothing is suspended.
    while (!gc->randomSelection->loadedRandomness) {
        co_await nextFrame();
        if (!self) {
            co_return;
        }
    }
    const std::string subject = describe(agent) + " - " + (agent->localPlayer ? "True" : "False");
    guarded("Error in SetCantShowHairUnderHeadPiece for ", subject, [&] {
        cantShowHairUnderHeadPiece = hairIsIn(*this, "CantShowUnderHeadPiece");
        // notHairStyle2 stops a head piece from being layered behind the hair in both the animated
        // and the rigid figure. "Hoodie" and "AssassinMask" are exempt, although they are looked
        // up in the same list.
        if (hairIsIn(*this, "NotHairStyles") && !oneOf(hairType, {"Hoodie", "AssassinMask"})) {
            notHairStyle2 = true;
        }
    });
}

// Sets the agent's own flag and the network component's together, so the two stay equal;
// SetPantsless does likewise.
void AgentHitbox::SetShirtless(bool isShirtless) {
    agent->shirtless = isShirtless;
    agent->oma->setShirtless(isShirtless);
}

void AgentHitbox::SetPantsless(bool isPantsless) {
    agent->pantsless = isPantsless;
    agent->oma->setPantsless(isPantsless);
}

}  // namespace gorvanth
