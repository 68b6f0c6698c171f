// Dressing the rigid figure that stands in for the animated one while an agent lies, sits or dances.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using namespace BodyNames;

// Arrested and Lying are the poses that SetWBSprites rotates onto the ground; Seated and Dancing
// count as upright.
enum class Pose { Arrested, Lying, Seated, Dancing };

/// A gun is carried muzzle down at this angle, or mirrored at its opposite.
constexpr float kCarriedGunAngle = 295;

// Death is tested before dancing, so a dead dancer lies down. A living agent that neither dances
// nor sits (sittingDir 0) also ends up on the ground, as Arrested if it is under arrest. Dancing
// wins over a sitting direction.
Pose poseOf(const Agent& agent) {
    if (agent.dead() || (!agent.dancing() && agent.oma->sittingDir() == 0)) {
        return agent.arrested() ? Pose::Arrested : Pose::Lying;
    }
    return agent.dancing() ? Pose::Dancing : Pose::Seated;
}

// Only a seated figure has a facing that varies. The other poses use one fixed drawing each, which
// for the two on the ground is then turned by the container's rotation.
const char* facingOf(Pose pose, const Agent& agent) {
    if (pose == Pose::Seated) {
        return seatFacing(agent.oma->sittingDir());
    }
    return pose == Pose::Arrested ? "E" : (pose == Pose::Lying ? "SE" : "S");
}

// Members initialise in declaration order and build on each other: agent reads body, pose reads
// agent, and facing reads pose and agent. Reordering them would read members before they are set.
// The methods are const yet still change the figure, because body is a reference.
struct Dresser {
    AgentHitbox& body;
    Agent& agent = *body.agent;
    const std::string& type = agent.agentName();
    const std::string& skin = agent.agentSkinName();
    const Pose pose = poseOf(agent);
    const std::string facing = facingOf(pose, agent);

    bool upright() const { return pose == Pose::Seated || pose == Pose::Dancing; }
    // Empty for every type but "Custom", and possibly for that one too, so callers test the result
    // before reading it.
    Shared<SaveCharacterData> character() const {
        return type == "Custom" ? agent.customCharacterData : Shared<SaveCharacterData>();
    }

    void dressHair() const {
        showIfDrawn(body.hairWB, body.hairType + facing);
        showIfDrawn(body.facialHairWB, body.facialHairType + facing);
    }

    // The tests run in order of precedence. Cannibal eyes beat everything, a figure on the ground
    // comes next, and zombie eyes show only when upright. A lying zombie therefore gets
    // "EyesDeadSE", while a knocked-out arrested agent who is no zombie gets "EyesNarrowE". An
    // upright figure seen from the north has no eyes, unless it is a cannibal or zombie.
    std::string eyesName(bool cannibal, bool zombie) const {
        if (cannibal) {
            return "EyesCannibal" + facing;
        }
        if (!upright()) {
            const bool squints = pose == Pose::Arrested && !zombie && agent.KnockedOut();
            return (squints ? "EyesNarrow" : "EyesDead") + facing;
        }
        if (zombie) {
            return "EyesZombie" + facing;
        }
        return facing == "N" ? "Clear" : "Eyes" + facing;
    }

    void dressFace() const {
        const std::string customEyes = character() ? character()->eyesType : "";
        // A custom character's cannibal eyes count only while upright, so on the ground it gets
        // the ordinary head and the dead or narrowed eyes. The "Cannibal" type keeps its own in
        // every pose.
        const bool cannibal = type == "Cannibal" || (upright() && customEyes == "EyesCannibal");
        body.eyesWB->setSprite(eyesName(cannibal, type == "Zombie" || customEyes == "EyesZombie"));
        body.headWB->setSprite((cannibal ? "HeadCannibal" : "Head") + facing);
    }

    // A zombie wears the torso of whoever it was before: with agentOriginalName "Boy" an arrested
    // one gets "BoyE". The swimmer test comes before that and replaces the name completely. A
    // custom agent without a record is drawn with no torso.
    std::string torsoName() const {
        if (type == "Custom") {
            return character() ? character()->bodyType + facing : "Clear";
        }
        if (undressSwimmer(body)) {
            return "ShapeShifterS";
        }
        if (type == "Zombie") {
            const std::string& origin = agent.agentOriginalName;
            return origin + (pose == Pose::Lying ? chineseVariant(origin) : "") + facing;
        }
        return type + (gc->chineseVersion ? chineseVariant(type) : "") + facing;
    }

