// How a marker is discovered: by a player coming within sight of it, and what the map shows of a thing outside missions
// once it is seen.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_marker_text.h"
#include "quests/quest.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Seconds between two sight checks. Sighting needs no per-frame precision, and each check may go
// through all players.
constexpr float kSightPeriod = 0.1F;

}  // namespace

// Holds the sight checks back until the real player agent is set up, because its traits decide
// whether the map counts as already seen.
Routine QuestMarker::CheckIfMapFilled() {
    while (!gc->playerAgent) {
        co_await nextFrame();
    }
    while (gc->playerAgent && gc->playerAgent->objectName() == "TempPlayerAgent") {
        co_await nextFrame();
    }
    // Tests for an empty player again, since the loop above also ends when the agent disappears.
    // Outside debug mode, the name "Playerr" counts as not ready yet.
    while (!gc->playerAgent || !gc->playerAgent->setupStats ||
           (!gc->debugMode && gc->playerAgent->agentName() == "Playerr")) {
        co_await nextFrame();
    }
    // Setting playerSeen here doesn't skip sightPass: one pass still runs and carries the sighting
    // on to the mission and the icons.
    if (gc->playerAgent->statusEffects->hasTrait("MapFilled")) {
        playerSeen = true;
    } else if (gc->coopMode || gc->fourPlayerMode) {
        // In shared games one player with the trait is enough for everybody.
        if (gc->playerAgentList.any([](Ref<Agent> p) { return p->statusEffects->hasTrait("MapFilled"); })) {
            playerSeen = true;
        }
    }
    CheckIfSeen();
}

void QuestMarker::CheckIfSeen() {
    start(CheckIfSeen2(), "CheckIfSeen2");
}

// Waits one period, then runs a pass every 0.1 s until the marker has been seen. The pass that
// sets playerSeen is the last one, so it must leave the icons in their final look.
Routine QuestMarker::CheckIfSeen2() {
    co_await seconds(kSightPeriod);
    for (;;) {
        // sightPass reads the player's position without a check, so a moment without a player
        // skips the pass and the loop goes on.
        if (gc->playerAgent) {
            sightPass();
        }
        if (playerSeen) {
            co_return;
        }
        co_await seconds(kSightPeriod);
    }
}

void QuestMarker::sightPass() {
    const Vec2 here = tr->position().xy();
    const auto sees = [&](const Ref<Agent>& player) {
        // Mission markers go by distance even with the special vision. For the others that vision
        // replaces distance by the object's own flag, whichever player is asked.
        if (quest || !hasVeskVision) {
            return distance(player->curPosition, here) < visDistance;
        }
        return myObject && myObject->veskVisionSeen;
    };
    // The second test lets a sighting from elsewhere, such as the "MapFilled" trait, reach the
    // mission too.
    if (sees(gc->playerAgent) || playerSeen) {
        playerSeen = true;
        // With a giver, only the giver's marker makes the mission discovered here; coming near its
        // target alone doesn't.
        if (quest && (!quest->hasQuestGiver || giver())) {
            quest->discovered = true;
        }
    }
    // In shared games any player's sighting counts, and it marks the mission discovered whatever
    // role this marker has.
    if (gc->coopMode || gc->fourPlayerMode) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (sees(player) || playerSeen) {
                playerSeen = true;
                if (quest) {
                    quest->discovered = true;
                }
            }
        }
    }
    // Runs even while nothing has been seen, because some icons are shown before discovery.
    if (nonQuestObject()) {
        nonQuestObjectPass();
    } else if (nonQuestAgent()) {
        nonQuestAgentPass();
    }
}

void QuestMarker::nonQuestObjectPass() {
    const Ref<ObjectReal> object = myObject ? myObject.as<ObjectReal>() : Ref<ObjectReal>();
    if (!object) {
        return;
    }
    // An ordinary object appears on the big map only, and only after being seen.
    if (!object->isBigQuestObject || object->noBigQuestMarker) {
        if (playerSeen && smallImage2) {
            smallImage2->sprite = nonQuestSprite;
            smallImage2->color = vis;
            colorVis = true;
            colorInvis = false;
            if (questMarkerSmall2) {
                questMarkerSmall2->NetworkmarkerName(object->objectRealRealName);
            }
        }
        return;
    }
    // Also ends the polling after this pass.
    if (object->bigQuestMarkerAlwaysSeen) {
        playerSeen = true;
    }
    isBigQuestMarker = true;
    nonQuestObjectSprite = gc->gameResources->minimapImages()[15];
    if (object->showBigQuestMarker && mySprite) {
        mySprite->setSpriteId(targetSpriteOrange);
        mySprite->color = vis;
        if (questMarkerText) {
            questMarkerText->setTextColor(orange);
        }
    }
    // Asked once and kept: 0 means not asked yet, so later passes reuse the answer.
    if (hasQuestInvolvement == 0) {
        hasQuestInvolvement = object->QuestInvolvementFull() ? 2 : 1;
    }
    if (smallImage2) {
        smallImage2->sprite = nonQuestObjectSprite;
        // An object that also has a mission role keeps this icon invisible even once seen.
        smallImage2->color = hasQuestInvolvement == 2 ? invis : (playerSeen ? vis : invis);
    }
    // For "Courier" the corner map shows the object without waiting for a sighting.
    if (object->bigQuestType == "Courier" && smallImage) {
        smallImage->sprite = nonQuestObjectSprite;
        smallImage->color = vis;
        if (questMarkerSmall) {
            questMarkerSmall->NetworkmarkerName(object->objectRealRealName);
        }
    }
    colorVis = true;
    colorInvis = false;
    if (questMarkerSmall2) {
        questMarkerSmall2->NetworkmarkerName(object->objectRealRealName);
    }
}

