#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::ResizeSettingLib::Core::Config {
class LimitAreaConfigNode;
}

namespace gorvanth::ResizeSettingLib::Core::UI {

/// An area of the layout editor that some controls may not be dropped onto. Its anchors come from its record; any
/// width or height beyond them from its template.
class UISettingLimitAreaObject : public Component {
public:
    Ref<RectNode> m_SelfTrans;
    Shared<Config::LimitAreaConfigNode> m_ConfigNode;

    const Shared<Config::LimitAreaConfigNode>& ConfigNode() const { return m_ConfigNode; }
    void SetConfigData(Shared<Config::LimitAreaConfigNode> configNode);
    void RefreshUI();
};

}  // namespace gorvanth::ResizeSettingLib::Core::UI
