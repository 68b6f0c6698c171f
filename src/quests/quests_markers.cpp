// The marker groups of missions and of the things the map shows: one over the thing, one on each map, and a caption.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

using quest_rules::agentOf;
using quest_rules::objectOf;

// Applies on the big map to markers of missions and of the home base; the non-quest kinds stay at
// normal size there.
constexpr Vec3 kBigMapScale{1.5F, 1.5F, 1};
// A client looks for targets this many times, about a second apart, because they may not all be
// present at the first look. The server looks once.
constexpr int kClientPasses = 10;

bool isNonQuest(std::string_view markerType) {
    return markerType == "NonQuestObject" || markerType == "NonQuestAgent";
}

bool isBigQuestThing(const PlayfieldObject& thing) {
    return thing.isBigQuestObject && !thing.noBigQuestMarker;
}

/// The nest of the captions over markers, made on first use where the scene has none.
Ref<Node> captionNest() {
    // The nest is kept on the gui so that later captions skip the search by name. Without a gui
    // the search runs on each call, and finds the node that an earlier call made.
    const Ref<WorldSpaceGUI> gui = gc->worldSpaceGUI;
    if (gui && gui->questMarkerTextNest) {
        return gui->questMarkerTextNest;
    }
    Ref<Node> nest = findNode("QuestMarkerTextNest");
    if (!nest) {
        nest = gc->worldSpaceGUIMainTr ? gc->worldSpaceGUIMainTr->addChild("QuestMarkerTextNest")
                                       : Node::create("QuestMarkerTextNest");
    }
    if (gui) {
        gui->questMarkerTextNest = nest;
    }
    return nest;
}

/// The next entry of one of the streaming world's pools, made when the pool runs out.
Ref<Node> fromPool(List<Ref<Node>>& pool, int& count, int& iterator, const std::string& prefab, Ref<Node> parent) {
    // The iterator is the index of the next entry to hand out. Both counters are references into
    // the streaming world, so they carry on between calls. With 3 entries and the iterator at 3, a
    // fourth is made, count becomes 4, entry 3 is handed out and the iterator moves to 4.
    if (iterator >= count || iterator >= pool.size()) {
        pool.add(instantiate(prefab, {.parent = parent}));
        count += 1;
    }
    // A marker that was destroyed rather than handed back still holds its place in the pool; a new one takes it.
    if (!pool[iterator]) {
        pool[iterator] = instantiate(prefab, {.parent = parent});
    }
    const Ref<Node> entry = pool[iterator];
    iterator += 1;
    // A reused entry may hang under another parent, lie elsewhere or be switched off, so all three
    // are set again. Its scale is not touched here; callers that need one set it themselves.
    entry->setParent(parent, Keep::Local);
    entry->setLocalPosition({});
    entry->setActive(true);
    return entry;
}

std::string mapName(const Ref<PlayfieldObject>& thing) {
    if (const Ref<Agent> agent = agentOf(thing)) {
        return agent->agentRealName;
    }
    if (const Ref<ObjectReal> object = objectOf(thing)) {
        // A trigger floor is named after what it triggers. If the cast fails, it falls back to the
        // ordinary object name below.
        if (object->objectName() == "EventTriggerFloor") {
            if (const Ref<EventTriggerFloor> floor = object.as<EventTriggerFloor>()) {
                return gc->nameDB->GetName(floor->triggerType(), "Object");
            }
        }
        return object->objectRealRealName;
    }
    if (const Ref<Item> item = thing.as<Item>()) {
        return item->invItem ? item->invItem->invItemRealName : std::string();
    }
    return {};
}

