#pragma once

#include "core/fwd.h"
#include "editor/custom_map_data_groups.h"
#include "engine/engine.h"

namespace gorvanth {

class CustomGameInfoConfig;
class CustomGameToggle;

/// The information pad of the built-in custom maps: the entry's name, author, description and pictures, which a
/// finger swipes through, and the button that starts it.
class CustomGameInfoPad : public Component {
public:
    static inline Ref<CustomGameInfoPad> Instance;
    /// How far apart the pictures stand on the strip.
    static constexpr float kPreviewWidth = 720;

    std::string dataKey;
    int dataId = 0;
    Ref<Label> nameLabel;
    Ref<Label> authorLabel;
    Ref<Label> describeLabel;
    List<Ref<Image>> previewImages;
    Ref<RectNode> previewContent;
    List<Ref<Toggle>> previewToggles;
    int previewIndex = 0;
    Shared<CustomGameInfoConfig> cachedInfo;
    Ref<Selectable> selectableButtonCampaign;
    Ref<Selectable> selectableButtonChunkPack;
    /// The entries of the open menu.
    List<Ref<CustomGameToggle>> gameToggles;
    bool _touchingPreview = false;
    float _scrollContentVelocity = 0;

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    void SetInfo(std::string key, CustomGameType gameType, int index);
    void SwitchPreviewIndex(int index);
    void ChangeDataIndex(int move);
    void SetTouchingPreview(bool touching);
    void ClickStartGame();
};

/// One entry of the built-in campaigns' or chunk packs' menu.
class CustomGameToggle : public Component {
public:
    CustomGameType customType = CustomGameType::CampaignData;
    std::string dataKey;
    int dataId = 0;
    Ref<Label> nameLabel;
    Ref<Toggle> toggle;
    Ref<Node> joyButton;

    void SetKey(std::string key, CustomGameType gameType, int index);
    void SetIsOn(bool isOn);
    void SetToggleGroup(Ref<ToggleGroup> toggleGroup);
    void OnToggleValueChanged(bool isOn);
    void DisplayInfo();
};

}  // namespace gorvanth
