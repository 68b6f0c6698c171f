// Setting a sprite holder up for its owner, and clearing it for the pool.
#include "world/objects/object_sprite.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/item.h"
#include "text/name_db.h"
#include "world/objects/hazards/killer_plant.h"
#include "world/objects/object_mouse_box.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// Seconds in which a new agent is tinted again at every chance, while its looks are still being chosen.
constexpr float kInitialTintTime = 0.1f;

// Searches upwards from the sprite's parent and goes two levels at most; the sprite's own node is
// not looked at. Returns an empty reference if there is no parent or neither level has the
// component.
template <class Owner>
Ref<Owner> ownerAbove(Ref<Node> sprite) {
    const Ref<Node> parent = sprite->parent();
    if (!parent) {
        return {};
    }
    const Ref<Owner> owner = parent->get<Owner>();
    // The parent wins if it has the component. The grandparent is asked only when the parent has
    // none and a grandparent exists.
    return owner || !parent->parent() ? owner : parent->parent()->get<Owner>();
}

// Sets the state kept per player. The constructor spells out the same texts, so a change to either
// must be made in both, or new and reused holders will start differently.
void resetPlayers(ObjectSprite& sprite) {
    sprite.curHighlight.fill("Off");
    sprite.curShader.fill("Off");
    sprite.bigHighlight.fill("BigHighlightOff");
    sprite.useWithItem = sprite.useWithItemB = sprite.useWithItem2 = {};
    sprite.useWithItemBrightening = sprite.targetOver = {};
    sprite.useWithItemBrightness = {};
}

void takeBase(ObjectSprite& sprite, Ref<Node> picture) {
    sprite.spr = sprite.objectRenderer = picture->get<SpriteRenderer>();
    sprite.sprGo = sprite.sprTr = picture;
    // Fills the gap for a holder that has no renderer on its own node, as when the picture is its
    // first child. A renderer found earlier is kept.
    if (!sprite.meshRenderer) {
        sprite.meshRenderer = sprite.spr;
    }
}

void takeHighlight(ObjectSprite& sprite, Ref<Node> twin) {
    sprite.sprH = sprite.objectRendererH = twin->get<SpriteRenderer>();
    sprite.sprGoH = sprite.sprTrH = twin;
    twin->setActive(true);
    sprite.sprH->color = ObjectSprite::clearColor;
}

// Unlike items, objects look up their picture and highlight on each reuse; only the owner and
// hitbox links are kept from the first time.
void setUpObject(ObjectSprite& sprite) {
    const Ref<Node> holder = sprite.go;
    // A holder without a renderer of its own must have at least one child, which is then taken as
    // the picture.
    takeBase(sprite, holder->get<SpriteRenderer>() ? holder : holder->childAt(0));
    Ref<Node> twin = holder->find("Highlight");
    if (!twin) {
        // The highlight may also hang beside the holder instead of below it.
        twin = holder->parent()->find("Highlight");
    }
    takeHighlight(sprite, twin ? twin : sprite.sprGo);
    // Recorded on each awakening, so that Refresh can bring this sprite back when the holder is
    // cleared for the pool.
    sprite.originalSprite = sprite.spr->spriteName();
    // Skipped only on a console version that is not also the phone version. The box is then left
    // as it is, not switched off.
    if (sprite.objectMouseBox && (gc->phoneVersion || !gc->consoleVersion)) {
        sprite.objectMouseBox->node()->setActive(true);
    }
    if (!sprite.awoken) {
        sprite.objectReal = ownerAbove<ObjectReal>(holder);
        sprite.objectHitbox = holder->get<BoxCollider>();
    }
    sprite.isObject = true;
    sprite.sprH->setSprite(sprite.spr->sprite());
}

void setUpItem(ObjectSprite& sprite) {
    if (!sprite.awoken) {
        takeBase(sprite, sprite.go->childAt(0));
        sprite.item = sprite.go->parent()->get<Item>();
        sprite.itemHitbox = sprite.get<CircleCollider>();
    }
    // An item may lack a highlight; its highlight fields then stay as they were.
    if (const Ref<Node> twin = sprite.go->find("Highlight")) {
        takeHighlight(sprite, twin);
    }
    sprite.isItem = true;
}

