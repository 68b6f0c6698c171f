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
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// Pages of the picker stand this far apart.
constexpr float kPageStep = 200;
/// The dependent bar ends this far short of the other's width.
constexpr float kBarInset = 30;

/// A character's one skin: its picture in the picker, its key, its title (also the name of its quest), the
/// character's own title, whether it replaces the whole head, and its story.
struct Skin {
    std::initializer_list<std::string_view> characters;
    int picture;
    std::string_view key;
    std::string_view title;
    std::string_view characterTitle;
    bool head;
    std::string_view story;
};

constexpr std::string_view kPopcornStory =
    "一个女孩的同伴在某天夜里不见了，只在路上留下一粒接一粒的爆米花。她一路捡着找过去，跌进了一个黑洞，醒来时已站在这片"
    "街区的霓虹灯下。她相信他就在这座城的某一层，于是把爆米花装满口袋，开始往上走。";

const Skin kSkins[] = {
    {.characters = {"Hobo", "UpperCruster"},
     .picture = 0,
     .key = "Judge",
     .title = "一品官员",
     .characterTitle = "贫民",
     .head = false,
     .story = "贫民窟的流浪汉在旧书摊上读完了一部远方东国的律典，远行多年，归来时已是一身官袍。街坊们笑他装模作样，"
              "可在一次人人都灰了心的选举里，他竟被推举成了市长。"},
    {.characters = {"Mafia"},
     .picture = 1,
     .key = "Mobster",
     .title = "迷城往事",
     .characterTitle = "匪徒",
     .head = false,
     .story = "城西的暗巷里有个不留名号的帮会。他们专劫为富不仁的大户，再把钱悄悄塞进被欺压的穷人门缝里。"},
    {.characters = {"Courier"},
     .picture = 2,
     .key = "Frog",
     .title = "videz",
     .characterTitle = "快递员",
     .head = false,
     .story = "快递员为了讨心上人欢心，买下一身青蛙服，却被当面拒绝。那身衣服后来成了一位无名夜行侠的战袍，专在深夜"
              "救人于危难。"},
    {.characters = {"Thief"},
     .picture = 3,
     .key = "Jerry",
     .title = "vovo",
     .characterTitle = "小偷",
     .head = false,
     .story = "传说有一只灰耳朵的老鼠，领着一群来无影去无踪的幻影盗贼，把偷来的东西分给挨饿的人和街上流浪的猫狗。"},
    {.characters = {"Gorilla"},
     .picture = 4,
     .key = "Wukong",
     .title = "斗战胜佛",
     .characterTitle = "大猩猩",
     .head = true,
     .story =
         "一位拄着金色长棍的游方猿僧从云头落进街区。他不问谁的来历，只替受欺负的居民出头，不久就成了众人的领头人。"},
    {.characters = {"Comedian"},
     .picture = 5,
     .key = "Joker",
     .title = "街谭噩梦",
     .characterTitle = "喜剧演员",
     .head = true,
     .story = "夜色里的街头有个迷人的小丑。台下的笑声越响，观众心里的寒意就越深。"},
    {.characters = {"Assassin"},
     .picture = 6,
     .key = "Reaper",
     .title = "幽灵使徒",
     .characterTitle = "刺客",
     .head = true,
     .story = "一次失手之后，无名的刺客被死神看中，带着第二条命行走在阴影之间。"},
    {.characters = {"RobotPlayer"},
     .picture = 7,
     .key = "Robot",
     .title = "维城赤影",
     .characterTitle = "机器人",
     .head = true,
     .story = "一台红色的正义机器人有了自己的意志。它独自向市长进军，最后亲手毁掉了自己。"},
    {.characters = {"Gangbanger"},
     .picture = 8,
     .key = "Yinfu",
     .title = "引福童子",
     .characterTitle = "瘸帮",
     .head = false,
     .story = "年画上的两个童子里，引福的那个看见居民在领主手下受苦，决心走出画来改变这一切，招财的那个也跟着他来了。"},
    {.characters = {"GangbangerB"},
     .picture = 9,
     .key = "Zhaocai",
     .title = "招财童子",
     .characterTitle = "血帮",
     .head = false,
     .story = "招财的年画童子活了过来，在街区里租了间小屋，成了这里的一位居民。"},
    {.characters = {"Soldier"},
     .picture = 10,
     .key = "Zuriz",
     .title = "降魔天神",
     .characterTitle = "战士",
     .head = true,
     .story = "一位天界的战神从时空的裂缝里坠进街区，举起长剑，对抗市长的统治。"},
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
     .story = "端午的鼓声唤醒了一具跳跳尸。居民们把艾草符贴在它额头上，它便定住了，从此成了节日里笨手笨脚的吉祥物。"},
    {.characters = {"Bartender"},
     .picture = 17,
     .key = "Viruve",
     .title = "夏日特调",
     .characterTitle = "酒保",
     .head = true,
     .story = "酒保搬到了海边，换上最爱的夏日长裙，用最普通的材料调出一杯又一杯清凉的鸡尾酒。"},
    {.characters = {"Slavemaster"},
     .picture = 18,
     .key = "Ningmeng",
     .title = "冰萃柠檬",
     .characterTitle = "奴隶主",
     .head = true,
     .story = "一位玩家写下的故事：售货机里的一瓶柠檬汽水被科学家动了手脚，喝下它的人在酷暑里变成了一杯冒泡的汽水。"},
    {.characters = {"Vampire"},
     .picture = 19,
     .key = "Dazavureveru",
     .title = "vuzi",
     .characterTitle = "吸血鬼",
     .head = true,
     .story = "抵抗军的周年庆典上，那位孤独的吸血鬼猎人当上了整场宴会的司仪。"},
    {.characters = {"Shopkeeper"},
     .picture = 20,
     .key = "Corrimand",
     .title = "柯曼德",
     .characterTitle = "店主",
     .head = true,
     .story = "一位神秘商人卖起了会爆炸的快乐爆米花，好对抗市长那乏味的统治：它也许能治伤，也许是个恶作剧，也许会当场炸"
              "开。"},
};

