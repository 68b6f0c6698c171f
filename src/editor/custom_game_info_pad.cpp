// The phone edition's menus of the built-in custom maps: an entry per campaign or pack, and the pad that tells of the
// chosen one, with a strip of pictures that a finger swipes through page by page.
#include "editor/custom_game_info_pad.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/custom_campaign_config.h"
#include "editor/custom_chunk_pack_config.h"
#include "editor/custom_game_info_config.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "menus/menu_gui.h"
#include "text/fixed_texts.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

// Handed to smoothDamp together with the unscaled frame time; a larger value makes a released
// strip settle on its page more slowly.
constexpr float kSmoothTime = 0.1F;
// buildInfoPad makes this many pictures and page dots once; SetInfo then shows as many of them as
// the chosen map has pictures.
constexpr int kPictureSlots = 5;

// Zero also stands for "no map held", so callers need only this one test before they clamp to the
// last page.
int pictureCount(const CustomGameInfoPad& pad) {
    return pad.cachedInfo ? pad.cachedInfo->previewTextures.size() : 0;
}

// Goes through the campaign or pack record and not straight to the information page, so a key
// without a record yields nothing even if a page of that name exists. The record may also be there
// without its page, which yields nothing as well.
Shared<CustomGameInfoConfig> infoOf(const std::string& key, CustomGameType gameType) {
    if (gameType == CustomGameType::CampaignData) {
        const Shared<CustomCampaignConfig> config = CustomCampaignConfig::Try2GetConfig(key);
        return config ? config->info : Shared<CustomGameInfoConfig>();
    }
    const Shared<CustomChunkPackConfig> config = CustomChunkPackConfig::Try2GetConfig(key);
    return config ? config->info : Shared<CustomGameInfoConfig>();
}

/// A finger on the strip holds it, and moves it sideways.
class PreviewStripDrag : public Component, public engine::DragHandler {
public:
    // Set by buildInfoPad right after this component is added; each handler tests it before use.
    Ref<CustomGameInfoPad> pad;

    void onBeginDrag(const PointerEvent& /*event*/) override {
        if (pad) {
            pad->SetTouchingPreview(true);
        }
    }
    // Shifts only x and keeps y. The page is not worked out here: while the strip is held, the
    // pad's onLateUpdate derives it from the position left behind.
    void onDrag(const PointerEvent& event) override {
        if (pad && pad->previewContent) {
            const Vec2 place = pad->previewContent->anchoredPosition();
            pad->previewContent->setAnchoredPosition({place.x + event.delta.x, place.y});
        }
    }
    // Letting go hands the strip back to onLateUpdate, which eases it to the page it was last
    // nearest to.
    void onEndDrag(const PointerEvent& /*event*/) override {
        if (pad) {
            pad->SetTouchingPreview(false);
        }
    }
};

}  // namespace

// Instance is how CustomGameToggle::DisplayInfo reaches the pad. The pad starts hidden, and
// SetInfo is what shows it.
void CustomGameInfoPad::onCreate() {
    Instance = this;
    node()->setActive(false);
}

// Clears Instance only while it still points here, so the late end of an old pad can't wipe out a
// newer one.
void CustomGameInfoPad::onDestroy() {
    if (Instance == Ref<CustomGameInfoPad>(this)) {
        Instance = {};
    }
}

// The selected control gets its pointer exit before the reference is dropped, as afterwards there
// would be no way to reach it and it would keep its entered state under the pad.
void CustomGameInfoPad::onEnable() {
    if (gc && gc->menuGUI && gc->menuGUI->curSelected) {
        gc->menuGUI->curSelected->onPointerExit({});
        gc->menuGUI->curSelected = {};
    }
}

// Undoes what SetInfo set up: the pictures are let go, and the start button that fits the map's
// type gets the pointer entry. When no map was held, neither button is entered.
void CustomGameInfoPad::onDisable() {
    for (const Ref<Image>& slot : previewImages) {
        slot->sprite = nullptr;
    }
    if (cachedInfo) {
        const Ref<Selectable> start =
            cachedInfo->gameType == CustomGameType::CampaignData ? selectableButtonCampaign : selectableButtonChunkPack;
        if (start) {
            start->onPointerEnter({});
        }
    }
    // Dropped last, because the choice of button above reads the type from it.
    cachedInfo = {};
}

