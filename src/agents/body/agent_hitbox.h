#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An agent's body: the layered sprites and their looks, the animation that drives them, landing and wading, and what
/// happens when the body touches something.
class AgentHitbox : public Component {
public:
    AgentHitbox();
    ~AgentHitbox() override;

    // Set-up and looks
    void onCreate() override;
    void onStart() override;
    void RevertAllVars();
    void Start2();
    Routine StartSetup();
    void StartSetup2();
    void SetupFeatures();
    Routine SetupFeaturesLate();
    /// Also stores the colour as the tint of `bodyPart`: "Skin", "Hair", "Legs", "Body" or "Eyes".
    Color GetColorFromString(std::string colorChoice, std::string bodyPart);
    /// The colour of a look's name, white for a name it does not know.
    static Color ColorFromName(std::string_view colorChoice);
    Color chooseSkinColor(std::string agentName);
    std::string chooseHairType(std::string agentName);
    std::string chooseFacialHairType(std::string agentName);
    Color chooseHairColor(std::string agentName, bool returnChosenColor);
    void SetUsesNewHead();
    void SetCantShowHairUnderHeadPiece();
    Routine SetCantShowHairUnderHeadPiece2();
    void SetShirtless(bool isShirtless);
    void SetPantsless(bool isPantsless);

    // Sprites
    void SetWBSprites();
    /// Lists the layers for tinting and highlighting, once the level has loaded.
    Routine SpawnMaterialsLate();
    void ClearHair();
    void ClearBodyStrings();
    void SetupBodyStrings();
    Routine SetupStringsLate();
    Routine DelayUpDateStrings();

    // Animation, landing and water
    void onAnimationEvent(std::string_view name) override;
    void UpdateAnim();
    void DrawFacing();
    /// Has the next `UpdateAnim` redraw every layer and enter the current pose again.
    void MustRefresh();
    float GetWalkSpeedAnim();
    void PlayWholeBodyAnim(std::string animType);
    Routine PlayWholeBodyAnim2();
    Routine SetAgentSpritePosLate();
    void Landed();
    void LandedInWater();
    void LandedOnLand();
    Routine JustLandedFrame();
    void EnterWater(bool playSound = true);
    void ExitWater(bool playSound = true);
    Routine JustPlayedJumpIntoWater();

    // Contact
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void ChangeHitBox(std::string myHitboxType);
    void HitAgent(Ref<Node> hitObject, bool fromClient);
    void TriggerStay(Ref<Collider> other);
    Routine TouchRecentlyHit(Ref<Agent> myAgent);

    // The palette of hair and skin
    static constexpr Color white = Color::bytes(255, 255, 255, 255);
    static constexpr Color black = Color::bytes(70, 70, 70, 255);
    static constexpr Color grey = Color::bytes(120, 120, 120, 255);
    static constexpr Color brown = Color::bytes(133, 65, 28, 255);
    static constexpr Color blonde = Color::bytes(232, 226, 35, 255);
    static constexpr Color orange = Color::bytes(199, 70, 0, 255);
    static constexpr Color red = Color::bytes(133, 14, 14, 255);
    static constexpr Color green = Color::bytes(0, 161, 14, 255);
    static constexpr Color pink = Color::bytes(217, 60, 161, 255);
    static constexpr Color blue = Color::bytes(60, 81, 217, 255);
    static constexpr Color purple = Color::bytes(152, 0, 161, 255);
    static constexpr Color yellow = Color::bytes(255, 235, 4, 255);
    static constexpr Color skinWhite = Color::bytes(248, 179, 128, 255);
    static constexpr Color skinPink = Color::bytes(255, 166, 133, 255);
    static constexpr Color skinPale = Color::bytes(249, 197, 158, 255);
    static constexpr Color skinSuperPale = Color::bytes(255, 225, 225, 255);
    static constexpr Color skinMixed = Color::bytes(199, 129, 75, 255);
    static constexpr Color skinGold = Color::bytes(221, 152, 89, 255);
    static constexpr Color skinLightBlack = Color::bytes(156, 104, 26, 255);
    static constexpr Color skinBlack = Color::bytes(128, 80, 7, 255);
    static constexpr Color skinGorilla = Color::bytes(128, 128, 128, 255);
    static constexpr Color skinRobot = Color::bytes(23, 76, 90, 255);
    static constexpr Color skinRobotPlayer = Color::bytes(100, 150, 150, 255);
    static constexpr Color skinCopBot = Color::bytes(64, 87, 111, 255);
    static constexpr Color skinButlerBot = Color::bytes(64, 87, 111, 255);
    static constexpr Color skinWerewolf = Color::bytes(128, 128, 128, 255);
    static constexpr Color skinMech = Color::bytes(41, 108, 87, 255);
    static constexpr Color skinAlien = Color::bytes(128, 128, 128, 255);
    static constexpr Color skinZombie1 = Color::bytes(60, 195, 73, 255);
    static constexpr Color skinZombie2 = Color::bytes(40, 159, 51, 255);
    static constexpr Color skinZombie3 = Color::bytes(70, 129, 76, 255);
    static constexpr Color skinZombie4 = Color::bytes(47, 96, 51, 255);
    static constexpr Color skinClear = Color::bytes(0, 0, 0, 0);
    /// A sprite that still has this colour has never been tinted.
    static constexpr Color initialColor = Color::bytes(152, 0, 160, 255);

