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
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "menus/menu_gui.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

constexpr float kSmoothTime = 0.1F;
constexpr int kPictureSlots = 5;

int pictureCount(const CustomGameInfoPad& pad) {
    return pad.cachedInfo ? pad.cachedInfo->previewTextures.size() : 0;
}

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
    Ref<CustomGameInfoPad> pad;

    void onBeginDrag(const PointerEvent& /*event*/) override {
        if (pad) {
            pad->SetTouchingPreview(true);
        }
    }
    void onDrag(const PointerEvent& event) override {
        if (pad && pad->previewContent) {
            const Vec2 place = pad->previewContent->anchoredPosition();
            pad->previewContent->setAnchoredPosition({place.x + event.delta.x, place.y});
        }
    }
    void onEndDrag(const PointerEvent& /*event*/) override {
        if (pad) {
            pad->SetTouchingPreview(false);
        }
    }
};

}  // namespace

void CustomGameInfoPad::onCreate() {
    Instance = this;
    node()->setActive(false);
}

void CustomGameInfoPad::onDestroy() {
    if (Instance == Ref<CustomGameInfoPad>(this)) {
        Instance = {};
    }
}

void CustomGameInfoPad::onEnable() {
    if (gc && gc->menuGUI && gc->menuGUI->curSelected) {
        gc->menuGUI->curSelected->onPointerExit({});
        gc->menuGUI->curSelected = {};
    }
}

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
    cachedInfo = {};
}

void CustomGameInfoPad::onLateUpdate() {
    if (!previewContent) {
        return;
    }
    const Vec2 place = previewContent->anchoredPosition();
    if (!_touchingPreview) {
        const float x = smoothDamp(place.x, -kPreviewWidth * static_cast<float>(previewIndex), _scrollContentVelocity,
                                   kSmoothTime, Time::unscaledDeltaTime());
        previewContent->setAnchoredPosition({x, place.y});
        return;
    }
    const int page = roundToInt(place.x / -kPreviewWidth);
    const int pictures = pictureCount(*this);
    if (page != previewIndex && pictures > 0) {
        previewIndex = clamp(page, 0, pictures - 1);
        if (previewIndex < previewToggles.size()) {
            previewToggles[previewIndex]->setOn(true, Notify::No);
        }
    }
}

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
    cachedInfo->gameType = gameType;
    nameLabel->text = cachedInfo->title;
    authorLabel->text = "作者：" + cachedInfo->author;
    describeLabel->text = cachedInfo->description;
    const int pictures = pictureCount(*this);
    for (int slot = 0; slot < previewImages.size(); ++slot) {
        previewImages[slot]->sprite = slot < pictures ? cachedInfo->previewTextures[slot] : nullptr;
        previewImages[slot]->node()->setActive(slot < pictures);
    }
    for (int dot = 0; dot < previewToggles.size(); ++dot) {
        previewToggles[dot]->node()->setActive(dot < pictures);
    }
    if (pictures > 0 && !previewToggles.empty()) {
        previewToggles[0]->setOn(true, Notify::No);
        SwitchPreviewIndex(0);
    }
}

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

void CustomGameInfoPad::ChangeDataIndex(int move) {
    const Shared<CustomMapDataGroups> groups = CustomMapDataGroups::Try2GetConfig();
    if (!cachedInfo || !groups) {
        return;
    }
    const CustomGameType type = cachedInfo->gameType;
    const List<std::string>& keys =
        type == CustomGameType::CampaignData ? groups->campaignNames : groups->chunkPackNames;
    const int count = keys.size();
    if (count == 0) {
        return;
    }
    const int index = ((dataId + move) % count + count) % count;
    SetInfo(keys[index], type, index);
    if (index < gameToggles.size() && gameToggles[index]) {
        gameToggles[index]->SetIsOn(true);
    }
}

void CustomGameInfoPad::SetTouchingPreview(bool touching) {
    _touchingPreview = touching;
}