// The strip has two masters. When no finger holds it, previewIndex decides the position; while one
// does, the position decides previewIndex.
void CustomGameInfoPad::onLateUpdate() {
    if (!previewContent) {
        return;
    }
    const Vec2 place = previewContent->anchoredPosition();
    if (!_touchingPreview) {
        // Page 2 rests at x = -1440. The velocity lives in the pad because smoothDamp carries it
        // from frame to frame, and unscaled time keeps the strip moving when game time is slowed
        // or stopped.
        const float x = smoothDamp(place.x, -kPreviewWidth * static_cast<float>(previewIndex), _scrollContentVelocity,
                                   kSmoothTime, Time::unscaledDeltaTime());
        previewContent->setAnchoredPosition({x, place.y});
        return;
    }
    // The nearest page wins: x = -800 gives 1.11 and so page 1, x = -1100 gives 1.53 and so page
    // 2.
    const int page = roundToInt(place.x / -kPreviewWidth);
    const int pictures = pictureCount(*this);
    if (page != previewIndex && pictures > 0) {
        // A pull beyond either end gives a page that doesn't exist: x = 400 rounds to page -1 and
        // is held to 0.
        previewIndex = clamp(page, 0, pictures - 1);
        if (previewIndex < previewToggles.size()) {
            // Silent, because the dot's listener calls SwitchPreviewIndex, which would snap the
            // strip to the page while the finger is still dragging it.
            previewToggles[previewIndex]->setOn(true, Notify::No);
        }
    }
}

// Serves both the first opening from a menu entry and each step of ChangeDataIndex. The index is
// the key's place in its list, from which the next step counts. If no information is found,
// cachedInfo stays empty, and that alone turns ChangeDataIndex and the start of a game into
// no-ops.
void CustomGameInfoPad::SetInfo(std::string key, CustomGameType gameType, int index) {
    node()->setActive(true);
    dataId = index;
    dataKey = key;
    previewIndex = 0;
    _scrollContentVelocity = 0;
    cachedInfo = infoOf(key, gameType);
    if (!cachedInfo) {
        return;
    }
    // The caller's type overrides the one read from the page, since onDisable, ChangeDataIndex and
    // ClickStartGame all choose their branch by this field.
    cachedInfo->gameType = gameType;
    nameLabel->text = cachedInfo->title;
    authorLabel->text = fixedText("CustomMapAuthor", {cachedInfo->author});
    describeLabel->text = cachedInfo->description;
    const int pictures = pictureCount(*this);
    // With three pictures, slots 0 to 2 are filled and slots 3 and 4 are emptied and hidden, so
    // nothing of the map shown before remains.
    for (int slot = 0; slot < previewImages.size(); ++slot) {
        previewImages[slot]->sprite = slot < pictures ? cachedInfo->previewTextures[slot] : nullptr;
        previewImages[slot]->node()->setActive(slot < pictures);
    }
    for (int dot = 0; dot < previewToggles.size(); ++dot) {
        previewToggles[dot]->node()->setActive(dot < pictures);
    }
    if (pictures > 0 && !previewToggles.empty()) {
        // The dot is set silently and the strip moved by a direct call, which puts it at the first
        // picture at once; otherwise it would glide there from the previous map's page.
        previewToggles[0]->setOn(true, Notify::No);
        SwitchPreviewIndex(0);
    }
}

// Jumps without easing, for a pressed dot and for a newly shown map. The index is clamped: with
// three pictures, 7 becomes page 2 at x = -1440. Without pictures it returns early, as the upper
// bound would be -1.
void CustomGameInfoPad::SwitchPreviewIndex(int index) {
    const int pictures = pictureCount(*this);
    if (pictures == 0) {
        return;
    }
    previewIndex = clamp(index, 0, pictures - 1);
    if (previewContent) {
        previewContent->setAnchoredPosition(
            {-kPreviewWidth * static_cast<float>(previewIndex), previewContent->anchoredPosition().y});
    }
}

