/*
 * Answers the questions that weapons ask before and during an attack: who controls an agent, where
 * it aims, whether its input is blocked and whom it may hurt. The functions keep no state of their
 * own; they read the agent, its GUI and the global game controller gc afresh on each call. Only
 * the two turning functions change anything, namely the agent's rotation. An attack input is
 * typically judged in steps, from the player whose GUI counts, through that GUI's panels, to the
 * pause and death checks.
 */
#include "weapons/weapon_rules.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/world_space_gui.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth::weapons {

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && !agent.outOfControl && agent.localPlayer;
}

bool isRemotePlayer(const Agent& agent) {
    return agent.isPlayer > 0 && !agent.outOfControl && !agent.localPlayer;
}

// Leaves out the outOfControl test of isLocalPlayer, so a local player who has been taken over
// still counts here.
bool isLocalPlayerAgent(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

// Tests for any value but 0, where isRemotePlayer asks for more than 0, so a negative isPlayer
// counts here and not there.
bool isRemotePlayerAgent(const Agent& agent) {
    return agent.isPlayer != 0 && !agent.localPlayer;
}

bool usesPointer(const Agent& agent) {
    return agent.controllerType == "Keyboard" && !gc->sessionDataBig->trackpadMode && !gc->phoneVersion;
}

// A narrow window instead of an equality test, since a float scale is seldom exact: 0.66 passes,
// while 0.65 and 1 do not.
bool isDiminutive(const Agent& agent) {
    const float scale = agent.agentSpriteTransform->localScale().x;
    return scale > 0.65f && scale < 0.67f;
}

void keepBodyUpright(Agent& agent) {
    for (const Ref<Node> upright :
         {agent.agentSpriteContainer, agent.agentSpriteTransform, agent.agentItemColliderTr}) {
        if (upright) {
            upright->setRotation(0);
        }
    }
}

// The order matters: the turn carries the body's sprites along, and keepBodyUpright then sets them
// back to 0.
void turnAgent(Agent& agent, float angle) {
    agent.movement->RotateToAngleTransform(angle);
    keepBodyUpright(agent);
}

Vec2 mouseWorldPoint(const Agent& agent) {
    const Ref<CameraScript> camera = agent.agentCamera;
    if (!camera || !camera->actualCamera) {
        return agent.tr->position();
    }
    return camera->actualCamera->screenToWorld(Input::mousePosition());
}

namespace {

// True if a main quest that is a "Kill" quest or the "MayorQuest" has a marker on the target.
bool questWantsDead(Ref<Agent> target) {
    for (const Shared<Quest> quest : gc->quests->mainQuestList) {
        // Lives outside the lambda because a return in there ends only the check of this one
        // quest, not the whole search.
        bool found = false;
        guarded("Peace mode quest check: ", [&] {
            if (quest->questFlavor.find("Kill") == std::string::npos && quest->questType != "MayorQuest") {
                return;
            }
            for (const Ref<QuestMarker> marker : quest->lineQuestMarkers) {
                if (marker && marker->myObject == Ref<PlayfieldObject>(target)) {
                    found = true;
                }
            }
        });
        if (found) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Each test can only grant permission; the first that holds decides, and the walk through the
// quest list comes last.
bool peaceModeAllows(Ref<Agent> player, Ref<Agent> target) {
    if (target->relationships->GetRelCode(player) == relStatus::Hostile ||
        oneOf(target->agentName(), {"Thief", "Slavemaster"})) {
        return true;
    }
    if (player->agentName() == "Vampire" && target->oma->secretWerewolf()) {
        return true;
    }
    const Ref<ObjectMult> mult = player->objectMult;
    // Both names must match: the player's original one the first quest target, and the victim's
    // current one the second.
    if (player->bigQuest == "ShapeShifter" && player->agentOriginalName == mult->bigQuestTarget1() &&
        target->agentName() == mult->bigQuestTarget2()) {
        return true;
    }
    if (oneOf(player->bigQuest, {"MechPilot", "Firefighter", "Assassin"}) && target->isBigQuestObject) {
        return true;
    }
    return questWantsDead(target);
}

// An agent that lacks either GUI is never blocked. The over-interface test applies to keyboard
// players alone, so a pad player hovering over a panel goes on to the tests below, which hold for
// every controller.
bool inputBlocked(const Agent& player, bool overInterfaceBlocks) {
    const Ref<MainGUI> main = player.mainGUI;
    const Ref<WorldSpaceGUI> world = player.worldSpaceGUI;
    if (!main || !world) {
        return false;
    }
    const bool over = main->overInterface || world->overInterface;
    if (over && overInterfaceBlocks && player.controllerType == "Keyboard") {
        return true;
    }
    if (main->showingTarget || main->showingInterface || main->preventClicks) {
        return true;
    }
    if (world->openedObjectButtons || world->preventClicks) {
        return true;
    }
    const Ref<InvInterface> inventory = main->invInterface;
    // An item being thrown or dragged needs the next click for itself.
    if (inventory && (inventory->thrownItem || inventory->draggedInvItem)) {
        return true;
    }
    return player.isOperating();
}

// A local player who is out of control fails the first test and is then treated like any other
// agent: it yields its controller if that one is local, or an empty reference.
Ref<Agent> blockingPlayer(Ref<Agent> agent) {
    if (isLocalPlayer(*agent)) {
        return agent;
    }
    const Ref<Agent> controller = agent->mindControlAgent;
    if (agent->oma && agent->oma->mindControlled() && controller && controller->localPlayer) {
        return controller;
    }
    return {};
}

// A menu counts only offline, since a multiplayer game runs on behind it. A time scale of 0 counts
// unless a freeze frame is what caused it: with freezeFrame set, the result is false.
bool pauseTest() {
    const bool menuOffline = gc->menuGUI && gc->menuGUI->onMenu && !gc->multiplayerMode;
    return menuOffline || (Time::timeScale() == 0 && gc->freezeFrame == kNoFreezeFrame);
}

// Can turn an accepted attack into a refused one, never the reverse. Unlike pauseTest, it refuses
// under an open menu in multiplayer too.
bool finalAttackChecks(const Agent& agent, bool result) {
    if ((gc->menuGUI && gc->menuGUI->onMenu) || (Time::timeScale() == 0 && gc->freezeFrame == kNoFreezeFrame)) {
        return false;
    }
    if (agent.isPlayer > 0 && agent.mainGUI && agent.mainGUI->showingTarget) {
        return false;
    }
    return result && !agent.dead();
}

Ref<ObjectReal> objectOfSprite(Ref<Node> sprite) {
    // An extra sprite sits two levels below the node that carries its object, so a node with this
    // name must have a parent and a grandparent.
    if (sprite->name.find("ExtraSprite") != std::string::npos) {
        return sprite->parent()->parent()->get<ObjectReal>();
    }
    const Ref<ObjectSprite> objectSprite = sprite->get<ObjectSprite>();
    return objectSprite ? objectSprite->objectReal : Ref<ObjectReal>();
}

Ref<Agent> agentOfSprite(Ref<Node> sprite) {
    const Ref<ObjectSprite> objectSprite = sprite->get<ObjectSprite>();
    return objectSprite ? objectSprite->agent : Ref<Agent>();
}

}  // namespace gorvanth::weapons