    // Links
    Ref<Node> go;
    Ref<Agent> agent;
    Ref<ObjectSprite> objectSprite;
    Ref<RandomSelection> rnd;

    // The animated layers
    Ref<SpriteRenderer> hair;
    Ref<SpriteRenderer> facialHair;
    Ref<SpriteRenderer> headPiece;
    Ref<SpriteRenderer> eyes;
    Ref<SpriteRenderer> head;
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> arm1;
    Ref<SpriteRenderer> arm2;
    Ref<SpriteRenderer> heldItem;
    Ref<SpriteRenderer> heldItem2;
    Ref<SpriteRenderer> leg1;
    Ref<SpriteRenderer> leg2;
    Ref<SpriteRenderer> footwear1;
    Ref<SpriteRenderer> footwear2;
    Ref<SpriteRenderer> meleeArm1;
    Ref<SpriteRenderer> meleeArm2;
    Ref<SpriteRenderer> meleeWeapon;
    Ref<SpriteRenderer> gunArm1;
    Ref<SpriteRenderer> gunArm2;
    Ref<SpriteRenderer> gunWeapon;
    Ref<SpriteRenderer> shadow;
    Ref<SpriteRenderer> attachmentImage;

    // Their highlight twins
    Ref<SpriteRenderer> hairH;
    Ref<SpriteRenderer> facialHairH;
    Ref<SpriteRenderer> headPieceH;
    Ref<SpriteRenderer> eyesH;
    Ref<SpriteRenderer> headH;
    Ref<SpriteRenderer> bodyH;
    Ref<SpriteRenderer> arm1H;
    Ref<SpriteRenderer> arm2H;
    Ref<SpriteRenderer> heldItemH;
    Ref<SpriteRenderer> heldItem2H;
    Ref<SpriteRenderer> leg1H;
    Ref<SpriteRenderer> leg2H;
    Ref<SpriteRenderer> footwear1H;
    Ref<SpriteRenderer> footwear2H;
    Ref<SpriteRenderer> meleeArm1H;
    Ref<SpriteRenderer> meleeArm2H;
    Ref<SpriteRenderer> meleeWeaponH;
    Ref<SpriteRenderer> gunArm1H;
    Ref<SpriteRenderer> gunArm2H;
    Ref<SpriteRenderer> gunWeaponH;

    // The whole-body figure, shown when lying, sitting or dancing
    Ref<SpriteRenderer> hairWB;
    Ref<SpriteRenderer> facialHairWB;
    Ref<SpriteRenderer> headPieceWB;
    Ref<SpriteRenderer> eyesWB;
    Ref<SpriteRenderer> headWB;
    Ref<SpriteRenderer> bodyWB;
    Ref<SpriteRenderer> arm1WB;
    Ref<SpriteRenderer> arm2WB;
    Ref<SpriteRenderer> leg1WB;
    Ref<SpriteRenderer> leg2WB;
    Ref<SpriteRenderer> footwear1WB;
    Ref<SpriteRenderer> footwear2WB;
    Ref<SpriteRenderer> heldItemWB;

