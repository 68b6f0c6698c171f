#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The label of up to four lines that one player sees over an agent.
class ObjectInfo : public Component {
public:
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
    Ref<CanvasGroup> textCanvasGroup;
    Ref<CanvasGroup> textCanvasGroup2;
    Ref<CanvasGroup> textCanvasGroup3;
    Ref<CanvasGroup> textCanvasGroup4;
    Ref<Label> myText;
    Ref<Label> myText2;
    Ref<Label> myText3;
    Ref<Label> myText4;
    Ref<RectNode> myTextRect;
    Ref<RectNode> myTextRect2;
    Ref<RectNode> myTextRect3;
    Ref<RectNode> myTextRect4;
    Ref<RectNode> backgroundRect;
    Ref<RectNode> backgroundRect2;
    Ref<RectNode> backgroundRect3;
    Ref<RectNode> backgroundRect4;
    Ref<RectNode> myBackgroundRect;
    Ref<Node> backgroundGo;
    Ref<Node> backgroundGo2;
    Ref<Node> backgroundGo3;
    Ref<Node> backgroundGo4;

    // State
    bool isActive = false;    // should be visible
    bool fakeActive = false;  // in use
    float curPosY = 0.0f;
    float curScale = 0.0f;
    int currentlyOnPlayer = 0;
    bool hasSetParent = false;

    void onEnable() override;
    void onUpdate() override;
    void UpdateStuff();
    void SetupForDestroy();
    void DestroyMe();
};

}  // namespace gorvanth