    void dressArms() const {
        if (!skin.empty()) {
            logError("Arms" + skin);
            body.arm1->setSprite("Arms" + skin);
            logError("Arms" + skin + "2");
            body.arm2->setSprite("Arms" + skin + "2");
        }
        // The skin is put on the animated arms first and copied from there, so both figures show
        // the same arms. Without a skin the copy takes whatever the animated arms already wear.
        body.arm1WB->setSprite(body.arm1->sprite());
        body.arm2WB->setSprite(body.arm2->sprite());

        const Shared<InvItem> ability = agent.inventory->equippedSpecialAbility;
        if (ability && ability->specialMeleeTexture) {
            // Has to follow the copy above, which would otherwise overwrite the ability's own
            // melee arm.
            body.arm2WB->setSprite(ability->invItemName + "Melee");
            // While this flag is set the arm keeps its current colour, since painting it white
            // would undo any tint it has.
            if (!agent.veskVisionInvisible) {
                body.arm2WB->color = AgentHitbox::white;
            }
        }
    }

    // A skin uses one sprite for both legs and takes the footwear off. As with the arms, the
    // animated layers are changed first and then copied to the rigid ones.
    void dressLegs() const {
        if (!skin.empty()) {
            body.leg1->setSprite("Legs" + skin);
            body.leg2->setSprite("Legs" + skin);
            body.footwear1->setSprite("Clear");
            body.footwear2->setSprite("Clear");
        } else if (pose == Pose::Arrested) {
            logError("Legs No Skin" + skin + body.leg2->spriteName());
        }
        body.leg1WB->setSprite(body.leg1->sprite());
        body.leg2WB->setSprite(body.leg2->sprite());
        body.footwear1WB->setSprite(body.footwear1->sprite());
        body.footwear2WB->setSprite(body.footwear2->sprite());
    }

    void placeHeldItem() const {
        // A dead agent's item is hidden, but its sprite and position are still set below.
        body.heldItemWB->setEnabled(!agent.dead() && body.heldItem->enabled());
        body.heldItemWB->setSprite(body.heldItem->sprite());

        const Ref<Node> item = body.heldItemWB->node();
        const auto place = [&](Vec3 position, float angle, float mirror) {
            item->setLocalPosition(position);
            item->setLocalRotation(angle);
            item->setLocalScale({mirror, 1, 1});
        };
        const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
        const bool gun = weapon && weapon->itemType == "WeaponProjectile";
        const Vec2 inHand = body.heldItemTR->localPosition();
        // The small offset keeps the item from sharing exactly the same depth as the first arm.
        const float seatedDepth = body.arm1WB->node()->localPosition().z + 0.00001F;

        if (agent.dancing()) {
            // The side follows the mirroring of the whole body. A hand at x 0.1 puts the item at
            // 0.1 or -0.1, and a gun turns to 295 or -295 degrees. std::abs drops the sign the
            // hand position may already carry, so the mirror is not applied twice.
            const float side = body.wholeBodyGo->localScale().x == 1 ? 1 : -1;
            place({std::abs(inHand.x) * side, inHand.y, 0.000001F}, gun ? kCarriedGunAngle * side : 0, 1);
        } else if (agent.oma->sittingDir() == 0) {
            // On the ground only x, y and the angle are set; depth and scale stay as they were.
            item->setLocalPosition({0.08F, -0.16F, item->localPosition().z});
            item->setLocalRotation(225);
        } else if (gun) {
            const float side = oneOf(seatFacing(agent.oma->sittingDir()), {"N", "W"}) ? -1 : 1;
            // Facing "N" or "W" the gun goes to x -0.08 with its scale mirrored and an angle of
            // 360 - 295 = 65. In the other seated facings it sits at x 0.08 and 295 degrees.
            place({0.08F * side, inHand.y, seatedDepth}, side < 0 ? 360 - kCarriedGunAngle : kCarriedGunAngle, side);
        } else {
            place({inHand, seatedDepth}, 0, 1);
        }
    }

    // Eyes are shown on anyone awake, and also on an arrested agent who is knocked out, for whom
    // eyesName has a narrowed pair. A sleeper who is arrested but not knocked out matches neither
    // branch, so the eyes stay as they are.
    void openOrCloseEyes() const {
        const bool outCold = agent.sleeping() || agent.KnockedOut();
        if (!outCold || (agent.arrested() && agent.KnockedOut())) {
            body.eyesWBGO->setActive(true);
        } else if (!agent.arrested()) {
            body.eyesWBGO->setActive(false);
        }
    }

