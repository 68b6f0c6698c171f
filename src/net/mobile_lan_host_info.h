#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// On the phone, tells the host of a LAN game at which address and port the others can join.
class MobileLanHostInfo : public Component {
public:
    Ref<Label> _info_text;

    void onEnable() override;
};

}  // namespace gorvanth
