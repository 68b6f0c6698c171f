/*
 * Turns the name of a furniture kind into settings on an ObjectReal, and gives the kinds a common
 * breaking rule and upright pose. SetVars finds the kind's row in the constant table kRows and
 * copies its flags and values onto the object. The damage threshold stored there is what
 * BreakAtThreshold later compares a hit against, so SetVars has to run before damage arrives.
 * StandTall works apart from the table: it places the sprite, sets the collider's width and leaves
 * RaiseLight running until the object's light exists.
 */
#include "world/objects/furniture/furniture_family.h"

#include "camera/light_real.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "world/objects/object_real.h"

namespace gorvanth::furniture {
namespace {

// One bit per setting, so a row can combine them with | and Row::has can test them singly. A new
// flag needs a bit of its own; 1 << 24 is the highest in use.
enum Flag : unsigned {
    PickUp = 1 << 0,
    BulletsPass = 1 << 1,
    NoLight = 1 << 2,
    TowardWalls = 1 << 3,
    CustomShadow = 1 << 4,
    AthleteQuest = 1 << 5,
    ChargeDestroy = 1 << 6,
    FourWays = 1 << 7,
    FaceAway = 1 << 8,
    FaceAwayFlipEW = 1 << 9,
    Update = 1 << 10,
    Interesting = 1 << 11,
    Simple = 1 << 12,
    Quiet = 1 << 13,  // no destruction effects, no damage sound, no damage noise
    BlocksView = 1 << 14,
    AlwaysSeen = 1 << 15,
    NoSpill = 1 << 16,
    NotPointed = 1 << 17,
    ChestReal = 1 << 18,
    Electronic = 1 << 19,
    FireProof = 1 << 20,
    LowPriority = 1 << 21,
    NoInterest = 1 << 22,
    /// Beds cannot be used in the home base; elsewhere they keep what the base gave them.
    NotInHomeBase = 1 << 23,
    Interactable = 1 << 24,
};

// A zero chestMoneyTier or lightAlpha, or an empty string, makes SetVars leave the object's own
// value alone. The threshold has no such neutral value: a row that omits it gives 30.
struct Row {
    std::string_view kind;
    int threshold = 30;
    unsigned flags = 0;
    int chestMoneyTier = 0;
    std::uint8_t lightAlpha = 0;
    std::string_view colliderSize;
    std::string_view destroySound;
    std::string_view destroySoundAddition;
    std::string_view ambientAudio;

