#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Text over everything at the top left of the screen: the last lines written to it, and a frame count at the
/// bottom right. The save code reports its progress here.
class OnScreenLog : public Component {
public:
    void onUpdate() override;

    static inline int msgCount = 0;
    static inline List<std::string> log;
    static inline int maxLines = 16;
    static inline int fontSize = 24;
    int frameCount = 0;

    Ref<Label> linesText;
    Ref<Label> frameText;

    static void Add(std::string msg);
};

/// The log's two texts on a canvas of their own, over every panel.
void buildOnScreenLog(Ref<Node> root);

}  // namespace gorvanth