void CustomGameInfoPad::ClickStartGame() {
    if (cachedInfo) {
        guarded("Couldn't start the custom map: ", [&] {
            if (cachedInfo->gameType == CustomGameType::CampaignData) {
                if (const Shared<CustomCampaignConfig> config = CustomCampaignConfig::Try2GetConfig(dataKey)) {
                    CustomMapDataGroups::SelectedKeyCampaign = dataKey;
                    gc->menuGUI->PressedLoadCampaignReal(config->data);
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
    node()->setActive(false);
}

// An entry of the menu

void CustomGameToggle::SetKey(std::string key, CustomGameType gameType, int index) {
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

void CustomGameToggle::OnToggleValueChanged(bool isOn) {
    std::string& selected = customType == CustomGameType::CampaignData ? CustomMapDataGroups::SelectedKeyCampaign
                                                                       : CustomMapDataGroups::SelectedKeyChunkPack;
    if (isOn) {
        selected = dataKey;
    } else if (selected == dataKey) {
        selected.clear();
    }
}

void CustomGameToggle::DisplayInfo() {
    if (const Ref<CustomGameInfoPad> pad = CustomGameInfoPad::Instance) {
        pad->SetInfo(dataKey, customType, dataId);
    }
}

// The pad and the entry, as the menus place them

namespace {

void buildInfoPad(Ref<Node> root) {
    const Widget pad(root);
    const Ref<CustomGameInfoPad> info = root->add<CustomGameInfoPad>();
    const Widget window = pad.window("InfoWindow", "", {800, 900});
    info->nameLabel = window.heading("NameLabel").get<Label>();
    info->authorLabel = window.label("AuthorLabel").at(Align::Top, {0, -90}).get<Label>();
    const Widget strip = window.panel("Preview", {CustomGameInfoPad::kPreviewWidth, 400}).at(Align::Top, {0, -140});
    const Widget content = strip.group("PreviewContent");
    info->previewContent = content.rect();
    for (int slot = 0; slot < kPictureSlots; ++slot) {
        const Widget picture = content.image("PreviewImage" + std::to_string(slot), nullptr, {680, 380});
        picture.at(Align::Left, {CustomGameInfoPad::kPreviewWidth * static_cast<float>(slot) + 20, 0});
        info->previewImages.add(picture.get<Image>());
    }
    strip.node()->add<PreviewStripDrag>()->pad = info;
    const Widget dots = window.row("PreviewDots").at(Align::Top, {0, -560});
    const Ref<ToggleGroup> dotGroup = dots.node()->add<ToggleGroup>();
    for (int dot = 0; dot < kPictureSlots; ++dot) {
        const Ref<Toggle> toggle = dots.toggle("Dot" + std::to_string(dot), "").get<Toggle>();
        toggle->joinGroup(dotGroup);
        toggle->onValueChanged.add([info, dot](bool on) {
            if (info && on) {
                info->SwitchPreviewIndex(dot);
            }
        });
        info->previewToggles.add(toggle);
    }
    info->describeLabel = window.label("DescribeLabel").size({700, 160}).at(Align::Top, {0, -600}).get<Label>();
    const Widget buttons = window.row("Buttons").at(Align::Bottom, {0, 20});
    buttons.button("PreviousButton", "<", [info] { info->ChangeDataIndex(-1); });
    buttons.button("StartButton", "Play", [info] { info->ClickStartGame(); })["Text"]
        .add<TextLocalizationHelper>()
        ->textName = "Play";
    buttons.button("NextButton", ">", [info] { info->ChangeDataIndex(1); });
}

/// A list entry: the map's name beside its box, and the question mark that opens the map's pad at the right. Its top
/// stands at the list's top, as the desktop's file entries do, and the list steps its entries down by their height.
constexpr Vec2 kEntrySize{600, 56};
constexpr float kInfoButtonWidth = 80;
constexpr float kEntryGap = 10;

void buildGameToggle(Ref<Node> root) {
    const Widget entry = Widget(root).size(kEntrySize).at(Align::Top, {0, -kEntrySize.y / 2});
    const Ref<CustomGameToggle> toggle = root->add<CustomGameToggle>();
    const Widget control = entry.toggle("Toggle", "", [toggle](bool on) {
        if (toggle) {
            toggle->OnToggleValueChanged(on);
        }
    });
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

const Template kCustomGameInfoPadTemplate("CustomGameInfoPad", buildInfoPad);
const Template kCustomGameToggleTemplate("CustomGameToggle", buildGameToggle);

}  // namespace gorvanth