// Like the object pass, but ordinary agents get an icon by their name, and an agent that must be
// discovered can show a faded icon beforehand.
void QuestMarker::nonQuestAgentPass() {
    const Ref<Agent> agent = myObject ? myObject.as<Agent>() : Ref<Agent>();
    if (!agent) {
        return;
    }
    const IndexedSprites images = gc->gameResources->minimapImages();
    bool iconSet = false;
    if (!agent->isBigQuestObject || agent->noBigQuestMarker) {
        const std::string& name = agent->objectName();
        const auto showOnBigMap = [&](int index) {
            if (smallImage2) {
                smallImage2->sprite = images[index];
                smallImage2->color = vis;
            }
            iconSet = true;
        };
        // A robot counts as seen from the first pass and shows on both maps.
        if (name == "Robot") {
            playerSeen = true;
            nonQuestAgentSprite = images[14];
            for (const Ref<Image> image : {smallImage, smallImage2}) {
                if (image) {
                    image->sprite = nonQuestAgentSprite;
                    image->color = vis;
                }
            }
            if (questMarkerSmall) {
                questMarkerSmall->NetworkmarkerName(agent->agentRealName);
            }
            iconSet = true;
        } else if (playerSeen && name == "Shopkeeper") {
            showOnBigMap(11);
        } else if (playerSeen && name == "Bartender") {
            showOnBigMap(12);
        } else if (playerSeen && name == "DrugDealer") {
            showOnBigMap(13);
        } else if (name == "MechEmpty") {
            // Needs no sighting and doesn't set playerSeen, so the passes go on until a player
            // comes near.
            showOnBigMap(16);
        }
        // No icon was chosen, so the visibility flags and the marker's name stay untouched.
        if (!iconSet) {
            return;
        }
        colorVis = true;
        colorInvis = false;
    } else {
        if (agent->bigQuestMarkerAlwaysSeen && !agent->bigQuestMarkerMustBeDiscovered) {
            playerSeen = true;
        }
        isBigQuestMarker = true;
        nonQuestAgentSprite = images[15];
        if (agent->showBigQuestMarker && mySprite) {
            mySprite->setSpriteId(targetSpriteOrange);
            // While passes still run, each one restores full colour, and onLateUpdate may fade or
            // hide it again.
            mySprite->color = vis;
            if (questMarkerText) {
                questMarkerText->setTextColor(orange);
            }
        }
        if (hasQuestInvolvement == 0) {
            hasQuestInvolvement = agent->QuestInvolvementFull() ? 2 : 1;
        }
        if (smallImage2) {
            smallImage2->sprite = nonQuestAgentSprite;
            // Must-discover agents show half transparent until seen, then fully, with or without a
            // mission role. Other agents with a mission role stay invisible; those without one
            // appear once seen.
            const bool mustDiscover = agent->bigQuestMarkerMustBeDiscovered;
            if (hasQuestInvolvement == 2) {
                smallImage2->color = mustDiscover ? (playerSeen ? vis : transparent) : invis;
            } else {
                smallImage2->color = playerSeen ? vis : (mustDiscover ? transparent : invis);
            }
        }
        if (oneOf(agent->bigQuestType, {"Courier", "Bouncer"}) && smallImage) {
            smallImage->sprite = nonQuestAgentSprite;
            smallImage->color = vis;
            if (questMarkerSmall) {
                questMarkerSmall->NetworkmarkerName(agent->agentRealName);
            }
        }
        colorVis = true;
        colorInvis = false;
        iconSet = true;
    }
    if (iconSet && questMarkerSmall2) {
        questMarkerSmall2->NetworkmarkerName(agent->agentRealName);
    }
}

}  // namespace gorvanth