/// The target learns what it is to the mission: someone to kill or to rescue, a prisoner to free, a thing to destroy
/// or to use. A person who gives or ends a mission of its own is not made a target of another.
void markTarget(const Ref<PlayfieldObject>& myObject, const Shared<Quest>& newQuest) {
    // Kinds that match no branch, such as Escort or Deliver, leave the target as it is. The marker
    // is made either way, since CreateQuestMarker calls this only for the extra marks.
    const std::string& kind = newQuest->questType;
    const Ref<Agent> agent = agentOf(myObject);
    const bool bystander = agent && !agent->questGiverQuest && !agent->questEnderQuest;
    const Ref<ObjectReal> object = objectOf(myObject);
    if (oneOf(kind, {"Kill", "KillAll", "KillAndRetrieve", "MayorQuest"}) && bystander) {
        agent->killForQuest = newQuest;
        for (const Ref<Agent> player : gc->playerAgentList) {
            // Zombified players get their Hateful reaction set up towards the victim here, one
            // player at a time.
            if (player->zombified) {
                player->relationships->SetupZombieReaction("Hateful", agent);
            }
        }
        agent->isQuestObject = true;
    } else if (oneOf(kind, {"Rescue", "FreeSlave"}) && bystander) {
        agent->rescueForQuest = newQuest;
        agent->oma->setRescuingForQuest(true);
        agent->isQuestObject = true;
    } else if (kind == "PrisonBreak") {
        // No mission pointer is stored in this case, only the flag, and the bystander rule does
        // not apply.
        myObject->isQuestObject = true;
    } else if (oneOf(kind, {"Destroy", "DestroyAll"}) && object) {
        object->destroyForQuest = newQuest;
        object->isQuestObject = true;
    } else if (oneOf(kind, {"DestroyAndRetrieve", "Retrieve", "UseObject", "UseAll", "PlantItem"}) && object) {
        object->useForQuest = newQuest;
        object->isQuestObject = true;
    } else if (kind == "FindBombs" && object && !gc->loadComplete) {
        // Only while the level is still loading. A marker made for the same kind later leaves
        // these two fields alone.
        object->useForQuest = newQuest;
        object->isQuestObject = true;
    }
}

}  // namespace

void Quests::SetupQuestMarkers(Shared<Quest> newQuest) {
    Quest& quest = *newQuest;
    // A client sets up a mission once and skips a finished one. The server is not held back by
    // either test, so each call there makes markers again.
    if (!gc->serverPlayer && (quest.questStatus == "Done" || quest.setupQuestMarkers)) {
        return;
    }
    quest.setupQuestMarkers = true;
    // One person in both roles gets a single marker that carries both flags, instead of two on top
    // of each other. An ender is marked only when the mission has a giver.
    if (quest.questGiver && quest.questGiver == quest.questEnder) {
        CreateQuestMarker(quest.questGiver, newQuest, "QuestGiverAndEnder");
    } else if (quest.questGiver) {
        CreateQuestMarker(quest.questGiver, newQuest, "QuestGiver");
        if (quest.questEnder) {
            CreateQuestMarker(quest.questEnder, newQuest, "QuestEnder");
        }
    }
    // Clients leave out targets that are already dealt with: an agent who is dead and not coming
    // back or teleporting, or an object destroyed or used. The server leaves out none.
    const auto excluded = [](const Ref<PlayfieldObject>& target) {
        if (gc->serverPlayer) {
            return false;
        }
        if (const Ref<Agent> agent = agentOf(target)) {
            return agent->dead() && !agent->resurrect && !agent->teleporting;
        }
        const Ref<ObjectReal> object = objectOf(target);
        return object && (object->destroyed() || object->usedObject());
    };
    bool cantCreateOnClient1 = false;
    for (const Ref<PlayfieldObject> target : {quest.questTarget1, quest.questTarget2, quest.questTarget3}) {
        if (!target) {
            continue;
        }
        if (excluded(target)) {
            // Only the first target sets the flag. The routine below then looks for the wanted
            // item itself, as when the agent who was to carry it is already dead.
            cantCreateOnClient1 = cantCreateOnClient1 || target == quest.questTarget1;
            continue;
        }
        CreateQuestMarker(target, newQuest, "QuestTarget");
    }
    // The routine runs on after this method returns, so it takes its own share of the mission
    // instead of a reference.
    start(SetupQuestMarkers2(newQuest, cantCreateOnClient1), "SetupQuestMarkers2");
}

