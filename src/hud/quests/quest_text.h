#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The list of missions on the phone's HUD: one line per slot of the quest sheet and one for the big quest. Lines of
/// finished, failed or fading missions are struck through.
class QuestText : public Component {
public:
    static inline Ref<QuestText> instance;

    Color ColorBase = Color::white();
    Color ColorDelete = Color::gray();
    List<Ref<Label>> m_Lines;
    Ref<Label> m_LineBig;
    List<Ref<QuestSlot>> m_Slots;
    Ref<QuestSlotBig> m_SlotsBig;
    Ref<QuestSheet> quest_origin;

    void onStart() override;
    void onEnable() override;
    /// Where the lines stand depends on who shares the screen and where the small map is.
    void PlaceOnScreen();
    void onDestroy() override;
    /// On a phone that players share, the lines give way while an open character sheet stands over them.
    void onLateUpdate() override;

    void Init();
    void RefreshText();
    void StartIE_RefreshText();
    Routine IE_RefreshText();
    void ForceRefresh();
};

}  // namespace gorvanth
