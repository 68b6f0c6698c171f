#include "hud/widgets/health_bar.h"

#include <fmt/format.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "effects/status_effects.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/save_character_data.h"
#include "menus/widgets/non_clickable_gui.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// The second bar waits this long, in game time, before it follows a change.
constexpr float kSecondBarDelay = 0.8F;
/// At or below this time scale the bars move once a frame instead of once a fixed step.
constexpr float kSlowMotionScale = 0.2F;
/// In slow motion and at a standstill the second bar's wait counts down this much faster.
constexpr float kSlowMotionCountdown = 5;
constexpr float kNear = 0.001F;
constexpr float kFrontBarSpeed = 0.2F;
constexpr float kSecondBarSpeed = 0.1F;
/// Portraits are a hundred canvas units to a world unit.
constexpr float kPortraitScale = 100;

/// The gui sprites of a set of bars: front, second and back.
struct BarSprites {
    int yellow;
    int orange;
    int red;
};

constexpr BarSprites kSharedBars{3, 1, 2};
constexpr std::array<BarSprites, 4> kPlayerBars{{{6, 4, 5}, {9, 7, 8}, {12, 10, 11}, {15, 13, 14}}};

/// The eyes and head of the portrait, by who the agent is.
struct FaceRow {
    std::string_view agentName;
    Color eyesColor;
    std::string_view eyes;
    std::string_view head;
};

constexpr FaceRow kFaces[] = {
    {"ShapeShifter", Color::red(), "EyesS", "Head"},
    {"Zombie", Color::yellow(), "EyesZombieS", "Head"},
    {"Cannibal", Color::white(), "EyesCannibalS", "HeadCannibal"},
};

bool supercharged(const Agent& agent) {
    return agent.statusEffects->hasTrait("SuperchargeHealth");
}

/// One step of a bar toward its target. True once it is there.
bool stepToward(const Agent& agent, Ref<Node> bar, float target, float speed) {
    Vec3 scale = bar->localScale();
    scale.x = lerp(scale.x, target, speed);
    const bool arrived = std::abs(scale.x - target) <= kNear;
    if (scale.x < 0) {
        scale.x = 0;
    }
    if (supercharged(agent)) {
        scale.x = 1;
    }
    bar->setLocalScale(scale);
    return arrived;
}

void setShare(Ref<Node> bar, float share) {
    const Vec3 scale = bar->localScale();
    bar->setLocalScale({share, scale.y, scale.z});
}

Ref<Image> facePart(Ref<Node> face, std::string_view name) {
    return face->find(name)->get<Image>();
}

/// What the agent wears on its head, as the body shows it: what is equipped, else what it wears by default.
Shared<InvItem> headArmor(const Agent& agent) {
    for (const Shared<InvItem>& item : {agent.inventory->equippedArmorHead, agent.inventory->defaultArmorHead}) {
        if (item && !item->IsEmpty()) {
            return item;
        }
    }
    return {};
}

/// The hat or helmet over the portrait, and the hair under it pressed flat or hidden as the body draws it.
void setupHeadPiece(Ref<Node> face, const Agent& agent) {
    const GameResources& resources = *gc->gameResources;
    const AgentHitbox& looks = *agent.agentHitboxScript;
    const Shared<InvItem> armor = headArmor(agent);
    const Sprite* piece = armor ? resources.headPiecesDic.getOr(armor->invItemName + "S", nullptr) : nullptr;
    const Ref<Image> headPiece = facePart(face, "HeadPiece");
    headPiece->node()->setActive(piece != nullptr);
    headPiece->sprite = piece;
    if (piece) {
        headPiece->node()->get<RectNode>()->setSize(piece->bounds().size() * kPortraitScale);
        const Vec3 place = headPiece->node()->localPosition();
        headPiece->node()->setLocalPosition({place.x, looks.headPiecePosY * kPortraitScale, place.z});
    }
    const Ref<Image> hair = facePart(face, "Hair");
    hair->node()->setActive(!piece || !armor->cantShowHairAtAll);
    if (piece && armor->cantShowHair && looks.cantShowHairUnderHeadPiece) {
        hair->sprite = resources.hairDic.getOr(looks.hairType + "S_U", hair->sprite);
    }
}

}  // namespace

HealthBar::HealthBar() = default;

HealthBar::~HealthBar() = default;