// Steps through the list of the shown map's own type and wraps at both ends. The list is fetched
// anew on each call, so dataId is applied to the list as it is now.
void CustomGameInfoPad::ChangeDataIndex(int move) {
    const Shared<CustomMapDataGroups> groups = CustomMapDataGroups::Try2GetConfig();
    if (!cachedInfo || !groups) {
        return;
    }
    // Copied out, as SetInfo replaces cachedInfo.
    const CustomGameType type = cachedInfo->gameType;
    // A reference into groups, which stays alive to the end of this method.
    const List<std::string>& keys =
        type == CustomGameType::CampaignData ? groups->campaignNames : groups->chunkPackNames;
    const int count = keys.size();
    if (count == 0) {
        return;
    }
    // In C++ the remainder keeps the sign of the dividend, hence the added count. With four maps,
    // stepping back from 0 gives -1, then 3; stepping on from 3 gives 0, then 4, then 0.
    const int index = ((dataId + move) % count + count) % count;
    SetInfo(keys[index], type, index);
    // Relies on gameToggles standing in the same order as the keys. The menu's entry is checked
    // too, so that the choice follows the map shown on the pad.
    if (index < gameToggles.size() && gameToggles[index]) {
        gameToggles[index]->SetIsOn(true);
    }
}

void CustomGameInfoPad::SetTouchingPreview(bool touching) {
    _touchingPreview = touching;
}

// Fetches the record again by dataKey, as the pad itself keeps only the information. A campaign is
// loaded directly; a pack is loaded and then leads on to the game type selection.
void CustomGameInfoPad::ClickStartGame() {
    if (cachedInfo) {
        guarded("Couldn't start the custom map: ", [&] {
            if (cachedInfo->gameType == CustomGameType::CampaignData) {
                if (const Shared<CustomCampaignConfig> config = CustomCampaignConfig::Try2GetConfig(dataKey)) {
                    CustomMapDataGroups::SelectedKeyCampaign = dataKey;
                    gc->menuGUI->PressedLoadCampaignReal(config->data);
                    // Comes after the load, so an exception thrown there leaves the key unmarked
                    // and SaveCustomKeyCampaign won't store it on this account.
                    CustomMapDataGroups::SetCustomKeyDirty(CustomGameType::CampaignData);
                }
            } else if (const Shared<CustomChunkPackConfig> config = CustomChunkPackConfig::Try2GetConfig(dataKey)) {
                CustomMapDataGroups::SelectedKeyChunkPack = dataKey;
                gc->menuGUI->PressedLoadChunkPackReal(config->data);
                gc->menuGUI->OpenGameTypeSelect("QuickStartCustomChunks", {},
                                                makeShared<List<Shared<ChunkPackData>>>());
            }
        });
    }
    // Has to follow the start: onDisable empties cachedInfo, which the code above reads. It stands
    // outside the test, so the pad closes even when it holds no map.
    node()->setActive(false);
}

// An entry of the menu

void CustomGameToggle::SetKey(std::string key, CustomGameType gameType, int index) {
    // Type, key and index are kept even if no information is found, and the label then keeps its
    // text.
    dataId = index;
    dataKey = key;
    customType = gameType;
    if (const Shared<CustomGameInfoConfig> info = infoOf(key, gameType); info && nameLabel) {
        nameLabel->text = info->title;
    }
}

void CustomGameToggle::SetIsOn(bool isOn) {
    if (toggle) {
        toggle->setOn(isOn);
    }
}

void CustomGameToggle::SetToggleGroup(Ref<ToggleGroup> toggleGroup) {
    if (toggle) {
        toggle->joinGroup(toggleGroup);
    }
}

// Writes straight to the static choice of the entry's type, which ClickStartGame also sets.
void CustomGameToggle::OnToggleValueChanged(bool isOn) {
    std::string& selected = customType == CustomGameType::CampaignData ? CustomMapDataGroups::SelectedKeyCampaign
                                                                       : CustomMapDataGroups::SelectedKeyChunkPack;
    // An entry going off clears the choice only if it is still its own. When B is checked and
    // reports before A goes off, the choice is already B, and A must leave it alone.
    if (isOn) {
        selected = dataKey;
    } else if (selected == dataKey) {
        selected.clear();
    }
}

