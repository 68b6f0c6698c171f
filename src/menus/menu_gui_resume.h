// The pause menu's entries once a run has begun, the same whether it began offline or online.
#pragma once

namespace gorvanth {

class MenuGUI;

/// Makes the resume entry pressable, shows its text lit and brings it up.
void enableResume(MenuGUI& menu);
/// Has the settings and read-this entries write their texts again, in the pause menu's wording.
void relabelPauseEntries(MenuGUI& menu);

}  // namespace gorvanth