/// The hacker's skin, by the sales channel, in the order the channels are asked; the last is the platform's own.
struct ChannelSkin {
    bool (*channel)();
    int picture;
    std::string_view key;
    std::string_view title;
    std::string_view story;
};

bool noChannel() {
    return true;
}

const ChannelSkin kHackerSkins[] = {
    {.channel = &QuornelQELVSDK::ismorvattegame,
     .picture = 13,
     .key = "Morvatte",
     .title = CharacterSelectScrollView::kMorvatteTitle,
     .story =
         "一台复古的公共终端 B-22 因为传播危险思想被砸成了碎片。抵抗军的黑客们把它一块块拼了回去，唤醒了它的人工智能"
         "人格。"},
    {.channel = &QuornelQELVSDK::is7152kasto,
     .picture = 14,
     .key = "Draskol",
     .title = CharacterSelectScrollView::kDraskolTitle,
     .story = "一个来自异世界、对美食着了迷的女孩，要尝遍市长锁起来的每一道菜，尤其是那一箱金灿灿的金块。"},
    {.channel = &QuornelQELVSDK::isskelgin,
     .picture = 15,
     .key = "Skelgin",
     .title = CharacterSelectScrollView::kSkelginTitle,
     .story = "一个匿名论坛的人工智能人格被市长下令摧毁，却化作一段代码活了下来，被抵抗军悄悄藏进了街区的网络深处。"},
    {.channel = &noChannel,
     .picture = 12,
     .key = "Pellwyn",
     .title = CharacterSelectScrollView::kPellwynTitle,
     .story = kPopcornStory},
};

/// The skins that no quest of the game advances; the hacker's, in every channel's form, is one of them too.
constexpr std::string_view kFreeSkins[] = {"Yinfu",    "Zhaocai",      "Tulvie",   "Viruve",
                                           "Ningmeng", "Dazavureveru", "Corrimand"};

constexpr std::string_view kHeadSkins[] = {"Wukong",   "Joker",   "Reaper",   "Robot",        "Zuriz",
                                           "Tulvie",   "Pellwyn", "Morvatte", "Skelgin",      "Draskol",
                                           "Jiangshi", "Viruve",  "Ningmeng", "Dazavureveru", "Corrimand"};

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
    int picture = -1;
    std::string key;
    std::string title;
    std::string characterTitle;
};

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

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

}  // namespace

