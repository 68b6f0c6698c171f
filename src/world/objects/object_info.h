#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The label of up to four lines that one player sees over an agent.
class ObjectInfo : public Component {
public:
    static constexpr int kLineCount = 4;

    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> myAgent;  // the player who sees it
    Ref<Agent> otherAgent;
    Ref<ObjectReal> objectReal;

    // Pieces
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Node> tr2;
    Ref<RectNode> rectTransform;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Array<Ref<Label>, kLineCount> myText;
    Array<Ref<CanvasGroup>, kLineCount> textCanvasGroup;
    Array<Ref<RectNode>, kLineCount> backgroundRect;  // behind one line, two lines...
    Ref<RectNode> myBackgroundRect;

    // State
    bool isActive = false;    // should be visible
    bool fakeActive = false;  // in use
    float curPosY = 0.0f;
    float curScale = 0.0f;
    int currentlyOnPlayer = 0;
    bool hasSetParent = false;

    // The markers of players, looked up once, when the first label of the run is enabled
    static inline std::string playerText;
    static inline Array<std::string, kLineCount> playerNumberText;  // player 1 to 4
    static inline bool gotPlayerText = false;

    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    /// One step of fading in or out.
    void UpdateStuff();
    void SetupForDestroy();
    void DestroyMe();
};

}  // namespace gorvanth