    /// A dancer without head armour wears the judge's wig, or in that edition a uniform's own cap.
    std::string dancingHat() const {
        if (!gc->chineseVersion) {
            return "JudgeS";
        }
        // chineseVariant gives a C string, so an empty variant is recognised by its first
        // character being the terminator.
        if (*chineseVariant(type) != '\0') {
            return body.headPieceType + "_ChineseS";
        }
        const std::string& piece = body.headPieceType;
        return contains(piece, "Cop") || contains(piece, "Thief") ? "Judge_ChineseS" : "JudgeS";
    }

    /// For a skin that wears no head armour.
    std::string bareSkinHat() const {
        // Dancing is settled first and so overrides both the agent's own piece and the skin's hat,
        // in either edition.
        if (pose == Pose::Dancing) {
            return dancingHat();
        }
        if (!gc->chineseVersion) {
            return body.headPieceType + facing;
        }
        if (pose == Pose::Seated) {
            body.cantShowHairUnderHeadPiece = false;
        }
        return skinHat(agent, facing);
    }

    std::string armorName(const std::string& itemName, bool equipped) const {
        // A skin's hat replaces equipped armour in every edition, but the agent's default piece
        // only in the Chinese one. Elsewhere a default piece goes on to the plain item name below.
        if (!skin.empty() && (equipped || gc->chineseVersion)) {
            // A seated skin in that edition lets the hair show whatever it wears.
            if (equipped || pose == Pose::Dancing || pose == Pose::Seated) {
                body.cantShowHairUnderHeadPiece = false;
            }
            return skinHat(agent, facing);
        }
        std::string variant;
        if (!equipped && gc->chineseVersion) {
            variant = chineseVariant(type);
            // A lying agent whose present type has no variant may still take that of its original
            // type, as when someone was turned into something else.
            if (variant.empty() && pose == Pose::Lying) {
                variant = chineseVariant(agent.agentOriginalName);
            }
        }
        const std::string name = itemName + variant + facing;
        // Falls back to the plain drawing when the variant has no sprite: "CopHat" lying becomes
        // "CopHatSE".
        return body.headPieceWB->spriteIdOf(name) != 0 ? name : itemName + facing;
    }

    // Without any armour it returns early, leaving the hair as dressHair drew it. Otherwise
    // armorName runs before showHair, because building the name may also clear
    // cantShowHairUnderHeadPiece.
    void dressHeadPiece() const {
        const Shared<InvItem> equipped = worn(agent.inventory->equippedArmorHead);
        const Shared<InvItem> own = worn(agent.inventory->defaultArmorHead);
        const Shared<InvItem> armor = equipped ? equipped : own;
        if (!armor) {
            showIfDrawn(body.headPieceWB, skin.empty() ? "Clear" : bareSkinHat());
            return;
        }
        showIfDrawn(body.headPieceWB, armorName(armor->invItemName, static_cast<bool>(equipped)));
        showHair(body, body.hairWB, facing, armor);
        if (own) {
            layerHeadPiece(body.headPieceWBTr, body.hairWBTR, own->behindHair && !body.notHairStyle2);
        }
    }

    // Has to come last: ClearHair blanks the rigid hair that dressHair and dressHeadPiece may have
    // drawn. The head turns white so that no skin tint colours a head the skin supplies itself.
    void finishSkin() const {
        logInfo("清除头发,更换肩膀+当前皮肤" + skin);
        body.ClearHair();
        body.meleeArm1->setSprite(body.arm1->collection()->get("Arms" + skin));
        body.meleeArm2->setSprite(body.arm2->collection()->get("Arms" + skin));
        if (skinHasOwnHead(agent)) {
            body.head->color = AgentHitbox::white;
            if (gc->levelType == "HomeBase") {
                body.headPiece->setSprite("Clear");
                body.headPieceWB->setSprite("Clear");
            }
        }
    }
};

}  // namespace

// Pose and facing are worked out once, when the Dresser is built, and every step uses those
// values. Hair is dressed before the head piece, which may change its visibility again.
void AgentHitbox::SetWBSprites() {
    const Dresser dresser{*this};
    dresser.dressHair();
    dresser.dressFace();
    showIfDrawn(bodyWB, dresser.torsoName());
    dresser.dressArms();
    dresser.dressLegs();
    // Only figures on the ground are rotated; for an upright one the container's rotation is left
    // alone.
    if (!dresser.upright()) {
        wholeBodyContainer->setLocalRotation(dresser.pose == Pose::Arrested ? BodyLayout::kOnFace
                                                                            : BodyLayout::kOnBack);
    }
    dresser.placeHeldItem();
    dresser.openOrCloseEyes();
    dresser.dressHeadPiece();
    objectSprite->flashTime = 0;
    if (wearsSkin(*agent)) {
        dresser.finishSkin();
    }
}

}  // namespace gorvanth