Routine Quests::SetupQuestMarkers2(Shared<Quest> newQuest, bool cantCreateOnClient1) {
    // Lives as long as the routine and keeps later passes from marking or counting the same thing
    // twice.
    List<Ref<PlayfieldObject>> dealtWith;
    const auto dealt = [&](const Ref<PlayfieldObject>& thing) { return dealtWith.contains(thing); };
    for (int pass = 0;; ++pass) {
        Quest& quest = *newQuest;
        const std::string& kind = quest.questType;
        const bool client = !gc->serverPlayer;
        if (client && cantCreateOnClient1 &&
            oneOf(kind, {"Retrieve", "KillAndRetrieve", "FindBombs", "DestroyAndRetrieve", "MayorQuest"}) &&
            !gc->cinematic) {
            // Stands in for the first target on a client: the item with the mission's name is
            // marked wherever it now is. The search ends at the first match, even if that one was
            // dealt with in an earlier pass.
            for (int i = 0; i < gc->itemDic.size(); ++i) {
                const Ref<Item> item = gc->itemDic.valueAt(i);
                if (item && item->invItem && item->invItem->invItemName == quest.questTargetName1) {
                    if (!dealt(item)) {
                        CreateQuestMarker(item, newQuest, "QuestTarget");
                        dealtWith.add(item);
                    }
                    break;
                }
            }
        }
        // The podium becomes a target only once triggerPoint is 2. If that happens during the
        // passes, a later one catches it, and CreateQuestMarker then moves the mission's chunk to
        // the podium's.
        if (client && kind == "MayorQuest" && quest.triggerPoint == 2) {
            const Ref<ObjectReal> podium = quest_rules::firstObjectNamed("Podium");
            if (podium && !dealt(podium)) {
                CreateQuestMarker(podium, newQuest, "QuestTarget");
                dealtWith.add(podium);
            }
        }
        const Ref<Agent> target1 = agentOf(quest.questTarget1);
        const Ref<ObjectReal> object1 = objectOf(quest.questTarget1);
        if (kind == "KillAll" && target1) {
            // Victims share the start chunk and the owner of the first target; guards, bouncers
            // and ghosts are passed over.
            for (const Ref<Agent> agent : gc->agentList) {
                if (agent->startingChunk() != quest.chunkTarget || agent->ownerID != target1->ownerID ||
                    oneOf(agent->agentName(), {"Bouncer", "Guard", "Guard2"}) || agent->ghost || dealt(agent)) {
                    continue;
                }
                // The first target usually has its marker from SetupQuestMarkers already, so it
                // gets no second one here. It still gets wontFlee below, as do dead agents that a
                // client leaves unmarked.
                if (!agent->questObjectMarker && (gc->serverPlayer || !agent->dead())) {
                    CreateQuestMarker(agent, newQuest, "QuestTarget");
                }
                agent->wontFlee = true;
                dealtWith.add(agent);
            }
        } else if (kind == "FreeSlave") {
            // No markers are made in this case; the agents found only have wontFlee set.
            for (const Ref<Agent> agent : gc->agentList) {
                if (agent->startingChunk() == quest.chunkTarget && agent->agentName() == "Slavemaster" &&
                    !dealt(agent)) {
                    agent->wontFlee = true;
                    dealtWith.add(agent);
                }
            }
        } else if ((kind == "UseAll" || kind == "DestroyAll") && object1) {
            for (const Ref<ObjectReal> object : gc->objectRealList) {
                if (object->startingChunk() != quest.chunkTarget || object->objectName() != object1->objectName() ||
                    dealt(object)) {
                    continue;
                }
                // A client gives no marker to an object already destroyed under DestroyAll, yet
                // the lines below still count it, so the total covers the finished ones too.
                const bool markable = kind == "UseAll" || gc->serverPlayer || !object->destroyed();
                if (!object->questObjectMarker && markable) {
                    CreateQuestMarker(object, newQuest, "QuestTarget");
                }
                object->importantToClient = true;
                // Counted once per object thanks to dealtWith: four matching objects add 4 over
                // ten passes, not 40.
                quest.totalTargets += 1;
                dealtWith.add(object);
            }
        } else if (kind == "PrisonBreak") {
            for (const Ref<Agent> agent : gc->agentList) {
                // Only prisoners who belong to no owner (ownerID 0) in the mission's chunk are
                // marked.
                if (agent->startingChunk() == quest.chunkTarget && agent->prisoner >= 1 && agent->ownerID == 0 &&
                    !dealt(agent)) {
                    if (!agent->questObjectMarker) {
                        CreateQuestMarker(agent, newQuest, "QuestTarget");
                    }
                    dealtWith.add(agent);
                }
            }
        }
        // The wait comes before the test, so even the server's single pass lasts a second. On a
        // client the tenth pass (pass is 9) is the last.
        co_await seconds(1);
        if (gc->serverPlayer || pass + 1 >= kClientPasses) {
            co_return;
        }
    }
}

