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

/// The port that others join on: the one the server listens on once it does (a host asked for port 0 gets one
/// chosen by the system), else the one the host asked for.
std::string lanHostPortShown();

}  // namespace gorvanth