void CharacterSelectScrollView::onCreate() {
    instance = this;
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

void CharacterSelectScrollView::InitSkin(std::string characterName) {
    logInfo("设置皮肤{}", characterName);
    const Shown skin = skinOf(characterName);
    if (skin.picture < 0) {
        SelectSkin(0);
        skinCount = 0;
        Hide();
        return;
    }
    if (characterSlotImage) {
        characterSlotImage->sprite = Sprites::get("SkinPictures", std::to_string(skin.picture));
    }
    Show();
    SelectSkin(0);
    skinCount = 1;
    skinName1 = skin.key;
    if (skinNameTextUI1) {
        skinNameTextUI1->text = skin.title;
    }
    if (titleTextUI) {
        // The catalogue's titles are the Chinese names of the characters; in English the name table has them.
        titleTextUI->text = gc->chineseVersion ? skin.characterTitle : gc->nameDB->GetName(characterName, "Agent");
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

void CharacterSelectScrollView::Hide() {
    setActive(title, false);
    setActive(originTitle, true);
    setActive(nextBtn, false);
    setActive(lastBtn, false);
    setActive(characterSlotImage ? characterSlotImage->node() : Ref<Node>(), false);
    setActive(characterSelectSelectables, true);
}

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

void CharacterSelectScrollView::SelectSkin(int index) {
    nowIndex = std::clamp(index, 0, skinCount);
    skinName = nowIndex == 1 ? PellwynSkinNameFilter(skinName1) : std::string();
    if (characterSelect && characterSelect->dummyAgent) {
        characterSelect->dummyAgent->setAgentSkinName(PellwynSkinNameFilter(skinName));
    }
    for (const Ref<Node>& hidden : {lockImage, lockSkinButton, blueBackGroud}) {
        setActive(hidden, false);
    }
    setActive(skinNameTextUI1 ? skinNameTextUI1->node() : Ref<Node>(), false);
    if (!skinName.empty()) {
        const std::string shownTitle = skinNameTextUI1 ? skinNameTextUI1->text : std::string();
        const Ref<SkinQuests> quests = SkinQuests::Instance();
        const bool open = quests && quests->GetQuestUnlockStateFromName(PellwynSkinCNNameReverseFilter(shownTitle));
        logInfo("#skin   CurrentSkinName:{} UnlockState:{}", skinName, open);
        setActive(lockImage, !open);
        setActive(lockSkinButton, !open);
        setActive(skinNameTextUI1 ? skinNameTextUI1->node() : Ref<Node>(), true);
        setActive(blueBackGroud, true);
    }
    setActive(characterSelectSelectables, nowIndex == 0);
    if (contentRT) {
        contentRT->setAnchoredPosition({-kPageStep * static_cast<float>(nowIndex), 0});
    }
    if (characterSelect && characterSelect->descriptionTextPro) {
        const Ref<Label>& own = characterSelect->characterSelectDescriptionText[0];
        characterSelect->descriptionTextPro->text = nowIndex != 0 ? GetSkinDetail() : (own ? own->text : "");
    }
}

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
    const std::string character = characterSelect ? characterSelect->curSelected[0] : std::string();
    if (quests) {
        ToastUtils::showToast(skinQuestWords(quests->GetQuestDescriptionRaw(character)));
    }
}

std::string CharacterSelectScrollView::GetSkinDetail() const {
    const std::string key = PellwynSkinNameFilter(skinName);
    for (const Skin& skin : kSkins) {
        if (skin.key == key) {
            return std::string(skin.story);
        }
    }
    for (const ChannelSkin& skin : kHackerSkins) {
        if (skin.key == key) {
            return std::string(skin.story);
        }
    }
    return "";
}

std::string CharacterSelectScrollView::SkinKeyOf(std::string_view characterName) {
    return skinOf(characterName).key;
}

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

bool CharacterSelectScrollView::BigHeadSkin(std::string_view input) {
    for (const std::string_view big : {"Corrimand", "Dazavureveru", "Viruve", "Ningmeng"}) {
        if (input.find(big) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string CharacterSelectScrollView::PellwynSkinNameFilter(std::string_view input) {
    if (input != "Pellwyn") {
        return std::string(input);
    }
    return std::string(hackerSkin().key);
}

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

std::string CharacterSelectScrollView::IOSQuestFix(std::string input) {
    return input;
}

void CharacterSelectScrollView::AdjustWidthBasedOnOther(Ref<RectNode> sourceRect, Ref<RectNode> targetRect) {
    if (!sourceRect || !targetRect) {
        logError("AdjustWidthBasedOnOther: the {} rectangle is missing", sourceRect ? "target" : "source");
        return;
    }
    const float width = sourceRect->width();
    targetRect->setOffsetMin({width - kBarInset, targetRect->offsetMin().y});
    targetRect->setOffsetMax({0, targetRect->offsetMax().y});
}

void CharacterSelectScrollView::OnEnableBar() {
    AdjustWidthBasedOnOther(rectTransformIndependent, rectTramsformDependent);
}

}  // namespace gorvanth