// Makes the marker over the thing first, then one for each map, then a caption where the kind
// needs one, and links them to each other. The mission may be null for kinds that belong to none,
// but the thing must exist.
void Quests::CreateQuestMarker(Ref<PlayfieldObject> myObject, Shared<Quest> newQuest, std::string markerType,
                               std::string homeBaseMarkerType) {
    PlayfieldObject& thing = *myObject;
    const bool streaming = gc->streamingWorld && gc->streamingWorldController;
    const bool bigQuestThing = isBigQuestThing(thing) && isNonQuest(markerType);
    const std::string kindName = newQuest ? newQuest->questType : thing.objectName();
    // A target of a Kill mission is named "QuestTarget (Kill)". Without a mission, the thing's own
    // name stands in the brackets, and big quest things get their own prefix.
    const std::string name =
        (!newQuest && isBigQuestThing(thing) ? std::string("BigQuestTarget (") : markerType + " (") + kindName + ")";

    // Null outside the open world, and each part of the marker then is created new instead of
    // drawn from a pool.
    StreamingWorld* pools = streaming ? &*gc->streamingWorldController : nullptr;
    const Ref<Node> markerNode = pools ? fromPool(pools->questMarkerList, pools->questMarkerCount,
                                                  pools->questMarkerIterator, questMarkerPrefab, thing.node())
                                       : instantiate(questMarkerPrefab, {.parent = thing.node()});
    markerNode->name = name;
    const Ref<QuestMarker> marker = markerNode->get<QuestMarker>();
    // A pooled marker can come back with the values of its last use, so this flag and the mission
    // are written each time.
    marker->isDestroyStreaming = false;
    marker->quest = newQuest;

    // Both maps draw from the same pool. Where a map is absent the marker is made without a
    // parent, so the code below can rely on having two.
    const auto mapMarker = [&](Ref<Node> map) {
        const Ref<Node> node = pools ? fromPool(pools->questMarkerSmallList, pools->questMarkerSmallCount,
                                                pools->questMarkerSmallIterator, questMarkerSmallPrefab, map)
                                     : instantiate(questMarkerSmallPrefab, {.parent = map});
        node->name = name;
        if (const Ref<Minimap> minimap = map ? map->getInParent<Minimap>() : Ref<Minimap>()) {
            minimap->AnchorAtPicture(node->get<RectNode>());
        }
        return node->get<QuestMarkerSmall>();
    };
    // On the small map the markers hang on the picture, which scrolls in the open world.
    const Ref<QuestMarkerSmall> small = mapMarker(gc->minimap ? gc->minimap->markerLayer() : Ref<Node>());
    const Ref<QuestMarkerSmall> small2 = mapMarker(gc->minimapBig ? gc->minimapBig->node() : Ref<Node>());
    gc->questMarkerSmallList.add(small);
    gc->questMarkerSmallList.add(small2);
    if (small->circleCollider2D) {
        small->circleCollider2D->setEnabled(false);
    }
    // Set on both even where it is 1, because a pooled marker may have been enlarged on the big
    // map before and now serve the small one.
    small->node()->setLocalScale({1, 1, 1});
    small2->node()->setLocalScale(isNonQuest(markerType) ? Vec3{1, 1, 1} : kBigMapScale);
    small->NetworkminimapBig(false);
    small2->NetworkminimapBig(true);
    small->quest = newQuest;
    small2->quest = newQuest;

    // Stays empty for givers, enders and ordinary non-quest things, which is why later users test
    // it first.
    Ref<QuestMarkerText> caption;
    const auto makeCaption = [&](std::string captionName) {
        const Ref<Node> nest = captionNest();
        const Ref<Node> node = pools ? fromPool(pools->questMarkerTextList, pools->questMarkerTextCount,
                                                pools->questMarkerTextIterator, questMarkerTextPrefab, nest)
                                     : instantiate(questMarkerTextPrefab, {.parent = nest});
        node->name = std::move(captionName);
        caption = node->get<QuestMarkerText>();
        caption->playfieldObject = myObject;
        caption->questMarker = marker;
    };

    if (markerType == "QuestTarget" && newQuest) {
        makeCaption(name);
        caption->quest = newQuest;
        // A mission target's caption starts out invisible; the other captions made below keep the
        // alpha they come with.
        if (caption->canvasGroup) {
            caption->canvasGroup->alpha = 0;
        }
        markTarget(myObject, newQuest);
        newQuest->lineQuestMarkers.add(marker);
        // The mission's chunk follows the podium, so the ID must be set before the search that
        // compares against it.
        if (thing.objectName() == "Podium") {
            newQuest->chosenChunkID = thing.startingChunk();
            newQuest->chosenChunk = gc->loadLevel->levelChunks.find(
                [&](Ref<Chunk> chunk) { return chunk->chunkID == newQuest->chosenChunkID; });
        }
    }

    // The caption is linked here only for mission targets. The branches below that make one later
    // have to set questMarkerText again.
    marker->questMarkerSmall = small;
    marker->questMarkerSmall2 = small2;
    marker->questMarkerText = caption;
    small->questMarker = marker;
    small2->questMarker = marker;
    // A map that is closed has not woken its markers yet, so their images are taken here.
    marker->smallImage = small->get<Image>();
    marker->smallImage2 = small2->get<Image>();
    const std::string shownName = mapName(myObject);
    small->NetworkmarkerName(shownName);
    small2->NetworkmarkerName(shownName);

    // The old marker goes before the new one is stored in the same field further down; the other
    // way round, the new one would be destroyed. A destroyed pool entry is replaced by fromPool
    // when its turn comes.
    if (thing.nonQuestObjectMarker) {
        destroy(thing.nonQuestObjectMarker->node());
        thing.nonQuestObjectMarker = {};
    }
    if (oneOf(markerType, {"QuestGiver", "QuestGiverAndEnder"})) {
        marker->Networkgiver(true);
    }
    if (oneOf(markerType, {"QuestEnder", "QuestGiverAndEnder"})) {
        marker->Networkender(true);
    }
    if (oneOf(markerType, {"QuestGiver", "QuestEnder", "QuestGiverAndEnder", "QuestTarget"})) {
        if (markerType == "QuestTarget") {
            marker->Networktarget(true);
        }
        // Holds only the latest marker of the thing. The routine above reads it to avoid marking
        // the same target twice.
        thing.questObjectMarker = marker;
    } else if (isNonQuest(markerType)) {
        if (markerType == "NonQuestObject") {
            marker->NetworknonQuestObject(true);
        } else {
            marker->NetworknonQuestAgent(true);
        }
        thing.nonQuestObjectMarker = marker;
        // A big quest thing gets a caption as well, and both map markers learn which big quest
        // they stand for.
        if (bigQuestThing) {
            for (const Ref<QuestMarkerSmall> map : {small, small2}) {
                map->isBigQuest = true;
                map->bigQuest = thing.bigQuestType;
            }
            makeCaption(name);
            caption->isBigQuest = true;
            caption->bigQuestType = thing.bigQuestType;
            marker->questMarkerText = caption;
        }
    } else if (markerType == "HomeBaseMarker") {
        marker->isHomeBaseMarker = true;
        marker->NetworkhomeBaseMarkerType(homeBaseMarkerType);
        thing.homeBaseMarker = marker;
        // Named after the home base type instead of the thing, unlike the marker itself.
        makeCaption(markerType + " (" + homeBaseMarkerType + ")");
        marker->questMarkerText = caption;
    }
    // In the open world each marker is started from here. Elsewhere this happens only in
    // multiplayer, for kinds other than the non-quest ones, and not at the home base.
    const bool startNow = streaming || (gc->multiplayerMode && !isNonQuest(markerType) && gc->levelType != "HomeBase");
    if (startNow) {
        start(StartQuestMarkers(marker, small, small2, caption));
    }
}

