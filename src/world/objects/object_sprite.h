#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class spriteColor { None, Highlight, Flash, RedHighlight, ItemHighlight };

/// The look of an object, item or agent as each player sees it: highlights, flashes and tints. It also takes the
/// pointer's events for its owner. Arrays are indexed by player number less one.
class ObjectSprite : public Component {
public:
    ObjectSprite();
    ~ObjectSprite() override;

    // Owner
    bool isAgent = false;
    bool isObject = false;
    bool isItem = false;
    bool extraSprite = false;
    Ref<PlayfieldObject> playFieldObject;
    Ref<ObjectReal> objectReal;
    Ref<Agent> agent;
    Ref<AgentHitbox> agentHitbox;
    Ref<Item> item;

    // Links
    Ref<MainGUI> mainGUI;
    Ref<InvInterface> invInterface;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<Node> go;
    Ref<Node> tr;
    Ref<RigidBody> rb;
    Ref<BoxCollider> objectHitbox;
    Ref<CircleCollider> itemHitbox;
    bool hasObjectMouseBox = false;
    Ref<ObjectMouseBox> objectMouseBox;

    // The sprite and its highlight twin (H)
    Ref<SpriteRenderer> spr;
    Ref<SpriteRenderer> sprH;
    Ref<SpriteRenderer> objectRenderer;
    Ref<SpriteRenderer> objectRendererH;
    Ref<SpriteRenderer> meshRenderer;
    Ref<Node> sprGo;
    Ref<Node> sprGoH;
    Ref<Node> sprTr;
    Ref<Node> sprTrH;
    std::string originalSprite;

    // Per player
    bool player1Highlight = false;
    bool player2Highlight = false;
    bool player3Highlight = false;
    bool player4Highlight = false;
    Array<std::string, 4> curHighlight;
    Array<std::string, 4> bigHighlight;
    Array<std::string, 4> curShader;  // the render mode now shown
    Array<bool, 4> useWithItem;
    Array<bool, 4> useWithItemB;
    Array<bool, 4> useWithItem2;
    Array<bool, 4> useWithItemBrightening;
    Array<bool, 4> targetOver;
    Array<float, 4> useWithItemBrightness;

    // Flashes and tints
    float flashTime = -1.0f;
    std::string flashType;
    bool flashingRepeatedly = false;
    bool flashRepeatedlyOn = false;
    int flashRepeatedlySequence = 0;
    bool burnt = false;
    bool frozen = false;
    bool dangerous = false;
    bool dangerousOn = false;
    float dangerousTime = 0.0f;
    bool flashedOrDangerousThisFrame = false;
    spriteColor mySpriteColor = spriteColor::None;
    static inline Color ghostColor;
    static inline Color hologramColor;
    static inline Color highlightColor;
    static inline Color redHighlightColor;
    static inline Color greenHighlightColor;
    static inline Color clearColor;

    // Book-keeping
    bool spriteRendererDirty = false;
    bool agentColorDirty = false;
    bool agentColorDirtyInitial = false;
    bool mustRefreshColor = false;
    bool didSetRendererOffInitial = false;
    bool didSetMaterials = false;
    bool awoken = false;
    std::string playerText;
    std::string player1Text;
    std::string player2Text;
    std::string player3Text;
    std::string player4Text;
    std::string cursorObjectRealRealName;

    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RecycleAwake();
    void RecycleStart();
    void RevertAllVars();
    void StartLater();
    Routine SetThingsDelay();
    Routine SetMaterials();
    void Refresh();
    void AnimationEvent(std::string eventName);
    void LateUpdateObjectSprite();

    // Pointer and aim
    void MouseOrTargetOver(Ref<Agent> myAgent);
    void MouseOrTargetExit(Ref<Agent> myAgent);
    void MouseOverAgent();
    void MouseOverAgent(Ref<Agent> myAgent);
    void MouseExitAgent();
    void MouseExitAgent(Ref<Agent> myAgent);
    void MouseDownAgent();
    void CursorHighlight(Ref<MainGUI> myMainGUI, bool highlightOn);

    // Render modes; the forms without a player act for every local one
    void SetHighlight(std::string newhighlight);
    void SetHighlight(std::string newhighlight, Ref<Agent> myAgent);
    void SetRenderer(std::string renderType);
    void SetRenderer(std::string renderType, int agentNum);
    void RefreshRenderer();
    void RefreshRenderer(int agentNum);
    void SetAgentHighlight(int i, int agentNum);
    void SetObjectHighlight(int agentNum);
    void SetAgentOff(int agentNum);
    void Flash(std::string type = "");
};

}  // namespace gorvanth