void HealthBar::RealAwake() {
    healthBarStaticImage = node()->findDeep("HealthBarStatic")->get<Image>();
    healthBarStaticColor = healthBarStaticImage->color;
    healthBarFlash = node()->findDeep("HealthBarFlash")->get<CanvasGroup>();
    healthBarDynamic = node()->findDeep("HealthBarDynamic");
    healthBarDynamicImage = healthBarDynamic->get<Image>();
    dTr = healthBarDynamic;
    healthBarDynamic2 = node()->findDeep("HealthBarDynamic2");
    healthBarDynamic2Image = healthBarDynamic2->get<Image>();
    healthBarDynamic2Color = healthBarDynamic2Image->color;
    dTr2 = healthBarDynamic2;
    if (!healthText2 || !healthText) {
        healthText = node()->findDeep("HealthBarText")->get<Label>();
    }

    agent = node()->getInParent<NonClickableGUI>()->agent;
    face = node()->parent()->find("HealthBarFace");
    agent->healthBar = Ref<HealthBar>(this);

    const GameResources& resources = *gc->gameResources;
    healthBarYellowSprite = resources.gui[kSharedBars.yellow];
    healthBarOrangeSprite = resources.gui[kSharedBars.orange];
    healthBarRedSprite = resources.gui[kSharedBars.red];
    for (int player = 0; gc->fourPlayerMode && player < 4; ++player) {
        healthBarYellowPlayerSprites[player] = resources.gui[kPlayerBars[player].yellow];
        healthBarOrangePlayerSprites[player] = resources.gui[kPlayerBars[player].orange];
        healthBarRedPlayerSprites[player] = resources.gui[kPlayerBars[player].red];
    }
    SetHealthBarSprite();

    SetHealthName();
    if (const Ref<Node> ping = node()->findDeep("PingText")) {
        pingText = ping->get<Label>();
    }
}

void HealthBar::SetHealthName() {
    healthName = gc->nameDB->GetName("Health", "Interface") + labelColon();
    if (healthText2) {
        healthText2->text = healthName;
    }
}

void HealthBar::RealAwakeB() {
    agent->healthBar = Ref<HealthBar>(this);
}

void HealthBar::RealStart() {
    SetHealthBar();
    UpdateHealthText();
    startFace();
}

void HealthBar::RealStartB() {
    startFace();
}

// The interface of a network game's home base is hidden by its character select, and the next floor wakes its bars
// before it shows them again: a routine cannot start on a hidden bar, so the portrait waits for the bar to show.
void HealthBar::startFace() {
    faceWaiting = !start(WaitToSetupFace(), "WaitToSetupFace");
}

void HealthBar::onEnable() {
    if (faceWaiting) {
        startFace();
    }
}

void HealthBar::SetHealthBarSprite() {
    if (!gc->fourPlayerMode) {
        healthBarStaticImage->sprite = healthBarRedSprite;
        healthBarDynamicImage->sprite = healthBarYellowSprite;
        healthBarDynamic2Image->sprite = healthBarOrangeSprite;
        return;
    }
    if (agent->isPlayer < 1 || agent->isPlayer > 4) {
        return;
    }
    const int player = agent->isPlayer - 1;
    healthBarStaticImage->sprite = healthBarRedPlayerSprites[player];
    healthBarDynamicImage->sprite = healthBarYellowPlayerSprites[player];
    healthBarDynamic2Image->sprite = healthBarOrangePlayerSprites[player];
}

void HealthBar::SetHealthBar() {
    const float share = supercharged(*agent) ? 1 : agent->health / agent->healthMax;
    setShare(dTr, share);
    setShare(dTr2, share);
    myLocalScale = dTr->localScale();
}

void HealthBar::StartChange() {
    healthBarChanging = true;
    healthBar2Changing = false;
    healthBar2ChangeTime = kSecondBarDelay;
    UpdateHealthText();
    if (node()->activeInHierarchy() && gc->nonClickableGUI && gc->nonClickableGUI->node()->activeInHierarchy()) {
        start(HealthBarFlash(), "HealthBarFlash");
    }
}

void HealthBar::UpdateHealthBar() {
    if (Time::timeScale() <= kSlowMotionScale) {
        UpdateStuff();
    }
}

void HealthBar::onFixedUpdate() {
    if (Time::timeScale() > kSlowMotionScale) {
        UpdateStuff();
    }
}

