#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The skin picker of the character select screen.
class CharacterSelectScrollView : public Component {
public:
    static inline Ref<CharacterSelectScrollView> instance;
    static inline std::string PreSkinName;  ///< the skin worn when the screen opened

    std::string skinName;  ///< the picked skin; empty for the character's own look
    Ref<CharacterSelect> characterSelect;
    Ref<Node> lockSkinButton;  ///< shown while the picked skin is still locked

    /// Starts again on the character's own look, with the character's skin to page to, if it has one.
    void InitSkin(std::string characterName);

    static bool ContainsHeadSkin(std::string_view skin);
    static bool BigHeadSkin(std::string_view skin);
    // The titles of the hacker's mascot skins: the platform's own, and those of the three sales channels
    static constexpr std::string_view kPellwynTitle = "爆米花少女";
    static constexpr std::string_view kMorvatteTitle = "终端B-22";
    static constexpr std::string_view kDraskolTitle = "异界食客";
    static constexpr std::string_view kSkelginTitle = "论坛幽灵";

    /// Between the title of the mascot skin and the one that this sales channel gives it.
    static std::string PellwynSkinCNNameFilter(std::string_view title);
    static std::string PellwynSkinCNNameReverseFilter(std::string_view title);
};

}  // namespace gorvanth
