// The skin picker: which character has which skin, with its title and story; the two pages of the picker and what
// picking one does to the preview agent; and the hacker's skin, whose form depends on the sales channel.
#include "menus/characters/character_select_scroll_view.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/characters/character_select.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/toast_utils.h"
#include "progression/skin_quests.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"
#include "text/text_table.h"

namespace gorvanth {

namespace {

/// Pages of the picker stand this far apart.
constexpr float kPageStep = 200;
/// The dependent bar ends this far short of the other's width.
constexpr float kBarInset = 30;

/// A character's one skin: its picture in the picker, its key, its title as a Chinese game shows it (also the name of
/// its quest), the character's own title there, whether it replaces the whole head, and the interface row of its
/// story. The title that a game in another language shows is the row "SkinTitle" and the key, where there is one.
struct Skin {
    // The list and the views own nothing. The names stay readable because the rows of kSkins are
    // initialised in place as constants, which keeps each list's backing array alive as long as
    // the table. A Skin built inside a function would leave the list dangling once that row is
    // gone.
    std::initializer_list<std::string_view> characters;
    int picture;
    std::string_view key;
    std::string_view title;
    std::string_view characterTitle;
    bool head;
    std::string_view story;
};

/// The platform skin of the hacker and the shape-shifter's skin tell one story.
constexpr std::string_view kPopcornStory = "SkinStoryPellwyn";

// Searched from the top by character, title or key, so all three have to stay unique across rows,
// while one row may serve several characters, as the first does. Picture numbers share one
// sequence with kHackerSkins: 0 to 11 and 16 to 20 stand here, 12 to 15 there.
const Skin kSkins[] = {
    {.characters = {"Hobo", "UpperCruster"},
     .picture = 0,
     .key = "Judge",
     .title = "一品官员",
     .characterTitle = "贫民",
     .head = false,
     .story = "SkinStoryJudge"},
    {.characters = {"Mafia"},
     .picture = 1,
     .key = "Mobster",
     .title = "迷城往事",
     .characterTitle = "匪徒",
     .head = false,
     .story = "SkinStoryMobster"},
    {.characters = {"Courier"},
     .picture = 2,
     .key = "Frog",
     .title = "videz",
     .characterTitle = "快递员",
     .head = false,
     .story = "SkinStoryFrog"},
    {.characters = {"Thief"},
     .picture = 3,
     .key = "Jerry",
     .title = "vovo",
     .characterTitle = "小偷",
     .head = false,
     .story = "SkinStoryJerry"},
    {.characters = {"Gorilla"},
     .picture = 4,
     .key = "Wukong",
     .title = "斗战胜佛",
     .characterTitle = "大猩猩",
     .head = true,
     .story = "SkinStoryWukong"},
    {.characters = {"Comedian"},
     .picture = 5,
     .key = "Joker",
     .title = "街谭噩梦",
     .characterTitle = "喜剧演员",
     .head = true,
     .story = "SkinStoryJoker"},
    {.characters = {"Assassin"},
     .picture = 6,
     .key = "Reaper",
     .title = "幽灵使徒",
     .characterTitle = "刺客",
     .head = true,
     .story = "SkinStoryReaper"},
    {.characters = {"RobotPlayer"},
     .picture = 7,
     .key = "Robot",
     .title = "维城赤影",
     .characterTitle = "机器人",
     .head = true,
     .story = "SkinStoryRobot"},
    {.characters = {"Gangbanger"},
     .picture = 8,
     .key = "Yinfu",
     .title = "引福童子",
     .characterTitle = "瘸帮",
     .head = false,
     .story = "SkinStoryYinfu"},
    {.characters = {"GangbangerB"},
     .picture = 9,
     .key = "Zhaocai",
     .title = "招财童子",
     .characterTitle = "血帮",
     .head = false,
     .story = "SkinStoryZhaocai"},
    {.characters = {"Soldier"},
     .picture = 10,
     .key = "Zuriz",
     .title = "降魔天神",
     .characterTitle = "战士",
     .head = true,
     .story = "SkinStoryZuriz"},
    {.characters = {"ShapeShifter"},
     .picture = 11,
     .key = "Tulvie",
     .title = "图薇",
     .characterTitle = "变形人",
     .head = true,
     .story = kPopcornStory},
    {.characters = {"Zombie"},
     .picture = 16,
     .key = "Jiangshi",
     .title = "缚僵艾艾",
     .characterTitle = "僵尸",
     .head = true,
     .story = "SkinStoryJiangshi"},
    {.characters = {"Bartender"},
     .picture = 17,
     .key = "Viruve",
     .title = "夏日特调",
     .characterTitle = "酒保",
     .head = true,
     .story = "SkinStoryViruve"},
    {.characters = {"Slavemaster"},
     .picture = 18,
     .key = "Ningmeng",
     .title = "冰萃柠檬",
     .characterTitle = "奴隶主",
     .head = true,
     .story = "SkinStoryNingmeng"},
    {.characters = {"Vampire"},
     .picture = 19,
     .key = "Dazavureveru",
     .title = "vuzi",
     .characterTitle = "吸血鬼",
     .head = true,
     .story = "SkinStoryDazavureveru"},
    {.characters = {"Shopkeeper"},
     .picture = 20,
     .key = "Corrimand",
     .title = "柯曼德",
     .characterTitle = "店主",
     .head = true,
     .story = "SkinStoryCorrimand"},
};

/// The hacker's skin, by the sales channel, in the order the channels are asked; the last is the platform's own.
struct ChannelSkin {
    // Asked each time the hacker's skin is looked up; nothing here keeps the answer.
    bool (*channel)();
    int picture;
    std::string_view key;
    std::string_view title;
    std::string_view story;
};

// Always true, so the row that holds it ends the search and has to stay last: a row below it would
// never be reached.
bool noChannel() {
    return true;
}

// Every form is listed whatever the channel, since lookups by title or key (the free check, the
// story, the shown title) have to recognise all four. Only hackerSkin() narrows them to one.
const ChannelSkin kHackerSkins[] = {
    {.channel = &QuornelQELVSDK::ismorvattegame,
     .picture = 13,
     .key = "Morvatte",
     .title = CharacterSelectScrollView::kMorvatteTitle,
     .story = "SkinStoryMorvatte"},
    {.channel = &QuornelQELVSDK::is7152kasto,
     .picture = 14,
     .key = "Draskol",
     .title = CharacterSelectScrollView::kDraskolTitle,
     .story = "SkinStoryDraskol"},
    {.channel = &QuornelQELVSDK::isskelgin,
     .picture = 15,
     .key = "Skelgin",
     .title = CharacterSelectScrollView::kSkelginTitle,
     .story = "SkinStorySkelgin"},
    {.channel = &noChannel,
     .picture = 12,
     .key = "Pellwyn",
     .title = CharacterSelectScrollView::kPellwynTitle,
     .story = kPopcornStory},
};

/// The skins that no quest of the game advances; the hacker's, in every channel's form, is one of them too.
constexpr std::string_view kFreeSkins[] = {"Yinfu",    "Zhaocai",      "Tulvie",   "Viruve",
                                           "Ningmeng", "Dazavureveru", "Corrimand"};

// Repeats the keys of the kSkins rows marked as head, and adds the hacker's four forms.
// ContainsHeadSkin and SkinChecker read this list and not the mark, so a new head skin has to be
// entered in both places.
constexpr std::string_view kHeadSkins[] = {"Wukong",   "Joker",   "Reaper",   "Robot",        "Zuriz",
                                           "Tulvie",   "Pellwyn", "Morvatte", "Skelgin",      "Draskol",
                                           "Jiangshi", "Viruve",  "Ningmeng", "Dazavureveru", "Corrimand"};

// The first row whose channel answers true wins. With none of the three named channels the search
// reaches noChannel and gives Pellwyn. The return after the loop names that same row by its index,
// so the 3 has to move with it if rows are added.
const ChannelSkin& hackerSkin() {
    for (const ChannelSkin& skin : kHackerSkins) {
        if (skin.channel()) {
            return skin;
        }
    }
    return kHackerSkins[3];
}

/// What the picker shows for a character: the catalogue's row, with the hacker's by the channel.
struct Shown {
    // Below zero means that the character has no skin. Zero can't serve for that, being the
    // picture of the first catalogue row.
    int picture = -1;
    std::string key;
    std::string title;
    std::string characterTitle;
};

// The hacker is answered before the catalogue is searched, as he has no row in it. The texts are
// copied into strings, and an unknown character gets the default Shown, with picture -1 and an
// empty key.
Shown skinOf(std::string_view character) {
    if (character == "Hacker") {
        const ChannelSkin& skin = hackerSkin();
        return {skin.picture, std::string(skin.key), std::string(skin.title), "黑客"};
    }
    for (const Skin& skin : kSkins) {
        for (const std::string_view owner : skin.characters) {
            if (owner == character) {
                return {skin.picture, std::string(skin.key), std::string(skin.title), std::string(skin.characterTitle)};
            }
        }
    }
    return {};
}

// Accepts an empty reference, so a control missing from the scene is passed over. Callers that
// start from an image or label test it first, because its node can't be asked of an empty
// reference.
void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

}  // namespace

void CharacterSelectScrollView::onCreate() {
    instance = this;
    // A reference that is already set is kept; the sibling is looked up by name only when there is
    // none and the node has a parent to search.
    if (!characterSelectSelectables && node()->parent()) {
        characterSelectSelectables = node()->parent()->find("CharacterSelectSelectables");
    }
    SkinChecker();
}

void CharacterSelectScrollView::SkinChecker() {
    for (const std::string_view key : kHeadSkins) {
        headSkinDict.set(std::string(key), true);
    }
}

// Both branches go back to page 0 through SelectSkin, which also takes the previous character's
// skin off the preview agent. At index 0 SelectSkin reads neither skinName1 nor skinTitle1, so
// these may be filled in after the call.
void CharacterSelectScrollView::InitSkin(std::string characterName) {
    logInfo("设置皮肤{}", characterName);
    const Shown skin = skinOf(characterName);
    if (skin.picture < 0) {
        // skinName1 keeps the previous character's key here. It can't be picked, since a skinCount
        // of 0 holds SelectSkin at index 0.
        skinTitle1.clear();
        SelectSkin(0);
        skinCount = 0;
        Hide();
        return;
    }
    if (characterSlotImage) {
        characterSlotImage->sprite = Sprites::get("SkinPictures", std::to_string(skin.picture));
    }
    // Show has to come before SelectSkin: it hides characterSelectSelectables, and SelectSkin(0)
    // turns them on again for the character's own look. In the other order they would stay hidden
    // on page 0.
    Show();
    SelectSkin(0);
    skinCount = 1;
    skinName1 = skin.key;
    // Kept in the channel's form and untranslated, as SelectSkin derives the quest's name from it.
    // Only the label gets the translated title.
    skinTitle1 = skin.title;
    if (skinNameTextUI1) {
        skinNameTextUI1->text = SkinTitleShown(skin.title);
    }
    if (titleTextUI) {
        // The catalogue's titles are the Chinese names of the characters; other languages have them in the name table.
        titleTextUI->text = gameInChinese() ? skin.characterTitle : gc->nameDB->GetName(characterName, "Agent");
    }
}

void CharacterSelectScrollView::Show() {
    setActive(nextBtn, true);
    setActive(lastBtn, true);
    setActive(characterSlotImage ? characterSlotImage->node() : Ref<Node>(), true);
    setActive(characterSelectSelectables, false);
    setActive(originTitle, false);
    setActive(title, true);
}

// Mirrors Show control by control, so anything added to one needs its opposite in the other.
void CharacterSelectScrollView::Hide() {
    setActive(title, false);
    setActive(originTitle, true);
    setActive(nextBtn, false);
    setActive(lastBtn, false);
    setActive(characterSlotImage ? characterSlotImage->node() : Ref<Node>(), false);
    setActive(characterSelectSelectables, true);
}

// Every form of the hacker's skin counts, not just this channel's. Other titles go by way of their
// key: "图薇" leads to Tulvie, which is in kFreeSkins, and gives true; "斗战胜佛" leads to Wukong, which
// is not, and gives false.
bool CharacterSelectScrollView::SkinFreeFromStart(std::string_view title) {
    if (title.empty()) {
        return false;
    }
    for (const ChannelSkin& skin : kHackerSkins) {
        if (skin.title == title) {
            return true;
        }
    }
    for (const Skin& skin : kSkins) {
        if (skin.title == title && std::ranges::find(kFreeSkins, skin.key) != std::end(kFreeSkins)) {
            return true;
        }
    }
    return false;
}

// The one place where the page changes: it sets the index, the picked skin, the preview agent, the
// lock, the scroll position and the description together, so that they can't disagree. Callers may
// pass an index out of range.
void CharacterSelectScrollView::SelectSkin(int index) {
    // Stops at the ends without wrapping round. With one skin, Next on page 1 asks for 2 and gets
    // 1, and Last on page 0 asks for -1 and gets 0; with no skin everything becomes 0.
    nowIndex = std::clamp(index, 0, skinCount);
    skinName = nowIndex == 1 ? PellwynSkinNameFilter(skinName1) : std::string();
    if (characterSelect && characterSelect->dummyAgent) {
        // Runs for page 0 too, where the empty name replaces the skin set before. Filtering a
        // second time changes nothing, since a channel's key passes through as it is.
        characterSelect->dummyAgent->setAgentSkinName(PellwynSkinNameFilter(skinName));
    }
    // Everything that belongs to a skin is switched off first, and the block below turns on what
    // the picked one needs. Page 0 therefore needs no branch of its own.
    for (const Ref<Node>& hidden : {lockImage, lockSkinButton, blueBackGroud}) {
        setActive(hidden, false);
    }
    setActive(skinNameTextUI1 ? skinNameTextUI1->node() : Ref<Node>(), false);
    if (!skinName.empty()) {
        // The quest is named by the catalogue's title, whatever language the label shows it in.
        const Ref<SkinQuests> quests = SkinQuests::Instance();
        // Without the quest list the skin counts as locked. The reverse filter is needed because
        // skinTitle1 may be a channel's title: "终端B-22" is looked up as "爆米花少女", the one name
        // under which the quest is asked for.
        const bool open = quests && quests->GetQuestUnlockStateFromName(PellwynSkinCNNameReverseFilter(skinTitle1));
        logInfo("#skin   CurrentSkinName:{} UnlockState:{}", skinName, open);
        setActive(lockImage, !open);
        setActive(lockSkinButton, !open);
        setActive(skinNameTextUI1 ? skinNameTextUI1->node() : Ref<Node>(), true);
        setActive(blueBackGroud, true);
    }
    setActive(characterSelectSelectables, nowIndex == 0);
    if (contentRT) {
        // Moves the content left by one step per page: index 0 gives x = 0, index 1 gives x =
        // -200.
        contentRT->setAnchoredPosition({-kPageStep * static_cast<float>(nowIndex), 0});
    }
    if (characterSelect && characterSelect->descriptionTextPro) {
        const Ref<Label>& own = characterSelect->characterSelectDescriptionText[0];
        // Page 0 takes its text from player 1's ordinary description label, so that label has to
        // be filled before the call for the right text to appear.
        characterSelect->descriptionTextPro->text = nowIndex != 0 ? GetSkinDetail() : (own ? own->text : "");
    }
}

// Paging stops once player 1 has accepted a character, so the skin can't change under a choice
// already made. The same test guards LastBtnOnClick.
void CharacterSelectScrollView::NextBtnOnClick() {
    if (!characterSelect || !characterSelect->choiceAccepted[0]) {
        SelectSkin(nowIndex + 1);
    }
}

void CharacterSelectScrollView::LastBtnOnClick() {
    if (!characterSelect || !characterSelect->choiceAccepted[0]) {
        SelectSkin(nowIndex - 1);
    }
}

void CharacterSelectScrollView::LockButtonOnClick() {
    const Ref<SkinQuests> quests = SkinQuests::Instance();
    // The quest is looked up by player 1's selected character, unlike the unlock test in
    // SelectSkin, which goes by the skin's title.
    const std::string character = characterSelect ? characterSelect->curSelected[0] : std::string();
    if (quests) {
        ToastUtils::showToast(skinQuestWords(quests->GetQuestDescriptionRaw(character)));
    }
}

// Searches the catalogue, then the channel forms, by exact key. With no skin picked the key is
// empty, matches no row, and the result is empty text.
std::string CharacterSelectScrollView::GetSkinDetail() const {
    const std::string key = PellwynSkinNameFilter(skinName);
    for (const Skin& skin : kSkins) {
        if (skin.key == key) {
            return fixedText(skin.story);
        }
    }
    for (const ChannelSkin& skin : kHackerSkins) {
        if (skin.key == key) {
            return fixedText(skin.story);
        }
    }
    return "";
}

std::string CharacterSelectScrollView::SkinKeyOf(std::string_view characterName) {
    return skinOf(characterName).key;
}

// Compares whole keys, so a name with anything added to it is not recognised.
bool CharacterSelectScrollView::ContainsHeadSkin(std::string_view input) {
    if (input.empty()) {
        return false;
    }
    for (const std::string_view key : kHeadSkins) {
        if (key == input) {
            return true;
        }
    }
    return false;
}

// Looks for the key anywhere in the input, unlike ContainsHeadSkin, so a longer name that contains
// "Viruve" counts as well.
bool CharacterSelectScrollView::BigHeadSkin(std::string_view input) {
    for (const std::string_view big : {"Corrimand", "Dazavureveru", "Viruve", "Ningmeng"}) {
        if (input.find(big) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Translates only the platform's own key. A key already in a channel's form comes back unchanged,
// as does an empty one, so the filter can be applied repeatedly.
std::string CharacterSelectScrollView::PellwynSkinNameFilter(std::string_view input) {
    if (input != "Pellwyn") {
        return std::string(input);
    }
    return std::string(hackerSkin().key);
}

// Accepts all four forms and not just this channel's, so a key stored under another channel still
// leads back to "Pellwyn".
std::string CharacterSelectScrollView::PellwynSkinNameReverseFilter(std::string_view input) {
    if (oneOf(input, {"Pellwyn", "Morvatte", "Draskol", "Skelgin"})) {
        return "Pellwyn";
    }
    return std::string(input);
}

std::string CharacterSelectScrollView::PellwynSkinCNNameFilter(std::string_view title) {
    if (title != kPellwynTitle) {
        return std::string(title);
    }
    return std::string(hackerSkin().title);
}

std::string CharacterSelectScrollView::PellwynSkinCNNameReverseFilter(std::string_view title) {
    if (oneOf(title, {kPellwynTitle, kMorvatteTitle, kDraskolTitle, kSkelginTitle})) {
        return std::string(kPellwynTitle);
    }
    return std::string(title);
}

// Finds the key by title, then looks for a row such as "SkinTitleWukong". The title itself is
// returned when no skin has it or when its row does not exist, so a missing translation still
// shows a readable name.
std::string CharacterSelectScrollView::SkinTitleShown(std::string_view title) {
    std::string_view key;
    for (const Skin& skin : kSkins) {
        key = skin.title == title ? skin.key : key;
    }
    for (const ChannelSkin& skin : kHackerSkins) {
        key = skin.title == title ? skin.key : key;
    }
    // A title in Latin letters reads the same in every language and has no row.
    const std::string row = "SkinTitle" + std::string(key);
    return !key.empty() && nameTables().InterfaceNames.findRow(row) != nullptr ? fixedText(row) : std::string(title);
}

std::string CharacterSelectScrollView::IOSQuestFix(std::string input) {
    return input;
}

// Only the horizontal offsets change; the vertical ones are read and written back. A source 200
// wide gives a left offset of 170 and a right offset of 0.
void CharacterSelectScrollView::AdjustWidthBasedOnOther(Ref<RectNode> sourceRect, Ref<RectNode> targetRect) {
    if (!sourceRect || !targetRect) {
        logError("AdjustWidthBasedOnOther: the {} rectangle is missing", sourceRect ? "target" : "source");
        return;
    }
    const float width = sourceRect->width();
    targetRect->setOffsetMin({width - kBarInset, targetRect->offsetMin().y});
    targetRect->setOffsetMax({0, targetRect->offsetMax().y});
}

// Measures anew at each call, so a change in the source's width shows only after the next one.
void CharacterSelectScrollView::OnEnableBar() {
    AdjustWidthBasedOnOther(rectTransformIndependent, rectTramsformDependent);
}

}  // namespace gorvanth
