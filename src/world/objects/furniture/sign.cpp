/*
 * Decides whether a sign belongs on the current floor and what it says when read. Setup compares
 * floor and level theme with a table and marks unwanted signs as not to be spawned. At start the
 * server stores the sign's location and any custom text in the ora's slots. Interact then picks
 * the text, trying custom text first, then the text stored for clients, then the one for the
 * location.
 */
#include "world/objects/furniture/sign.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/chunk.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Sign> kSign("Sign");

}  // namespace

namespace {

constexpr int kThreshold = 15;
constexpr int kStartShape = 10;
constexpr int kExitShape = 11;
constexpr int kMayorTheme = 5;

// With the "QuickGame" challenge quickFloor replaces floor: theme 2 has its sign on floor 7
// normally and on floor 5 in a quick game.
struct DistrictFloor {
    int floor;
    int quickFloor;
    int theme;
};

/// The floors on which each district's sign tells about it.
constexpr DistrictFloor kDistrictFloors[] = {{1, 1, 0}, {2, 2, 0}, {4, 3, 1}, {7, 5, 2}, {10, 7, 3}, {13, 9, 4}};

struct FloorText {
    int floor;
    int quickFloor;
    std::initializer_list<const char*> keys;
    const char* joint = "\n\n";
};

const FloorText kFloorTexts[] = {
    {2,
     2,
     {"Sign_CopRules", "Sign_CopRules2", "Sign_CopRules3", "Sign_CopRules4", "Sign_CopRules5", "Sign_CopRules6",
      "Sign_CopRules7", "Sign_CopRules9"},
     "\n"},
    {1, 1, {"Sign_StartGame", "Sign_StartGame2"}},
    {4, 3, {"Sign_Industrial", "Sign_Industrial2"}},
    {7, 5, {"Sign_Park", "Sign_Park2", "Sign_Park3"}},
    {10, 7, {"Sign_Downtown", "Sign_Downtown2", "Sign_Downtown3"}},
    {13, 9, {"Sign_Uptown", "Sign_Uptown2", "Sign_Uptown3", "Sign_Uptown4"}},
};

bool quickGame() {
    return gc->challenges->contains("QuickGame");
}

// Looks up each key and puts the joint between texts, not after the last: "A" and "B" with "\n\n"
// give "A\n\nB".
std::string joined(std::initializer_list<const char*> keys, std::string_view joint) {
    std::string text;
    for (const char* key : keys) {
        if (!text.empty()) {
            text += joint;
        }
        text += gc->nameDB->GetName(key, "Dialogue");
    }
    return text;
}

bool inUserChunk(const Sign& sign) {
    return sign.startingChunkReal && sign.startingChunkReal->userCreated;
}

void setVars(Sign& sign) {
    sign.setDamageThreshold(kThreshold);
    sign.pickUppable = true;
    sign.customShadow = true;
    const int floor = gc->sessionDataBig->curLevelEndless;
    bool wanted = gc->levelTheme == kMayorTheme;
    // Floor and theme must match in the same row. In a normal game floor 4 with theme 1 wants the
    // sign, floor 4 with theme 2 does not. The mayor's theme wants it on any floor.
    for (const DistrictFloor& row : kDistrictFloors) {
        wanted = wanted || ((quickGame() ? row.quickFloor : row.floor) == floor && row.theme == gc->levelTheme);
    }
    sign.isUserCreated = inUserChunk(sign);
    // Signs in user-made chunks are kept whatever the floor.
    sign.dontSpawn = !wanted && !sign.isUserCreated;
}

std::string startText() {
    // Tested before the table, so this theme wins even if the floor has a row of its own.
    if (gc->levelTheme == kMayorTheme) {
        return joined({"Sign_MayorOffice1", "Sign_MayorOffice2", "Sign_MayorOffice3", "Sign_MayorOffice4"}, "\n\n");
    }
    const int floor = gc->sessionDataBig->curLevelEndless;
    for (const FloorText& row : kFloorTexts) {
        if ((quickGame() ? row.quickFloor : row.floor) == floor) {
            return joined(row.keys, row.joint);
        }
    }
    return {};
}

// The order matters: a client without the custom string falls back on the stored text, and only
// then does the location decide. An unknown location gives an empty text.
std::string textOf(const Sign& sign) {
    if (sign.isUserCreated && !sign.extraVarString.empty()) {
        return sign.extraVarString;
    }
    if (!gc->serverPlayer && !sign.signTextOnline().empty()) {
        return sign.signTextOnline();
    }
    switch (sign.signLocation()) {
        case 0:
            return startText();
        case 1:
            return joined({"Sign_FirstElevator"}, "");
        case 2:
            return joined({"Sign_InvestMoney", "Sign_InvestMoney2", "Sign_InvestMoney3"}, "\n\n");
        default:
            return {};
    }
}

}  // namespace

int Sign::signLocation() const {
    return ora->objectInt1();
}

void Sign::setSignLocation(int value) {
    ora->setObjectInt1(value);
}

const std::string& Sign::signTextOnline() const {
    return ora->objectString1();
}

void Sign::setSignTextOnline(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

void Sign::onCreate() {
    ObjectReal::onCreate();
    setVars(*this);
}

void Sign::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setVars(*this);
}

void Sign::RevertAllVars() {
    ObjectReal::RevertAllVars();
    setSignLocation(0);
    setSignTextOnline("");
}

void Sign::onStart() {
    ObjectReal::onStart();
    // Worked out again from the chunk as it stands at start, because the location and text below
    // depend on it.
    isUserCreated = inUserChunk(*this);
    if (!gc->serverPlayer) {
        return;
    }
    const int shape = startingChunkReal ? startingChunkReal->shape : 0;
    // The office building is tested before the shapes and so overrides them. Without a chunk the
    // shape is 0, which matches neither, and the location stays as it was.
    if (startingChunkRealDescription() == "OfficeBuilding" && !isUserCreated) {
        setSignLocation(2);
    } else if (shape == kExitShape) {
        setSignLocation(1);
    } else if (shape == kStartShape) {
        setSignLocation(0);
    }
    if (isUserCreated && !extraVarString.empty()) {
        setSignTextOnline(extraVarString);
    }
    // Past floor 1 the exit chunk's sign is taken away at the start of the level.
    if (gc->sessionDataBig->curLevelEndless != 1 && shape == kExitShape) {
        start(RemoveAtStartOfLevel(), "RemoveAtStartOfLevel");
    }
}

void Sign::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowBigImage(textOf(*this), "", "");
}

void Sign::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // Hits do not add up here: 14 leaves the sign standing, 15 destroys it.
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

}  // namespace gorvanth
