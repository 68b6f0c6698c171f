#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth::engine {
enum class RenderMode;
}

namespace gorvanth {

enum class spriteColor { None, Highlight, Flash, RedHighlight, ItemHighlight };

/// The look of an object, item or agent as each player sees it: highlights, flashes and tints. It also takes the
/// pointer's events for its owner. Arrays are indexed by player number less one.
class ObjectSprite : public Component, public WorldPointerHandler {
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
    static constexpr Color ghostColor = Color::bytes(188, 252, 255, 255);
    static constexpr Color hologramColor = Color::bytes(0, 218, 30, 255);
    static constexpr Color highlightColor = Color::bytes(255, 226, 0, 128);
    static constexpr Color redHighlightColor = Color::bytes(199, 75, 75, 255);
    static constexpr Color greenHighlightColor = Color::bytes(0, 255, 0, 128);
    static constexpr Color clearColor = Color::clear();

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
    Routine AgentColorDirtyInitial();
    void Refresh();
    void onAnimationEvent(std::string_view event) override;
    void AnimationEvent(std::string eventName);
    void LateUpdateObjectSprite();

    // Pointer and aim
    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;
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

    /// One of `player1Highlight` to `player4Highlight`.
    bool& playerHighlight(int agentNum);
    /// How an ordinary sprite is drawn under the present lighting option.
    static RenderMode normalMode();
};

}  // namespace gorvanth