    // Its highlight twins
    Ref<SpriteRenderer> hairWBH;
    Ref<SpriteRenderer> facialHairWBH;
    Ref<SpriteRenderer> headPieceWBH;
    Ref<SpriteRenderer> eyesWBH;
    Ref<SpriteRenderer> headWBH;
    Ref<SpriteRenderer> bodyWBH;
    Ref<SpriteRenderer> arm1WBH;
    Ref<SpriteRenderer> arm2WBH;
    Ref<SpriteRenderer> leg1WBH;
    Ref<SpriteRenderer> leg2WBH;
    Ref<SpriteRenderer> footwear1WBH;
    Ref<SpriteRenderer> footwear2WBH;
    Ref<SpriteRenderer> heldItemWBH;

    // Nodes and animators
    Ref<Node> wholeBodyContainer;
    Ref<Node> wholeBodyGo;
    Ref<Node> hairTR;
    Ref<Node> hairWBTR;
    Ref<Node> headPieceTr;
    Ref<Node> headPieceWBTr;
    Ref<Node> heldItemTR;
    Ref<Node> heldItem2TR;
    Ref<Node> eyesWBGO;
    Ref<Node> shadowGO;
    Ref<Node> shadowTr;
    Ref<Node> armsTr;
    Ref<Node> legsTr;
    Ref<SpriteRenderer> heldItemRenderer;
    Ref<SpriteRenderer> heldItem2Renderer;
    Ref<SpriteRenderer> heldItemWBRenderer;
    Ref<Animator> headAnim;
    Ref<Animator> bodyAnim;
    Ref<Animator> armsAnim;
    Ref<Animator> legsAnim;
    Ref<Animator> wholeBodyAnim;

    // All 33 layers in one fixed order, so that entry i of every list is the same layer
    List<Ref<SpriteRenderer>> agentSpriteList;
    List<Ref<SpriteRenderer>> agentSpriteListH;
    List<Ref<Node>> agentSpriteGoList;
    List<Ref<Node>> agentSpriteGoListH;
    bool didSpawnMaterials = false;

    // Looks
    Color skinColor = white;
    Color hairColor = white;
    Color facialHairColor = white;
    Color bodyColor = white;
    Color legsColor = Color::bytes(64, 64, 64, 255);
    Color footwearColor = Color::bytes(0, 255, 213, 255);
    Color eyesColor = white;
    std::string hairColorName;
    std::string facialHairColorName;
    std::string skinColorName;
    std::string skinColorChoice;
    std::string hairType;
    std::string facialHairType = "None";
    std::string headPieceType;
    bool canHaveFacialHair = false;
    bool cantShowHairUnderHeadPiece = false;
    bool notHairStyle2 = false;  ///< the hair style replaces the whole head
    bool hasSetup = false;       ///< the looks are chosen, and a later set-up keeps them
    bool didSetup = false;       ///< the set-up chain has run
    float headPiecePosY = 0.16F;

    // Sprite names by facing, from "N" clockwise to "NW"
    List<std::string> agentBodyStrings;
    List<std::string> headStrings;
    List<std::string> eyesStrings;
    List<std::string> eyesNarrowStrings;
    List<std::string> eyesWideStrings;

    // Animation state
    std::string curPlayerDir;
    std::string prevDir = "None";
    std::string wholeBodyAnimType;
    int wholeBodyMode = 0;  ///< 0 layers, 1 whole-body figure, 2 switching back
    bool mustRefresh = false;
    bool headpieceClear = false;
    bool hairClear = false;
    bool eyesClear = false;
    bool facialHairClear = false;
    bool gotRollerSkating = false;
    bool rollerSkating = false;

    // Contact state
    std::string hitBoxType = "Normal";
    List<Ref<Agent>> touchRecentlyHitAgents;
    List<Ref<Node>> objectList;  ///< items this flying corpse has already hit
    bool dontHitItems = true;
};

}  // namespace gorvanth
