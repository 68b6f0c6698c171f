// The marker over whatever a player's special ability would be used on, and its template.
#include "effects/special_ability_indicator.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

// Shows an icon above the thing that a special ability would act on. buildSpecialAbilityIndicator
// makes the node with its picture and animator, and onCreate finds both and starts hidden. From
// then on ShowIndicator picks the sprite and the target, onLateUpdate keeps the icon above that
// target, and Revert hides it again. The sprites are looked up once and shared by all indicators
// through file-level variables.
constexpr float kUnitsPerPixel = 4;
constexpr Vec2 kIconSize{48, 48};
constexpr float kAgentRaise = 0.8F;  ///< times the agent's sprite scale
// Used for anything that is not an agent, and for an agent without a sprite transform.
constexpr float kObjectRaise = 0.64F;
constexpr Color kInnocentTint = Color::bytes(255, 128, 128, 255);

// Pairs the type that ShowIndicator is given with the key of its sprite in itemDic; the two can
// differ, as for MechTransform.
struct IndicatorSprite {
    std::string_view type;
    std::string_view itemSprite;
};

// A row's position is also its index in loadedSprites, so both loops below rely on the same order.
constexpr std::array kIndicatorSprites = {
    IndicatorSprite{"Chloroform", "ChloroformHankie"},
    IndicatorSprite{"Handcuffs", "Handcuffs"},
    IndicatorSprite{"Bite", "Bite"},
    IndicatorSprite{"Cannibalize", "Cannibalize"},
    IndicatorSprite{"Toss", "Toss"},
    IndicatorSprite{"Possess", "Possess"},
    IndicatorSprite{"Enslave", "Enslave"},
    IndicatorSprite{"MechTransform", "MechTransformIndicator"},
};

/// Shared by every player's indicator; filled when the first one wakes.
std::array<const Sprite*, kIndicatorSprites.size()> loadedSprites{};
// Stays false while the game resources are not there, so a later indicator tries again.
bool spritesLoaded = false;

/// Pops up from nothing, overshoots a little and settles.
const ClipSet kIndicatorClips{
    Clip("SpecialAbilityPopup", 0.3F).on("Image").smooth().scale({{0, 0}, {0.15F, 1.3F}, {0.3F, 1}}),
};

}  // namespace

void SpecialAbilityIndicator::onCreate() {
    tr = node();
    if (const Ref<Node> picture = node()->find("Image")) {
        image = picture->get<Image>();
    }
    animator = node()->get<Animator>();
    if (!spritesLoaded && gc && gc->gameResources) {
        for (int i = 0; i < static_cast<int>(kIndicatorSprites.size()); i++) {
            const std::string_view name = kIndicatorSprites[i].itemSprite;
            // The lookup gives a pointer to the entry, null when the name is not in the
            // dictionary; that row's sprite then stays null and ShowIndicator passes over it.
            if (const Sprite* const* sprite = gc->gameResources->itemDic.find(name)) {
                loadedSprites[i] = *sprite;
            }
        }
        spritesLoaded = true;
    }
    Revert();
}

void SpecialAbilityIndicator::ShowIndicator(Ref<PlayfieldObject> myObject, std::string indicatorType,
                                            std::string extraInfo) {
    // A repeated call for the object already shown must not restart the pop-up. A new type or tint
    // for that same object therefore shows only after Revert.
    if (myObject == playfieldObject && image && image->enabled()) {
        return;
    }
    for (int i = 0; i < static_cast<int>(kIndicatorSprites.size()); i++) {
        // When no row matches, or its sprite was not found, the picture keeps the sprite it had.
        if (kIndicatorSprites[i].type == indicatorType && loadedSprites[i]) {
            image->sprite = loadedSprites[i];
        }
    }
    image->color = extraInfo == "Innocent" ? kInnocentTint : Color::white();
    image->setEnabled(true);
    playfieldObject = myObject;
    if (animator) {
        animator->setEnabled(true);
        animator->play("SpecialAbilityPopup", 0);
    }
}

void SpecialAbilityIndicator::Revert() {
    if (image) {
        image->setEnabled(false);
    }
    if (animator) {
        animator->setEnabled(false);
    }
    // Forgetting the target also stops onLateUpdate from moving the icon.
    playfieldObject = {};
}

void SpecialAbilityIndicator::onLateUpdate() {
    if (!image || !image->enabled() || !playfieldObject) {
        return;
    }
    const Ref<Node> marked = playfieldObject->tr;
    float raise = kObjectRaise;
    if (playfieldObject->playfieldObjectType == "Agent") {
        const Ref<Agent> markedAgent = playfieldObject.as<Agent>();
        if (markedAgent && markedAgent->agentSpriteTransform) {
            // The raise grows with the agent's drawn size: at a scale of 1.5 the icon sits 0.8 *
            // 1.5 = 1.2 above it, against a fixed 0.64 for an object.
            raise = kAgentRaise * markedAgent->agentSpriteTransform->localScale().x;
        }
    }
    const Vec3 position = marked->position();
    tr->setPosition({position.x, position.y + raise, position.z});
}

void buildSpecialAbilityIndicator(Ref<Node> scaler) {
    const Ref<Node> root = scaler->addChild("SpecialAbilityIndicator");
    root->setLayer(Layer::Interface);
    const Widget indicator = Widget(root).size(kIconSize).worldCanvas().alpha(1);
    const Widget icon = indicator.image("Image", nullptr, kIconSize).passive();
    icon.get<Image>()->pixelSize = kUnitsPerPixel;
    root->add<Animator>()->setClips(kIndicatorClips);
    // Added last, so that the picture and the animator exist by the time onCreate looks for them.
    root->add<SpecialAbilityIndicator>();
}

}  // namespace gorvanth