// Passes dataId along so that the pad's previous and next buttons count from this entry.
void CustomGameToggle::DisplayInfo() {
    if (const Ref<CustomGameInfoPad> pad = CustomGameInfoPad::Instance) {
        pad->SetInfo(dataKey, customType, dataId);
    }
}

// The pad and the entry, as the menus place them

namespace {

/// The pad stands over the whole menu on a shade, in a window that holds, from the top down: the map's name in its
/// header with the way out beside it, the author, the strip of pictures with its page dots, the description and the
/// three buttons that step to the previous map, play this one and step to the next.
constexpr Vec2 kPadWindowSize{800, 900};
// Side margin of the window's content; 800 - 2 * 40 leaves 720, just the width of the picture
// strip.
constexpr float kPadMargin = 40;
// The author's line takes 80 to 120, which leaves 10 before the strip at 130.
constexpr float kAuthorTop = 80;
constexpr float kLineHeight = 40;
constexpr float kPreviewTop = 130;
constexpr float kPreviewHeight = 400;
constexpr Vec2 kPictureSize{680, 380};
// Centres a picture in its page: (720 - 680) / 2 = 20.
constexpr float kPictureInset = 20;
// 130 + 400 + 10 = 540, so the dots follow when the strip is moved or made taller.
constexpr float kDotsTop = kPreviewTop + kPreviewHeight + 10;
// Leaves the row 800 - 2 * 250 = 300 wide; five dots of 40 take 200 of it, and the rest is for the
// gaps.
constexpr float kDotsSidesInset = 250;
// 540 + 40 + 10 = 590.
constexpr float kDescriptionTop = kDotsTop + kLineHeight + 10;
constexpr float kButtonsBottom = 30;
constexpr Vec2 kCloseSize{90, 46};

// Builds the widgets and stores in the component the ones that its methods change later. The texts
// stay empty here until SetInfo fills them.
void buildInfoPad(Ref<Node> root) {
    const Widget pad = Widget(root).fill();
    const Ref<CustomGameInfoPad> info = root->add<CustomGameInfoPad>();
    pad.backdrop("Shade");
    const Widget window = pad.window("InfoWindow", "", kPadWindowSize).at(Align::Center);
    info->nameLabel = window["Title"].get<Label>();
    // Without a way out of its own the pad could only be left by starting the map, so its header has one.
    window
        .button("CloseButton", "X",
                [root] {
                    // The button keeps a reference that may outlive the node, hence the test.
                    // Closing only hides the pad, so SetInfo can show it again.
                    if (root) {
                        root->setActive(false);
                    }
                })
        .size(kCloseSize)
        .at(Align::TopRight, {-10, -10});
    info->authorLabel = window.label("AuthorLabel")
                            .dock(Align::Top, kLineHeight, {kPadMargin, kAuthorTop, kPadMargin, 0})
                            .align(Align::Center)
                            .get<Label>();
    // Exactly one page wide and masked, so the neighbouring pictures stay out of sight until they
    // are swiped in.
    const Widget strip = window.panel("Preview", {CustomGameInfoPad::kPreviewWidth, kPreviewHeight})
                             .at(Align::Top, {0, -kPreviewTop})
                             .masked();
    // The pictures are children of this group, so moving its one position moves the whole strip.
    const Widget content = strip.group("PreviewContent").fill();
    info->previewContent = content.rect();
    for (int slot = 0; slot < kPictureSlots; ++slot) {
        const Widget picture = content.image("PreviewImage" + std::to_string(slot), nullptr, kPictureSize);
        // Slot 2 stands at 2 * 720 + 20 = 1460; with the content at -1440 it shows 20 from the
        // strip's left edge. The step must equal the page width used in onLateUpdate.
        picture.at(Align::Left, {CustomGameInfoPad::kPreviewWidth * static_cast<float>(slot) + kPictureInset, 0});
        info->previewImages.add(picture.get<Image>());
    }
    strip.node()->add<PreviewStripDrag>()->pad = info;
    const Widget dots = window.row("PreviewDots")
                            .dock(Align::Top, kLineHeight, {kDotsSidesInset, kDotsTop, kDotsSidesInset, 0})
                            .align(Align::Center);
    const Ref<ToggleGroup> dotGroup = dots.node()->add<ToggleGroup>();
    for (int dot = 0; dot < kPictureSlots; ++dot) {
        const Ref<Toggle> toggle = dots.toggle("Dot" + std::to_string(dot), "").width(kLineHeight).get<Toggle>();
        toggle->joinGroup(dotGroup);
        // A dot going off reports as well, so only the one going on may move the strip. Changes
        // made with Notify::No don't come through here.
        toggle->onValueChanged.add([info, dot](bool on) {
            if (info && on) {
                info->SwitchPreviewIndex(dot);
            }
        });
        // The order of adding matters: a dot's place in this list is its page number.
        info->previewToggles.add(toggle);
    }
    // Keeps the description 20 clear of the button row.
    const float descriptionBottom = kButtonsBottom + theme::kControlSize.y + 20;
    info->describeLabel =
        window.label("DescribeLabel").fill({kPadMargin, kDescriptionTop, kPadMargin, descriptionBottom}).get<Label>();
    const Widget buttons =
        window.row("Buttons").dock(Align::Bottom, theme::kControlSize.y, {kPadMargin, 0, kPadMargin, kButtonsBottom});
    // Three buttons and the two gaps between them fill the 720 inside the margins; a gap of 12
    // would make each button 232 wide.
    const float buttonWidth = (kPadWindowSize.x - 2 * kPadMargin - 2 * theme::kGap) / 3;
    buttons.button("PreviousButton", "<", [info] { info->ChangeDataIndex(-1); }).width(buttonWidth);
    // Only this button has a word on it, so it alone gets a TextLocalizationHelper; the arrows
    // need none.
    buttons.button("StartButton", "Play", [info] { info->ClickStartGame(); })
        .width(buttonWidth)["Text"]
        .add<TextLocalizationHelper>()
        ->textName = "Play";
    buttons.button("NextButton", ">", [info] { info->ChangeDataIndex(1); }).width(buttonWidth);
}

/// A list entry: the map's name beside its box, and the question mark that opens the map's pad at the right. Its top
/// stands at the list's top, as the desktop's file entries do, and the list steps its entries down by their height.
constexpr Vec2 kEntrySize{600, 56};
constexpr float kInfoButtonWidth = 80;
constexpr float kEntryGap = 10;

// Builds the entry with two separate controls: the toggle makes the map the player's choice, while
// the question mark only opens the pad and leaves the choice as it is.
void buildGameToggle(Ref<Node> root) {
    const Widget entry = Widget(root).size(kEntrySize).at(Align::Top, {0, -kEntrySize.y / 2});
    const Ref<CustomGameToggle> toggle = root->add<CustomGameToggle>();
    const Widget control = entry.toggle("Toggle", "", [toggle](bool on) {
        if (toggle) {
            toggle->OnToggleValueChanged(on);
        }
    });
    // The right inset of 80 + 10 keeps the toggle off the question mark, leaving it 510 of the
    // 600.
    control.fill({0, 0, kInfoButtonWidth + kEntryGap, 0});
    toggle->toggle = control.get<Toggle>();
    toggle->nameLabel = control["Label"].get<Label>();
    toggle->joyButton = entry
                            .button("InfoButton", "?",
                                    [toggle] {
                                        if (toggle) {
                                            toggle->DisplayInfo();
                                        }
                                    })
                            .size({kInfoButtonWidth, kEntrySize.y})
                            .at(Align::Right)
                            .node();
}

}  // namespace

// The build functions are local to this file, so they are handed over here, during static
// initialisation, each with its template name.
const Template kCustomGameInfoPadTemplate("CustomGameInfoPad", buildInfoPad);
const Template kCustomGameToggleTemplate("CustomGameToggle", buildGameToggle);

}  // namespace gorvanth
