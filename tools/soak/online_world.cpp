// What a player sees of the floor, beside the replicated state: every live thing on it, copies and leftovers alike,
// with each agent's health and belongings, each container's contents, each item's flags and the sprite each thing
// shows. Peers that agree on the network's state can still part here, when a change was applied on one side only.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite_sources.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/network_identity.h"
#include "net/network_session.h"
#include "online.h"
#include "weapons/fire.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/object_real.h"

namespace gorvanth::soak {

namespace {

struct Entry {
    std::string key;
    std::string field;
    std::string value;
};

/// What an inventory holds, in its own order: name and count of every slot that is not empty.
std::string contents(const Ref<InvDatabase>& inventory) {
    if (!inventory) {
        return "none";
    }
    List<std::string> held;
    for (const Shared<InvItem>& item : inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            held.add(fmt::format("{}x{}", item->invItemName, item->invItemCount));
        }
    }
    return held.empty() ? "empty" : join(held, ",");
}

bool drawsNothing(const Sprite* sprite) {
    if (sprite == nullptr || sprite->empty()) {
        return true;
    }
    return std::ranges::all_of(sprite->image().pixels, [](const Rgba& pixel) { return pixel.a == 0; });
}

/// The picture as a player sees it: one that draws nothing reads as nothing, whatever its name.
std::string shownSprite(const PlayfieldObject& thing) {
    if (!thing.spr || !thing.spr->enabled() || drawsNothing(thing.spr->sprite())) {
        return "nothing";
    }
    return thing.spr->spriteName();
}

/// An animated object flips between its picture and the same name with a 2 or a B, each peer on its own clock. A kind
/// whose own name ends so, as the overclocked generator's, keeps it: its frames are that name and the name with a B.
std::string stillSprite(const ObjectReal& object) {
    std::string name = shownSprite(object);
    bool animated = object.animates;
    for (const Ref<ObjectReal>& other : gc->objectRealListAnimator) {
        animated = animated || other.get() == &object;
    }
    if (animated && name.size() > 1 && name != object.objectName() && (name.back() == '2' || name.back() == 'B')) {
        name.pop_back();
    }
    // A saw spins only while it is on one of this game's screens, and until it first comes onto one it shows its
    // kind's own picture whichever way it runs: a game that has never seen it holds a picture that nobody there sees.
    // Whenever it is seen it shows the frames of its direction.
    if (object.objectName() == "SawBlade" && oneOf(name, {"SawBlade", "SawBladeE"}) && !object.direction().empty()) {
        name = hazards::alongY(object.direction()) ? "SawBlade" : "SawBladeE";
    }
    return name;
}

/// A thing with a network id is named by it on every peer. A thing without one is named after the networked thing
/// that it hangs from, or else by its kind and resting place, which the same seed gives it everywhere.
std::string keyOf(const PlayfieldObject& thing, std::string_view kind, std::string_view name) {
    const std::uint32_t id = thing.networkIdentity ? thing.networkIdentity->netId : thing.objectNetID;
    if (id != 0) {
        return fmt::format("{} {} #{}", kind, name, id);
    }
    const Ref<Node> parent = thing.node()->parent();
    if (const Ref<PlayfieldObject> holder = parent ? parent->getInParent<PlayfieldObject>() : Ref<PlayfieldObject>()) {
        if (holder->networkIdentity && holder->networkIdentity->netId != 0) {
            return fmt::format("{} {} of #{}", kind, name, holder->networkIdentity->netId);
        }
    }
    const Vec2 place = thing.node()->position().xy();
    return fmt::format("{} {} at {:.2f} {:.2f}", kind, name, place.x, place.y);
}

/// What a chest holds, by name: a client learns only the names of a container's items, and fills in each count from
/// the catalogue.
std::string names(const Ref<InvDatabase>& inventory) {
    List<std::string> held;
    for (const Shared<InvItem>& item : inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            held.add(item->invItemName);
        }
    }
    return held.empty() ? "empty" : join(held, ",");
}

/// The agents of this game alone: the stand-in for the controller, the backups that wait outside the floor, and the
/// helpers of world objects, which the server keeps to itself.
bool ownHelper(const Agent& agent) {
    const bool unshared = !agent.networkIdentity || agent.networkIdentity->netId == 0;
    return agent.isDummy || agent.node()->name.find("BackupAgent") != std::string::npos ||
           (unshared && agent.agentName() == "ObjectAgent");
}

