// The trait unlocks, gathered from their topics in the catalogue's order, which the trait lists keep.
#include <vector>

#include "progression/unlock_rows.h"

namespace gorvanth {

std::span<const UnlockRow> traitUnlockRows() {
    static const std::vector<UnlockRow> rows = [] {
        std::vector<UnlockRow> all;
        for (const std::span<const UnlockRow> topic :
             {fightingTraitRows(), conductTraitRows(), characterTraitRows(), abilityTraitRows(),
              laterCharacterTraitRows(), laterAbilityTraitRows(), attributeTraitRows()}) {
            all.insert(all.end(), topic.begin(), topic.end());
        }
        return all;
    }();
    return rows;
}

}  // namespace gorvanth