void setUpAgent(ObjectSprite& sprite) {
    if (!sprite.awoken) {
        sprite.agent = ownerAbove<Agent>(sprite.go);
        sprite.agentHitbox = sprite.get<AgentHitbox>();
    }
    sprite.isAgent = true;
    // Started on reuse as well, so a recycled agent gets its period of repeated tinting again.
    sprite.start(sprite.AgentColorDirtyInitial());
}

/// The five player texts as they were last read, with what the reading depended on: the text tables, the language,
/// whether fan translations were on and how many fan texts of the interface had been read, and the Chinese edition.
/// Every sprite reads the same five, thousands of sprites a floor, so they are read again only when one of these
/// has changed since.
struct PlayerTexts {
    Ref<NameDB> nameDB;
    std::string language;
    bool fanTranslations = false;
    int fanTexts = 0;
    bool chinese = false;
    Array<std::string, 5> texts;

    // Fills in only what the reading depends on and leaves the texts empty. The name table must
    // exist, while missing session data counts as fan translations being off.
    static PlayerTexts now() {
        const NameDB& names = *gc->nameDB;
        return {.nameDB = gc->nameDB,
                .language = names.language,
                .fanTranslations = gc->sessionDataBig && gc->sessionDataBig->fanTranslationsOn,
                .fanTexts = NameDB::fanInterface.size(),
                .chinese = gc->chineseVersion};
    }

    // The texts are left out of the comparison, because a fresh record has none yet.
    bool readAlike(const PlayerTexts& other) const {
        return nameDB == other.nameDB && language == other.language && fanTranslations == other.fanTranslations &&
               fanTexts == other.fanTexts && chinese == other.chinese;
    }
};

const Array<std::string, 5>& playerTexts() {
    // Starts with no name table, so the first call differs from it and reads the texts.
    static PlayerTexts kept;
    if (PlayerTexts now = PlayerTexts::now(); !now.readAlike(kept)) {
        const NameDB& names = *now.nameDB;
        now.texts = {names.GetName("PlayerMarker", "Interface"), names.GetName("PlayerMarker1", "Interface"),
                     names.GetName("PlayerMarker2", "Interface"), names.GetName("PlayerMarker3", "Interface"),
                     names.GetName("PlayerMarker4", "Interface")};
        kept = std::move(now);
    }
    return kept.texts;
}

// Takes copies, since the shared array is overwritten when the language changes. Entry 0 is the
// text without a number and the rest follow the players: texts[3] comes from PlayerMarker3 and
// goes to player3Text.
void lookUpPlayerTexts(ObjectSprite& sprite) {
    const Array<std::string, 5>& texts = playerTexts();
    sprite.playerText = texts[0];
    sprite.player1Text = texts[1];
    sprite.player2Text = texts[2];
    sprite.player3Text = texts[3];
    sprite.player4Text = texts[4];
}

void findInventoryPanel(ObjectSprite& sprite) {
    if (sprite.mainGUI) {
        sprite.invInterface = sprite.mainGUI->invInterface;
    }
}

}  // namespace

// A new holder starts as `resetPlayers` leaves one; its texts are made in place rather than assigned, since a floor
// makes thousands of holders, and its flags are already clear.
ObjectSprite::ObjectSprite()
    : curHighlight{{"Off", "Off", "Off", "Off"}},
      bigHighlight{{"BigHighlightOff", "BigHighlightOff", "BigHighlightOff", "BigHighlightOff"}},
      curShader{{"Off", "Off", "Off", "Off"}} {}

ObjectSprite::~ObjectSprite() = default;

// New and pooled holders share one path: creation and start simply call the recycling pair, and
// awoken tells the two cases apart.
void ObjectSprite::onCreate() {
    RecycleAwake();
}

void ObjectSprite::onStart() {
    RecycleStart();
}

