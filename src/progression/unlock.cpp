// One entry of the unlock table, and the order in which the menus list entries.
#include "progression/unlock.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/scrolling_menu.h"
#include "text/name_db.h"
#include "text/text_order.h"

namespace gorvanth {
namespace {

struct KindTables {
    std::string_view kind;
    std::string_view nameType;
    std::string_view descriptionType;
};

// The text tables that name and describe each kind; the kinds not listed have neither.
constexpr KindTables kKindTables[] = {
    {"Trait", "StatusEffect", "Description"}, {"Item", "Item", "Description"},   {"Loadout", "Item", "Description"},
    {"Ability", "Item", "Description"},       {"Agent", "Agent", "Description"}, {"BigQuest", "Unlock", "Description"},
    {"Floor", "Interface", "Unlock"},         {"Challenge", "Unlock", "Unlock"},
};

/// Chinese characters in their romanised reading, so that Chinese names sort alphabetically; other text is kept.
std::string transliterated(const std::string& text) {
    static const std::unique_ptr<icu::Transliterator> toLatin = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!toLatin) {
        return text;
    }
    icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
    toLatin->transliterate(converted);
    std::string result;
    converted.toUTF8String(result);
    return result;
}

/// The texts by which an entry sorts, looked up once while an `UnlockSortKeys` lives.
struct SortTexts {
    std::string display;
    std::optional<std::string> pinyin;
    std::optional<std::string> agentName;
};

int sortKeyScopes = 0;
std::unordered_map<const Unlock*, SortTexts> sortTexts;

std::string lookUpDisplayName(const Unlock& unlock) {
    return gc->nameDB->GetName(unlock.unlockName, unlock.unlockNameType);
}

/// Null outside a sort.
SortTexts* cachedTexts(const Unlock& unlock) {
    if (sortKeyScopes == 0) {
        return nullptr;
    }
    const auto [found, added] = sortTexts.try_emplace(&unlock);
    if (added) {
        found->second.display = lookUpDisplayName(unlock);
    }
    return &found->second;
}

/// A text's reading never changes, so each is transliterated once; plain ASCII text reads as itself.
const std::string& pinyin(const std::string& text) {
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return text;
    }
    static std::unordered_map<std::string, std::string> readings;
    const auto found = readings.find(text);
    return found != readings.end() ? found->second : readings.emplace(text, transliterated(text)).first->second;
}

std::string displayName(const Unlock& unlock) {
    const SortTexts* texts = cachedTexts(unlock);
    return texts ? texts->display : lookUpDisplayName(unlock);
}

/// The shown name in the unlock menus, where a challenge that removes a level feeling says so.
std::string menuName(const Unlock& unlock) {
    const std::string_view prefix = "NoD_";
    const std::size_t at = unlock.unlockName.find(prefix);
    if (at == std::string::npos) {
        return displayName(unlock);
    }
    std::string feeling = unlock.unlockName;
    feeling.erase(at, prefix.size());
    return gc->nameDB->GetName("Remove", "Interface") + " - " +
           gc->nameDB->GetName("LevelFeeling" + feeling + "_Name", "Interface");
}

int byNumber(int mine, int theirs, const Unlock& a, const Unlock& b) {
    if (mine != theirs) {
        return mine < theirs ? -1 : 1;
    }
    return compareTexts(displayName(a), displayName(b));
}

std::string agentName(const Unlock& unlock) {
    SortTexts* texts = cachedTexts(unlock);
    if (!texts) {
        return gc->nameDB->GetName(unlock.unlockName, "Agent");
    }
    if (!texts->agentName) {
        texts->agentName = gc->nameDB->GetName(unlock.unlockName, "Agent");
    }
    return *texts->agentName;
}

std::string pinyinName(const Unlock& unlock) {
    SortTexts* texts = cachedTexts(unlock);
    if (!texts) {
        return pinyin(displayName(unlock));
    }
    if (!texts->pinyin) {
        texts->pinyin = pinyin(texts->display);
    }
    return *texts->pinyin;
}

int inCharacterCreation(const Unlock& a, const Unlock& b) {
    if (a.unlockNameType == "Agent") {
        return compareTexts(agentName(a), agentName(b));
    }
    const Ref<CharacterCreation> creation = gc->mainGUI->characterCreationScript;
    if (creation && creation->sortByName) {
        return compareTexts(pinyinName(a), pinyinName(b));
    }
    // Good traits first, cheapest first; then the free and the bad ones, the least bad first.
    if (a.cost3 >= 1 && b.cost3 >= 1) {
        return byNumber(a.cost3, b.cost3, a, b);
    }
    return byNumber(b.cost3, a.cost3, a, b);
}

}  // namespace

UnlockSortKeys::UnlockSortKeys() {
    ++sortKeyScopes;
}

UnlockSortKeys::~UnlockSortKeys() {
    if (--sortKeyScopes == 0) {
        sortTexts.clear();
    }
}

Unlock::Unlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2, int myCost3) {
    CreateUnlock(std::move(myName), std::move(myType), isUnlocked, myCost, myCost2, myCost3);
}

void Unlock::CreateUnlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2,
                          int myCost3) {
    unlockName = std::move(myName);
    unlockType = std::move(myType);
    unlocked = isUnlocked;
    cost = myCost;
    cost2 = myCost2;
    cost3 = myCost3;
    for (const KindTables& tables : kKindTables) {
        if (tables.kind == unlockType) {
            unlockNameType = tables.nameType;
            unlockDescriptionType = tables.descriptionType;
        }
    }
}

int Unlock::CompareTo(Shared<Unlock> otherUnlock) const {
    const Unlock& other = *otherUnlock;
    if (gc->mainGUI->openedCharacterCreation) {
        return inCharacterCreation(*this, other);
    }
    const Ref<ScrollingMenu> menu = gc->mainGUI->scrollingMenuScript;
    if (menu && menu->loadingLoadouts) {
        return byNumber(cost2, other.cost2, *this, other);
    }
    if (unlocked || cost == 0) {
        return compareTexts(menuName(*this), menuName(other));
    }
    return byNumber(cost, other.cost, *this, other);
}

}  // namespace gorvanth