void HealthBar::UpdateHealthText() {
    // A new player's stats are set before the controller wakes the bar; the bar writes them when it starts.
    if (!agent || !healthText) {
        return;
    }
    const int shown = toInt(clamp(agent->health, 0.0F, agent->healthMax));
    if (healthText2) {
        healthText->text = fmt::format("{}/{}", shown, toInt(agent->healthMax));
    } else {
        healthText->text = fmt::format("{}{}/{}", healthName, shown, agent->healthMax);
    }
}

void HealthBar::UpdateStuff() {
    if (pingText) {
        pingText->node()->setActive(false);
    }
    // A bar of a seat that nobody plays is never woken.
    if (!gc->gameEventsStarted || !agent || !dTr) {
        return;
    }
    const float target = clamp01(agent->health / agent->healthMax);
    if (std::abs(myLocalScale.x - target) > kNear) {
        dTr->setLocalScale(myLocalScale);
        if (stepToward(*agent, dTr, target, kFrontBarSpeed)) {
            healthBarChanging = false;
        }
        myLocalScale = dTr->localScale();
    }
    if (!gc->loadComplete) {
        stepToward(*agent, dTr2, target, 1);
    }
    if (healthBar2Changing) {
        if (stepToward(*agent, dTr2, target, kSecondBarSpeed)) {
            healthBar2Changing = false;
        }
        return;
    }
    if (healthBar2ChangeTime > 0) {
        const bool slow = Time::timeScale() <= kSlowMotionScale;
        healthBar2ChangeTime -= slow ? kSlowMotionCountdown * Time::deltaTime() : Time::deltaTime();
        if (healthBar2ChangeTime <= 0) {
            healthBar2Changing = true;
        }
    }
}

Routine HealthBar::HealthBarFlash() {
    healthBarFlash->alpha = 1;
    co_await nextFrame();
    healthBarFlash->alpha = 0;
}

Routine HealthBar::WaitToSetupFace() {
    co_await until([] { return gc->loadComplete; });
    SetupFace();
}

Routine HealthBar::SetupFaceAfterTick() {
    co_await nextFrame();
    co_await until([this] { return agent && !agent->agentHitboxScript->hairType.empty(); });
    SetupFace();
}

void HealthBar::SetupFace() {
    const GameResources& resources = *gc->gameResources;
    const AgentHitbox& looks = *agent->agentHitboxScript;
    const std::string& name = agent->agentName();

    facePart(face, "Head")->color = agent->usesNewHead ? AgentHitbox::skinClear : looks.skinColor;

    const Ref<Image> hair = facePart(face, "Hair");
    if (name == "Slavemaster") {
        hair->sprite = resources.hairDic["SlavemasterMaskSpecialS"];
    } else if (!looks.hairType.empty()) {
        hair->sprite = resources.hairDic[looks.hairType + "S"];
    }
    hair->color = looks.hairColor;
    if (!looks.hairType.empty()) {
        hair->node()->get<RectNode>()->setSize(resources.hairDic[looks.hairType + "S"]->bounds().size() *
                                               kPortraitScale);
    }

    const Ref<Image> facialHair = facePart(face, "FacialHair");
    const bool beardless = looks.facialHairType.empty() || looks.facialHairType == "None";
    facialHair->node()->setActive(!beardless);
    if (!beardless) {
        facialHair->sprite = resources.facialHairDic[looks.facialHairType + "S"];
        facialHair->color = looks.facialHairColor;
    }

    const Ref<Image> eyes = facePart(face, "Eyes");
    const Ref<Image> head = facePart(face, "Head");
    Color eyesColor = Color::white();
    std::string eyesName = "EyesS";
    std::string headName = "Head";
    if (agent->usesNewHead) {
        eyesColor = AgentHitbox::skinClear;
    } else if (name == "Custom") {
        eyesColor = looks.eyesColor;
        if (agent->customCharacterData) {
            eyesName = agent->customCharacterData->eyesType + "S";
        }
    } else {
        for (const FaceRow& row : kFaces) {
            if (name == row.agentName) {
                eyesColor = row.eyesColor;
                eyesName = row.eyes;
                headName = row.head;
            }
        }
    }
    eyes->color = eyesColor;
    // A custom character's eyes that have no portrait keep the plain ones.
    eyes->sprite = resources.eyesDic.getOr(eyesName, resources.eyesDic["EyesS"]);
    head->sprite = resources.headDic[headName];
    setupHeadPiece(face, *agent);
}

}  // namespace gorvanth