void addAgent(List<Entry>& entries, const Agent& agent) {
    if (ownHelper(agent)) {
        return;
    }
    const std::string key = keyOf(agent, "agent", agent.agentName());
    entries.add({key, "health", fmt::format("{:.2f}", agent.health)});
    entries.add({key, "healthMax", fmt::format("{:.2f}", agent.healthMax)});
    entries.add({key, "dead", fmt::format("{}", agent.dead())});
    // Every peer holds what the players carry; what the others carry the server alone knows until it comes out.
    if (agent.isPlayer != 0) {
        entries.add({key, "inventory", contents(agent.inventory)});
    }
}

/// The unseen helpers that a door or window keeps beside it: what becomes of them each peer works out for itself.
bool unseenHelper(const ObjectReal& object) {
    const bool unshared = !object.networkIdentity || object.networkIdentity->netId == 0;
    const Ref<Node> parent = object.node()->parent();
    return unshared && parent && parent->getInParent<PlayfieldObject>() && shownSprite(object) == "nothing";
}

void addObject(List<Entry>& entries, const ObjectReal& object) {
    if (unseenHelper(object)) {
        return;
    }
    const std::string key = keyOf(object, "object", object.objectName());
    entries.add({key, "destroyed", fmt::format("{}", object.destroyed())});
    entries.add({key, "sprite", stillSprite(object)});
    if (object.objectInvDatabase) {
        entries.add({key, "contents", names(object.objectInvDatabase)});
    }
}

void addItem(List<Entry>& entries, const Item& item) {
    // Giblets fly from a death on each peer by itself, and wreckage is strewn on each by itself, as dust is.
    const bool unshared = !item.networkIdentity || item.networkIdentity->netId == 0;
    if (item.isGiblet || (unshared && item.invItem && oneOf(item.invItem->invItemName, {"Giblet", "Wreckage"}))) {
        return;
    }
    const std::string name = item.invItem ? item.invItem->invItemName : "(no record)";
    const std::string key = keyOf(item, "item", name);
    entries.add({key, "count", fmt::format("{}", item.invItem ? item.invItem->invItemCount : 0)});
    // Whether people may take an item from the floor is the server's to know: only its people think.
    entries.add({key, "sprite", shownSprite(item)});
}

/// A fire that the host has put out fades on a client for a second after the word comes. A word that came as everyone
/// stopped leaves the copy fading, and it goes with the first frame played again.
bool fadingOut(const NetworkIdentity& identity) {
    const Ref<Fire> fire = identity.node()->get<Fire>();
    return fire && fire->destroyingOnClient;
}

/// Copies of the network's objects that stand in the scene without being in this game's table of them: what a floor
/// change left behind.
void addStrays(List<Entry>& entries) {
    List<Ref<NetworkIdentity>> known = netSession::clientObjects();
    for (const Ref<NetworkIdentity>& identity : findAllOfType<NetworkIdentity>()) {
        if (identity && identity->netId != 0 && !known.contains(identity) && !fadingOut(*identity)) {
            const Ref<PlayfieldObject> thing = identity->node()->get<PlayfieldObject>();
            const std::string name = thing ? thing->node()->name : identity->node()->name;
            entries.add({fmt::format("stray {} {}", identity->assetId, name), "live", "true"});
        }
    }
}

}  // namespace

WorldDigest digestWorld() {
    List<Entry> entries;
    for (const Ref<Agent>& agent : findAllOfType<Agent>()) {
        addAgent(entries, *agent);
    }
    for (const Ref<ObjectReal>& object : findAllOfType<ObjectReal>()) {
        addObject(entries, *object);
    }
    for (const Ref<Item>& item : findAllOfType<Item>()) {
        addItem(entries, *item);
    }
    addStrays(entries);
    List<std::string> lines;
    for (const Entry& entry : entries) {
        lines.add(fmt::format("{}\t{}\t{}\n", entry.key, entry.field, entry.value));
    }
    // Two things of one kind at one place come in the order of their values.
    lines.sort([](const std::string& a, const std::string& b) { return a < b; });
    WorldDigest digest{.hash = 14695981039346656037ull};
    std::string previous;
    for (const std::string& line : lines) {
        for (const char c : line) {
            digest.hash = (digest.hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        digest.lines += line;
        const std::string key = line.substr(0, line.find('\t'));
        digest.things += key != previous ? 1 : 0;
        previous = key;
    }
    return digest;
}

}  // namespace gorvanth::soak
