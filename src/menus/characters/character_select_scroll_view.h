#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The skin picker of the phone's character select: for a character that has a skin, two pages beside player 1's
/// large preview, the character's own look and the skin, with the skin's picture, title, lock and story. It also
/// tells the body renderer which skins replace the whole head, and maps the hacker's skin to its sales channel's form.
class CharacterSelectScrollView : public Component {
public:
    static inline Ref<CharacterSelectScrollView> instance;
    static inline std::string PreSkinName;  ///< the skin worn when the screen opened

    void onCreate() override;

    // The controls
    Ref<Node> nextBtn;
    Ref<Node> lastBtn;
    Ref<Node> lockImage;
    Ref<Node> lockSkinButton;  ///< shown while the picked skin is still locked
    Ref<Node> blueBackGroud;   ///< behind the skin's title
    Ref<Node> title;
    Ref<Node> originTitle;  ///< the panel's own title, shown while the picker is not
    Ref<Image> characterSlotImage;
    Ref<RectNode> contentRT;  ///< one page per look, 200 units apart
    Ref<Label> skinNameTextUI1;
    Ref<Label> titleTextUI;
    Ref<Node> characterSelectSelectables;
    Ref<RectNode> rectTransformIndependent;
    Ref<RectNode> rectTramsformDependent;  ///< follows the width of the other

    // What it shows
    Ref<CharacterSelect> characterSelect;
    Map<std::string, bool> headSkinDict;
    int skinCount = 0;       ///< 0 or 1
    int nowIndex = 0;        ///< 0 for the character's own look, 1 for the skin
    std::string skinName;    ///< the picked skin; empty for the character's own look
    std::string skinName1;   ///< the shown character's skin
    std::string skinTitle1;  ///< its title as the catalogue has it, which also names its quest

    /// Starts again on the character's own look, with the character's skin to page to, if it has one.
    void InitSkin(std::string characterName);
    void SelectSkin(int index);
    void NextBtnOnClick();
    void LastBtnOnClick();
    /// The story of the picked skin.
    std::string GetSkinDetail() const;
    void Show();
    void Hide();
    void SkinChecker();
    void OnEnableBar();
    /// The lock's button tells what the skin's quest asks.
    void LockButtonOnClick();

    /// The key of the character's one skin, in this sales channel's form; empty for a character without one.
    static std::string SkinKeyOf(std::string_view characterName);
    static bool ContainsHeadSkin(std::string_view input);
    /// The worn head piece is hidden under these skins.
    static bool BigHeadSkin(std::string_view input);
    /// Between the hacker's skin and the form that this sales channel gives it.
    static std::string PellwynSkinNameFilter(std::string_view input);
    static std::string PellwynSkinNameReverseFilter(std::string_view input);
    // The titles of the hacker's mascot skins: the platform's own, and those of the three sales channels
    static constexpr std::string_view kPellwynTitle = "爆米花少女";
    static constexpr std::string_view kMorvatteTitle = "终端B-22";
    static constexpr std::string_view kDraskolTitle = "异界食客";
    static constexpr std::string_view kSkelginTitle = "论坛幽灵";
    /// Between the title of the mascot skin and the one that this sales channel gives it.
    static std::string PellwynSkinCNNameFilter(std::string_view title);
    static std::string PellwynSkinCNNameReverseFilter(std::string_view title);
    /// A skin's title (a skin quest's name) as the player reads it: the catalogue's own in a Chinese game, otherwise
    /// its row in the game's language; a title of no skin stays as it is.
    static std::string SkinTitleShown(std::string_view title);
    static std::string IOSQuestFix(std::string input);
    static void AdjustWidthBasedOnOther(Ref<RectNode> sourceRect, Ref<RectNode> targetRect);
    /// Whether the skin of that title is worn from the start, since no quest of the game earns it.
    static bool SkinFreeFromStart(std::string_view title);
};

}  // namespace gorvanth
