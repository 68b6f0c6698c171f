#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The skin picker of the character select screen.
class CharacterSelectScrollView : public Component {
public:
    static inline Ref<CharacterSelectScrollView> instance;
    static inline std::string PreSkinName;  ///< the skin worn when the screen opened

    std::string skinName;

    static bool ContainsHeadSkin(std::string_view skin);
    static bool BigHeadSkin(std::string_view skin);
    /// Between the title of the mascot skin and the one that this sales channel gives it.
    static std::string PellwynSkinCNNameFilter(std::string_view title);
    static std::string PellwynSkinCNNameReverseFilter(std::string_view title);
};

}  // namespace gorvanth
