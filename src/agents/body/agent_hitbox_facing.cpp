// Redrawing the animated layers when an agent turns.
#include <algorithm>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/character_select_scroll_view.h"
#include "net/object_mult.h"

namespace gorvanth {
namespace {

using namespace BodyNames;

// Doubles as a marker: wearSkinHat writes this order and takeOffSkinHat looks for it to tell
// whether a skin hat had hidden the hair.
constexpr int kSkinHatOrder = 1;

void drawFacialHair(AgentHitbox& body, const std::string& facing) {
    if (wearsSkin(*body.agent)) {
        body.facialHair->setSprite("Clear");
        return;
    }
    body.facialHairClear = body.facialHairType == "None";
    showIfDrawn(body.facialHair, body.facialHairType + facing);
}

// Disables the hair renderer as well as drawing the hat. drawHeadPieceAndHair reads
// hair->enabled() afterwards, so hairClear comes out true for a body dressed here.
void wearSkinHat(AgentHitbox& body, const std::string& facing) {
    showIfDrawn(body.headPiece, skinHat(*body.agent, facing));
    body.headPiece->sortingOrder = kSkinHatOrder;
    body.cantShowHairUnderHeadPiece = false;
    body.hair->setEnabled(false);
}

/// Gives the hair back to a body that has worn a skin before.
void takeOffSkinHat(AgentHitbox& body) {
    // Hair is re-enabled only on a body carrying the skin hat's order, so hair that was switched
    // off without that mark stays off.
    if (body.headPiece->sortingOrder == kSkinHatOrder) {
        body.headPiece->sortingOrder = 0;
        body.hair->setEnabled(true);
    }
}

void drawEquippedPiece(AgentHitbox& body, const InvItem& armor, const std::string& facing) {
    const Agent& agent = *body.agent;
    if (wearsSkin(agent) && !skinHasOwnHead(agent)) {
        wearSkinHat(body, facing);
    } else if (wearsSkin(agent) && CharacterSelectScrollView::BigHeadSkin(agent.agentSkinName())) {
        body.headPiece->setSprite("Clear");
    } else {
        showIfDrawn(body.headPiece, armor.invItemName + facing);
    }
}

/// `armor` is empty for a skin whose character has no head piece of its own.
void drawDefaultPiece(AgentHitbox& body, Shared<InvItem> armor, const std::string& facing) {
    // An empty armor gets here only for a skin without its own head, since the headpieceClear test
    // has already returned for the others.
    if (!armor || (gc->chineseVersion && wearsSkin(*body.agent))) {
        wearSkinHat(body, facing);
        return;
    }
    const bool uniform = gc->chineseVersion && oneOf(armor->invItemName, {"CopHat", "Cop2Hat"});
    // With facing "S", "CopHat" gives "CopHat_ChineseS" in that edition and "CopHatS" elsewhere.
    showIfDrawn(body.headPiece, armor->invItemName + (uniform ? "_Chinese" : "") + facing);
}

void drawHeadPieceAndHair(AgentHitbox& body, const std::string& facing) {
    const Agent& agent = *body.agent;
    const bool skinned = wearsSkin(agent);
    const Shared<InvItem> equipped = worn(agent.inventory->equippedArmorHead);
    const Shared<InvItem> armor = equipped ? equipped : worn(agent.inventory->defaultArmorHead);
    if (!skinned) {
        takeOffSkinHat(body);
    }

    // A sprite id of 0 for the equipped piece in this facing counts as nothing to draw. Skins are
    // exempt because their hat comes from skinHat, not from the item's name.
    const bool unseenArmor = equipped && !skinned && body.headPiece->spriteIdOf(equipped->invItemName + facing) == 0;
    body.headpieceClear = unseenArmor || (!armor && (!skinned || skinHasOwnHead(agent)));
    if (body.headpieceClear) {
        body.headPiece->setSprite("Clear");
        // The hair is judged with no armour at all, even if an undrawable piece is equipped, so
        // that a piece nobody sees does not hide it.
        body.hairClear = !showHair(body, body.hair, facing, {});
        return;
    }

    if (equipped) {
        drawEquippedPiece(body, *equipped, facing);
    } else {
        drawDefaultPiece(body, armor, facing);
    }
    const Vec3 place = body.headPieceTr->localPosition();
    body.headPieceTr->setLocalPosition({place.x, body.headPiecePosY, place.z});
    layerHeadPiece(body.headPieceTr, body.hairTR, armor && armor->behindHair && !body.notHairStyle2);
    // The enabled() test has to follow the drawing above, because wearSkinHat may just have
    // switched the hair off.
    body.hairClear = !showHair(body, body.hair, facing, armor) || !body.hair->enabled();
}

// Wide eyes win: an agent that is bitten while biting someone else gets eyesWideStrings. The
// result refers to a list inside the body and is not a copy.
const List<std::string>& currentEyes(const AgentHitbox& body) {
    const Agent& agent = *body.agent;
    if (agent.objectMult->gettingBitByAgent || agent.aboutToCombust || agent.electrocuted) {
        return body.eyesWideStrings;
    }
    return agent.bitingAgent || agent.gettingArrestedByAgent ? body.eyesNarrowStrings : body.eyesStrings;
}

void drawFaceAndTorso(AgentHitbox& body, const std::string& facing) {
    const int index = std::max(BodyLayout::facingIndex(facing), 0);
    const bool hasEyes = !skinHasOwnHead(*body.agent);
    const List<std::string>& eyes = currentEyes(body);
    // The eye list counts only when eyes are drawn; otherwise the number of facings takes its
    // place. With 8 heads, 5 torsos and 8 eyes the limit is 5, so index 5 is turned away before it
    // reads past the torso list.
    const int shortest = std::min(
        {body.headStrings.size(), body.agentBodyStrings.size(), hasEyes ? eyes.size() : BodyLayout::kFacings.size()});
    if (index >= shortest) {
        // The lists are still being built, or a custom character's record was lost on the way.
        logError("Error in EyesString, HeadStrings etc. {}", index);
        logError("Exception message: facing {} is past a list of {} names", index, shortest);
        logError("Stack trace: unavailable");
        // Leaving here keeps the previous eyes, head and torso sprites and skips ChangeHitBox.
        return;
    }
    body.eyesClear = !hasEyes || oneOf(facing, {"NE", "NW", "N"});
    // eyes[index] is read only when eyes are shown. That matters for a skin with its own head,
    // whose eye list was left out of the length check.
    body.eyes->setSprite(body.eyesClear ? "Clear" : eyes[index]);
    body.head->setSprite(body.headStrings[index]);
    const bool noCharacter = gc->debugMode && contains(body.agent->agentName(), "Playerr");
    showIfDrawn(body.body, noCharacter ? "Generic" + facing : body.agentBodyStrings[index]);
    body.ChangeHitBox("Normal");
}

}  // namespace

// Records the facing in prevDir first and hands that same value to all three passes, so the layers
// cannot disagree about the direction.
void AgentHitbox::DrawFacing() {
    prevDir = agent->playerDir;
    drawFacialHair(*this, prevDir);
    drawHeadPieceAndHair(*this, prevDir);
    drawFaceAndTorso(*this, prevDir);
}

}  // namespace gorvanth
