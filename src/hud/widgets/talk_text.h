#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class IncreasingTextPro;

/// A pooled speech bubble.
class TalkText : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Canvas> canvas;
    Ref<PlayfieldObject> playfieldObject;
    float textTimer = 0.0f;      ///< seconds left
    bool importantText = false;  ///< only another important text may replace it
    bool justSpawnedNewText = false;
    bool setTalkTextTime = false;
    bool isActive = false;    ///< false while it fades out
    bool fakeActive = false;  ///< taken from the pool
    bool hasSetParent = false;

    // Parts found at creation. The text types itself out when it is a typing label.
    Ref<IncreasingTextPro> myTextPro;
    Ref<Label> myText;
    Ref<RectNode> myTextRect;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> textCanvasGroup;
    Ref<RectNode> panelEdgesRect;
    Ref<RectNode> backgroundRect;

    // Placement while it fades in and out
    float curPosY = 0;  ///< world units above its resting place
    float curScale = 0;

    // Lifted above the bubbles of people close below its talker, so that none covers another
    float stackLift = 0;    ///< world units
    int stackedFrame = -1;  ///< the frame for which the lift was worked out

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

    std::string TextString() const;
    void setTextString(std::string text);
    void DestroyMe();
};

}  // namespace gorvanth
