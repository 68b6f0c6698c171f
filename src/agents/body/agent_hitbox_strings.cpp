// The names of the body, head and eye sprites for the eight facings, composed once for each change of looks.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "editor/custom_campaign_config.h"
#include "editor/custom_map_data_groups.h"
#include "level/content/campaign_data.h"
#include "menus/characters/save_character_data.h"

namespace gorvanth {
namespace {

using namespace BodyNames;

constexpr const char* kNoCustomData = "customCharacterData is null. Please check if it's properly initialized.";

/// The words that a facing completes.
struct BaseNames {
    std::string body;
    // Stands when an initializer gives only the body: BaseNames{"Mech"} leaves the plain "Eyes"
    // here.
    std::string eyes = "Eyes";
};

/// Skins and the Chinese uniforms exist in some editions only.
std::string clothes(const Agent& agent, const std::string& type, bool editionHasVariants) {
    if (!editionHasVariants) {
        return type;
    }
    // A worn skin replaces the type altogether, giving "Cloth" plus the skin name; the uniform
    // variant is appended to the type only when no skin is worn.
    return wearsSkin(agent) ? "Cloth" + agent.agentSkinName() : type + chineseVariant(type);
}

// Hands records to all four player agents, not just the one being set up, and has to run before
// customNames reads its agent's record. It overwrites whatever record a player already holds.
void takeCampaignCharacters() {
    if (!gc->customCampaign || !gc->usingCustomCampaignCharacters) {
        return;
    }
    guarded("Error in reading the characters of the custom campaign", [] {
        const auto config = CustomCampaignConfig::Try2GetConfig(CustomMapDataGroups::LoadCustomKeyCampaign());
        if (!config) {
            return;
        }
        const CampaignData& campaign = *config->data;
        const std::pair<Ref<Agent>, Shared<SaveCharacterData>> casting[] = {
            {gc->playerAgent, campaign.customCharacterData},
            {gc->playerAgent2, campaign.customCharacterData2},
            {gc->playerAgent3, campaign.customCharacterData3},
            {gc->playerAgent4, campaign.customCharacterData4},
        };
        for (const auto& [player, character] : casting) {
            if (player) {
                player->customCharacterData = character;
            }
        }
    });
}

// Moves the waiting record out with std::exchange, so the slot is null afterwards and a second
// call cannot take it again. Slots are indexed by isPlayer itself: slot 0 is not used here, and an
// isPlayer of slots.size() or more is turned away.
void takeHomeBaseCharacter(Agent& agent) {
    auto& slots = gc->sessionDataBig->homeBaseCustomCharacter;
    if (gc->levelType != "HomeBase" || agent.isPlayer <= 0 || agent.isPlayer >= slots.size() || agent.isDummy) {
        return;
    }
    Shared<SaveCharacterData>& waiting = slots[agent.isPlayer];
    if (!agent.customCharacterData) {
        logError("customCharacterData1 is null. Please check if it's properly initialized.");
        // The slot may be null as well; the agent then still has no record, which is why
        // customNames tests again after this call.
        agent.customCharacterData = std::exchange(waiting, {});
    } else if (agent.customCharacterData->bodyType.empty() && waiting) {
        // Reached only when the slot holds something, so a record without a body type is not
        // swapped for null.
        logError("customCharacterData2 is null. Please check if it's properly initialized.");
        agent.customCharacterData = std::exchange(waiting, {});
    }
}

std::optional<BaseNames> customNames(Agent& agent) {
    takeCampaignCharacters();
    if (!agent.customCharacterData) {
        logError(kNoCustomData);
    }
    takeHomeBaseCharacter(agent);
    // Read after both sources have had their turn, since either may have replaced the agent's
    // record.
    const Shared<SaveCharacterData> character = agent.customCharacterData;
    if (!character) {
        logError(kNoCustomData);
        return std::nullopt;
    }
    agent.agentRealName = character->characterName;
    return BaseNames{character->bodyType, character->eyesType.empty() ? "Eyes" : character->eyesType};
}

/// None for a custom character whose record is lost.
std::optional<BaseNames> baseNames(AgentHitbox& body) {
    Agent& agent = *body.agent;
    const std::string& type = agent.agentName();
    // Tested first, so a zombie whose original name is "Custom" does not go through customNames.
    // Its clothes come from the original name, while its eyes are "EyesZombie" even when the body
    // is the undressed one.
    if (type == "Zombie") {
        settleZombieOrigin(agent);
        return BaseNames{
            undressSwimmer(body) ? "ShapeShifter" : clothes(agent, agent.agentOriginalName, gc->phoneVersion),
            "EyesZombie"};
    }
    // An agent whose original name is "Custom" keeps its record's looks under another current
    // name, unless the NewCharacterEveryLevel challenge is on; then the current name decides.
    if (type == "Custom" || (agent.agentOriginalName == "Custom" && !gc->hasChallenge("NewCharacterEveryLevel"))) {
        return customNames(agent);
    }
    if (oneOf(type, {"MechFilled", "MechEmpty"})) {
        return BaseNames{"Mech"};
    }
    if (undressSwimmer(body)) {
        return BaseNames{"ShapeShifter"};
    }
    return BaseNames{clothes(agent, type, gc->chineseVersion), type == "Cannibal" ? "EyesCannibal" : "Eyes"};
}

/// A sprite's name in every facing. Every body asks for the same few, so each list is made once; a body copies it into
/// the room of its own emptied list.
const List<std::string>& inAllFacings(const std::string& base) {
    // Lives as long as the program and is keyed by the base name. Names are added in the order of
    // kFacings, so one index picks the same facing in every list.
    static Map<std::string, List<std::string>> made;
    if (const List<std::string>* known = made.find(base)) {
        return *known;
    }
    List<std::string>& names = made.getOrAdd(base);
    names.items().reserve(static_cast<std::size_t>(BodyLayout::kFacings.size()));
    for (const char* facing : BodyLayout::kFacings) {
        names.add(base + facing);
    }
    return names;
}

}  // namespace

void AgentHitbox::ClearBodyStrings() {
    for (List<std::string>* names :
         {&agentBodyStrings, &headStrings, &eyesStrings, &eyesNarrowStrings, &eyesWideStrings}) {
        names->clear();
    }
}

// Rebuilds all five lists from the agent's present looks. Clearing comes before the names are
// worked out, so when baseNames returns nothing the lists stay empty instead of showing the former
// looks.
void AgentHitbox::SetupBodyStrings() {
    mustRefresh = true;
    ClearBodyStrings();
    const std::optional<BaseNames> names = baseNames(*this);
    if (!names) {
        return;
    }
    // These eyes have no narrow or wide form, so the one name fills all three eye lists: a zombie
    // gets "EyesZombie" in each. Other eye types keep their own name in eyesStrings but share
    // "EyesNarrow" and "EyesWide".
    const bool fixedStare = oneOf(names->eyes, {"EyesCannibal", "EyesZombie"});
    agentBodyStrings = inAllFacings(names->body);
    headStrings = inAllFacings(names->eyes == "EyesCannibal" ? "HeadCannibal" : "Head");
    eyesStrings = inAllFacings(names->eyes);
    eyesNarrowStrings = inAllFacings(fixedStare ? names->eyes : "EyesNarrow");
    eyesWideStrings = inAllFacings(fixedStare ? names->eyes : "EyesWide");
    if (skinHasOwnHead(*agent)) {
        // The ordinary head set above serves until this routine replaces it 0.3 seconds later.
        gc->start(DelayUpDateStrings());
    }
}

// Like the set-up that starts them, these wait on the controller and end once the body is destroyed.
Routine AgentHitbox::SetupStringsLate() {
    const Ref<AgentHitbox> self = this;
    const auto hasNoCharacter = [](Ref<Agent> player) { return player && player->agentName() == "Playerr"; };
    while (hasNoCharacter(gc->playerAgent)) {
        co_await nextFrame();
        if (!self) {
            co_return;
        }
    }
    // The first loop watched the first player only; these players must also wait until their own
    // agent has a name other than "Playerr".
    if (agent->isPlayer == 2 || (gc->fourPlayerMode && oneOf(agent->isPlayer, {3, 4}))) {
        while (hasNoCharacter(agent)) {
            co_await nextFrame();
            if (!self) {
                co_return;
            }
        }
    }
    co_await seconds(1);
    if (!self) {
        co_return;
    }
    SetupBodyStrings();
}

Routine AgentHitbox::DelayUpDateStrings() {
    const Ref<AgentHitbox> self = this;
    co_await seconds(0.3F);
    if (!self) {
        co_return;
    }
    // The skin may have been taken off in the meantime, and the lists rebuilt for the bare head.
    if (!skinHasOwnHead(*agent)) {
        co_return;
    }
    // The three eye lists stay empty while a skin brings its own head; the body list is kept. The
    // next SetupBodyStrings fills the eyes again.
    eyesStrings.clear();
    eyesNarrowStrings.clear();
    eyesWideStrings.clear();
    headStrings = inAllFacings("Head" + agent->agentSkinName());
    MustRefresh();
    UpdateAnim();
}

}  // namespace gorvanth