    bool has(Flag flag) const { return (flags & flag) != 0; }
};

// Shared by Chair, BarStool and Bed, so a change here reaches all three.
constexpr unsigned kSeat = PickUp | BulletsPass | NoLight | CustomShadow | Update | Interesting;

// clang-format off
constexpr Row kRows[] = {
    {.kind = "Bathtub", .flags = PickUp | NoLight | TowardWalls | CustomShadow},
    {.kind = "Bench", .flags = PickUp | BulletsPass | NoLight | CustomShadow | AthleteQuest | ChargeDestroy},
    {.kind = "Plant", .threshold = 5, .flags = PickUp | NoLight | TowardWalls | CustomShadow},
    {.kind = "PoolTable", .flags = PickUp | BulletsPass | NoLight | CustomShadow | AthleteQuest},
    {.kind = "Table", .flags = PickUp | BulletsPass | NoLight | CustomShadow},
    {.kind = "TableBig", .flags = BulletsPass | NoLight | CustomShadow, .colliderSize = "Huge"},
    {.kind = "Desk", .flags = PickUp | BulletsPass | NoLight | CustomShadow | FourWays | AthleteQuest},
    {.kind = "Chair", .flags = kSeat | TowardWalls | FaceAway | FourWays | AthleteQuest | ChargeDestroy},
    {.kind = "BarStool", .threshold = 5, .flags = kSeat},
    {.kind = "Bed", .flags = kSeat | TowardWalls | FaceAwayFlipEW | AthleteQuest | ChargeDestroy | NotInHomeBase},
    {.kind = "Bush", .threshold = 5,
     .flags = BulletsPass | NoLight | Simple | Quiet | LowPriority | NoInterest | ChargeDestroy | NoSpill |
              NotPointed | Interactable,
     .chestMoneyTier = 1, .destroySound = "BushDestroy"},
    {.kind = "CornStalk", .threshold = 5,
     .flags = PickUp | BulletsPass | Simple | Quiet | NoInterest | NoSpill | NotPointed,
     .chestMoneyTier = 1, .lightAlpha = 64, .destroySound = "BushDestroy"},
    {.kind = "Lamp", .flags = PickUp | NoLight | CustomShadow | ChestReal | Electronic | AthleteQuest | NoSpill,
     .chestMoneyTier = 10, .colliderSize = "Long", .destroySoundAddition = "LampDestroy",
     .ambientAudio = "LampPostAmbience"},
    {.kind = "Billboard", .flags = CustomShadow | BlocksView | AlwaysSeen | AthleteQuest | NoSpill,
     .chestMoneyTier = 1, .lightAlpha = 64, .colliderSize = "Long"},
    {.kind = "Tree", .flags = CustomShadow | BlocksView | AlwaysSeen | NoSpill,
     .chestMoneyTier = 1, .lightAlpha = 64, .colliderSize = "Long"},
    {.kind = "Statue", .flags = CustomShadow, .lightAlpha = 64, .colliderSize = "Long"},
    {.kind = "Gravestone", .flags = PickUp | NoLight | FireProof | CustomShadow | AthleteQuest, .chestMoneyTier = 12},
};
// clang-format on

const Row& rowOf(std::string_view kind) {
    for (const Row& row : kRows) {
        if (row.kind == kind) {
            return row;
        }
    }
    // Reached when no row matches. The comparison is exact and case-sensitive, so a new kind needs
    // a row spelled just as its caller spells it.
    fail(fmt::format("no furniture settings for \"{}\"", kind));
}

constexpr Vec3 kTallSpritePosition{0, 0.24f, 0};
constexpr float kTallWidth = 0.64f;
constexpr float kTallLightLift = 0.16f;

// The light may not exist yet when StandTall runs, so this looks again each frame until it does.
// The lift is added to the current position: a light at y 2.0 ends at 2.16, and a second run on
// the same light would lift it again.
Routine RaiseLight(Ref<ObjectReal> object) {
    while (!object->lightReal) {
        co_await nextFrame();
    }
    const Ref<Node> light = object->lightReal->node();
    light->setPosition(light->position() + Vec3(0, kTallLightLift, 0));
}

}  // namespace

// The threshold, pickUppable and interactable are overwritten on each call; the rest change only
// if the row asks. Settings joined with || can be turned on here but not off, so a value that was
// already true survives a row without the flag.
void SetVars(ObjectReal& object, std::string_view kind) {
    const Row& row = rowOf(kind);
    object.setDamageThreshold(row.threshold);
    object.pickUppable = row.has(PickUp);
    object.bulletsCanPass = object.bulletsCanPass || row.has(BulletsPass);
    if (row.has(NoLight)) {
        object.setNoLight(true);
    }
    object.shiftTowardWalls = object.shiftTowardWalls || row.has(TowardWalls);
    object.faceAwayFromWalls = object.faceAwayFromWalls || row.has(FaceAway);
    object.faceAwayFromWallsFlipEW = object.faceAwayFromWallsFlipEW || row.has(FaceAwayFlipEW);
    object.fourDirection = object.fourDirection || row.has(FourWays);
    object.customShadow = object.customShadow || row.has(CustomShadow);
    object.breakForAthleteQuest = object.breakForAthleteQuest || row.has(AthleteQuest);
    object.chargeSpecialDestroy = object.chargeSpecialDestroy || row.has(ChargeDestroy);
    object.hasUpdate = object.hasUpdate || row.has(Update);
    if (row.has(Interesting)) {
        object.noInterest = false;
    }
    // Tested after Interesting, so NoInterest would win in a row that carried both.
    if (row.has(NoInterest)) {
        object.noInterest = true;
    }
    object.simpleObject = object.simpleObject || row.has(Simple);
    if (row.has(Quiet)) {
        object.noDestroyEffects = true;
        object.noDamageSound = true;
        object.noDamageNoise = true;
    }
    object.blocksView = object.blocksView || row.has(BlocksView);
    object.alwaysVisibleVeskVision = object.alwaysVisibleVeskVision || row.has(AlwaysSeen);
    if (row.has(NoSpill)) {
        object.canSpill = false;
    }
    if (row.has(NotPointed)) {
        object.mouseable = false;
    }
    object.chestReal = object.chestReal || row.has(ChestReal);
    object.electronic = object.electronic || row.has(Electronic);
    if (row.has(FireProof)) {
        object.setFireProof(true);
    }
    object.lowInteractionPriority = object.lowInteractionPriority || row.has(LowPriority);
    // Both outcomes are written. A Bush is interactable anywhere, a Bed wherever levelType is not
    // HomeBase, and a kind with neither flag, such as Lamp, is set to false whatever it had
    // before.
    object.setInteractable(row.has(Interactable) || (row.has(NotInHomeBase) && gc->levelType != "HomeBase"));
    if (row.chestMoneyTier != 0) {
        object.chestMoneyTier = row.chestMoneyTier;
    }
    if (row.lightAlpha != 0) {
        object.lightAlpha = row.lightAlpha;
    }
    if (!row.colliderSize.empty()) {
        object.colliderSize = row.colliderSize;
    }
    if (!row.destroySound.empty()) {
        object.specialDestroySound = row.destroySound;
    }
    if (!row.destroySoundAddition.empty()) {
        object.specialDestroySoundAddition = row.destroySoundAddition;
    }
    if (!row.ambientAudio.empty()) {
        object.ambientAudio = row.ambientAudio;
    }
}

// The comparison is inclusive: with a threshold of 30, damage of 29 leaves the object standing and
// 30 breaks it. DestroyMe is virtual, so a Lamp or Gravestone runs its own override from here.
void BreakAtThreshold(ObjectReal& object, Ref<PlayfieldObject> damagerObject, int damageAmount) {
    if (damageAmount >= object.damageThreshold()) {
        object.DestroyMe(damagerObject);
    }
}

void StandTall(ObjectReal& object) {
    // A tree in a streaming world keeps its sprite position and collider; its light is still
    // raised below.
    if (object.objectName() != "Tree" || !gc->streamingWorld) {
        if (object.sprTr) {
            object.sprTr->setLocalPosition(kTallSpritePosition);
        }
        // The height is read back from the collider, so just the width changes.
        if (object.objectCollider) {
            object.objectCollider->setSize({kTallWidth, object.objectCollider->size().y});
        }
    }
    object.start(RaiseLight(&object), "RaiseLight");
}

}  // namespace gorvanth::furniture