Routine Quests::StartQuestMarkers(Ref<QuestMarker> questMarker, Ref<QuestMarkerSmall> questMarkerSmall,
                                  Ref<QuestMarkerSmall> questMarkerSmall2, Ref<QuestMarkerText> questMarkerText) {
    // During this frame any of the four may be destroyed or go back to a pool, so each is tested
    // again afterwards.
    co_await nextFrame();
    // In the open world a marker that is gone or switched off ends the start for its map markers
    // and caption too. Elsewhere each part is judged by itself.
    if (gc->streamingWorld && (!questMarker || !questMarker->node()->activeInHierarchy())) {
        co_return;
    }
    // reallyStarted keeps a part from being started twice if something else got to it first.
    if (questMarker && !questMarker->reallyStarted) {
        questMarker->StartReal();
    }
    for (const Ref<QuestMarkerSmall> small : {questMarkerSmall, questMarkerSmall2}) {
        if (small && !small->reallyStarted) {
            small->StartReal();
        }
    }
    if (questMarkerText && !questMarkerText->reallyStarted) {
        questMarkerText->StartReal();
    }
}

// Writes only the pictures that the kind needs and leaves the other fields as they were. A name
// without a picture gives null. In general questTargetName1 names the item and questTargetName2
// the object.
void Quests::SetupQuestSheetSprites(Shared<Quest> newQuest) {
    Quest& quest = *newQuest;
    const GameResources& res = *gc->gameResources;
    const auto body = [&](const Ref<PlayfieldObject>& who) {
        return who ? res.bodyDic.getOr(who->objectName(), nullptr) : nullptr;
    };
    const auto object = [&](std::string_view name) { return res.objectDic.getOr(name, nullptr); };
    const auto item = [&](std::string_view name) { return res.itemDic.getOr(name, nullptr); };
    const std::string& kind = quest.questType;
    if (oneOf(kind, {"PlantItem", "UseAll", "Retrieve", "DestroyAll", "Destroy", "UseObject"})) {
        quest.targetObjectSprite = object(quest.questTargetName2);
    } else if (kind == "DestroyAndRetrieve") {
        quest.targetObjectSprite = object(quest.questTargetName2);
        quest.targetItemSprite = item(quest.questTargetName1);
    } else if (oneOf(kind, {"Rescue", "Kill", "RoughUp", "KillAll", "GiveStatusEffect", "FreeSlave", "PrisonBreak"})) {
        quest.targetAgentSprite = body(quest.questTarget1);
    } else if (kind == "RetrieveDontKill") {
        // Here the object's name comes from the first target itself, not from questTargetName2,
        // and the second target is the agent. Either may be missing, which gives null.
        quest.targetObjectSprite = quest.questTarget1 ? object(quest.questTarget1->objectName()) : nullptr;
        quest.targetAgentSprite = body(quest.questTarget2);
        quest.targetItemSprite = item(quest.questTargetName1);
    } else if (kind == "KillAndRetrieve") {
        quest.targetAgentSprite = body(quest.questTarget1);
        quest.targetItemSprite = item(quest.questTargetName1);
    } else if (kind == "Escort") {
        quest.targetAgentSprite = body(quest.questTarget1);
        // The second picture shows the ender, the person at whom the escort finishes.
        quest.targetAgent2Sprite = body(quest.questEnder);
    } else if (kind == "Deliver") {
        quest.targetItemSprite = item(quest.questTargetName1);
    } else if (kind == "MayorQuest") {
        // The hat is looked up among the items, though its picture goes into the field for the
        // object.
        quest.targetObjectSprite = item("MayorHat");
    }
}

}  // namespace gorvanth