void ObjectSprite::RecycleAwake() {
    // An empty go marks the very first pass, so the node, components and owner are looked up once
    // and kept through later reuse.
    if (!go) {
        go = tr = node();
        mainGUI = gc->mainGUI;
        worldSpaceGUI = gc->worldSpaceGUI;
        rb = get<RigidBody>();
        meshRenderer = get<SpriteRenderer>();
        playFieldObject = ownerAbove<PlayfieldObject>(go);
    }
    go->setActive(true);
    // A new holder was set so when it was made; thousands of them are made for every floor.
    if (awoken) {
        resetPlayers(*this);
    }
    if (go->tag == "ObjectRealSprite") {
        setUpObject(*this);
    } else if (go->tag == "ItemImage") {
        setUpItem(*this);
    } else {
        if (!awoken) {
            spr = objectRenderer = get<SpriteRenderer>();
        }
        if (go->tag == "AgentSprite") {
            setUpAgent(*this);
        }
    }
    if (!awoken) {
        lookUpPlayerTexts(*this);
        extraSprite = contains(go->name, "ExtraSprite");
    }
    // Set last, because the set-up helpers above read it to decide whether their one-time lookups
    // are still due.
    awoken = true;
}

void ObjectSprite::RecycleStart() {
    findInventoryPanel(*this);
    StartLater();
}

void ObjectSprite::StartLater() {
    start(SetThingsDelay());
    start(SetMaterials());
}

Routine ObjectSprite::SetThingsDelay() {
    // Waits a frame before asking for the keyboard player. That player's interface is preferred,
    // then one already held, then the game's own.
    co_await nextFrame();
    if (const Ref<Agent> player = gc->playerControl->keyboardPlayer) {
        mainGUI = player->mainGUI;
        worldSpaceGUI = player->worldSpaceGUI;
    } else if (!mainGUI) {
        mainGUI = gc->mainGUI;
        worldSpaceGUI = gc->worldSpaceGUI;
    }
    findInventoryPanel(*this);
}

Routine ObjectSprite::SetMaterials() {
    co_await until([] { return gc->serverPlayer || gc->loadComplete; });
    // With no separate highlight, setUpObject uses the base picture for both, and additive mode
    // would then alter the picture itself.
    if (sprH && sprH != spr) {
        sprH->mode = RenderMode::Additive;
    }
    // Must run after each awakening, since takeHighlight sets this node again every time.
    if (isObject && objectReal->notRealObject) {
        sprGoH = nullptr;
    }
    didSetMaterials = true;
}

Routine ObjectSprite::AgentColorDirtyInitial() {
    agentColorDirtyInitial = true;
    co_await seconds(kInitialTintTime);
    agentColorDirtyInitial = false;
}

void ObjectSprite::Refresh() {
    spr->setSprite(originalSprite);
}

void ObjectSprite::RevertAllVars() {
    // Only setUpObject records an original sprite, so other kinds have nothing to return to here.
    if (isObject) {
        Refresh();
        spr->color = Color::white();
    }
    player1Highlight = player2Highlight = player3Highlight = player4Highlight = false;
    resetPlayers(*this);

    flashTime = -1;
    flashType.clear();
    flashingRepeatedly = flashRepeatedlyOn = flashedOrDangerousThisFrame = false;
    flashRepeatedlySequence = 0;
    burnt = frozen = dangerous = dangerousOn = false;
    dangerousTime = 0;

    extraSprite = agentColorDirtyInitial = false;
    playerText = player1Text = player2Text = player3Text = player4Text = "";
    mySpriteColor = spriteColor::None;
    spriteRendererDirty = agentColorDirty = mustRefreshColor = didSetRendererOffInitial = false;
}

void ObjectSprite::onAnimationEvent(std::string_view event) {
    AnimationEvent(std::string(event));
}

// Names other than these two are ignored. Both expect the owner to be a KillerPlant, as the cast
// result is used unchecked.
void ObjectSprite::AnimationEvent(std::string eventName) {
    if (eventName == "PlantSnapClose") {
        objectReal.as<KillerPlant>()->Bite();
    } else if (eventName == "PlantStopSnap") {
        objectReal.as<KillerPlant>()->StopSnap();
    }
}

// Counts from zero, so 2 gives player3Highlight, and agentNum must lie between 0 and 3. The
// temporary array holds only addresses; the returned reference is to the member itself, so callers
// can write through it.
bool& ObjectSprite::playerHighlight(int agentNum) {
    return *Array<bool*, kMaxPlayers>{&player1Highlight, &player2Highlight, &player3Highlight,
                                      &player4Highlight}[agentNum];
}

RenderMode ObjectSprite::normalMode() {
    return oneOf(gc->lightingType, {"Full", "Med"}) ? RenderMode::Lit : RenderMode::Unlit;
}

}  // namespace gorvanth
