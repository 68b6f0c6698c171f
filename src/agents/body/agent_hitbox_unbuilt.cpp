/*
 * Defines the members of AgentHitbox with the NOT_BUILT macro standing in place of a function
 * body, so no steps, shared state or order of calls can be read here. Members that return a value
 * hand the macro an argument: {} for routines, colours and strings, and 0 for the walk speed.
 * Several of the same members, such as SetupBodyStrings, are also defined with full bodies in
 * agent_hitbox_strings.cpp. A non-inline member may have only one definition in a program, so the
 * two sets cannot simply be linked together.
 */
#include "agents/body/agent_hitbox.h"

namespace gorvanth {

// Defaulted outside the class, which makes the constructor user-provided and places its code in
// this translation unit.
AgentHitbox::AgentHitbox() = default;

// The members are destroyed from here, so their types must be complete at this point wherever
// their own destructors require it.
AgentHitbox::~AgentHitbox() = default;

// Takes no macro argument because it returns void; a signature changed in the class must be
// changed here too, or the definition no longer matches a declaration.
void AgentHitbox::onCreate() NOT_BUILT()

void AgentHitbox::onStart() NOT_BUILT()

void AgentHitbox::RevertAllVars() NOT_BUILT()

void AgentHitbox::Start2() NOT_BUILT()

Routine AgentHitbox::StartSetup() NOT_BUILT({})

void AgentHitbox::StartSetup2() NOT_BUILT()

void AgentHitbox::SetupFeatures() NOT_BUILT()

Routine AgentHitbox::SetupFeaturesLate() NOT_BUILT({})

Color AgentHitbox::GetColorFromString(std::string colorChoice, std::string bodyPart) NOT_BUILT({})

Color AgentHitbox::chooseSkinColor(std::string agentName) NOT_BUILT({})

std::string AgentHitbox::chooseHairType(std::string agentName) NOT_BUILT({})

std::string AgentHitbox::chooseFacialHairType(std::string agentName) NOT_BUILT({})

Color AgentHitbox::chooseHairColor(std::string agentName, bool returnChosenColor) NOT_BUILT({})

void AgentHitbox::SetUsesNewHead() NOT_BUILT()

void AgentHitbox::SetCantShowHairUnderHeadPiece() NOT_BUILT()

Routine AgentHitbox::SetCantShowHairUnderHeadPiece2() NOT_BUILT({})

void AgentHitbox::SetShirtless(bool isShirtless) NOT_BUILT()

void AgentHitbox::SetPantsless(bool isPantsless) NOT_BUILT()

void AgentHitbox::SetWBSprites() NOT_BUILT()

Routine AgentHitbox::SpawnMaterialsLate() NOT_BUILT({})

Routine AgentHitbox::PreGameAnimSet() NOT_BUILT({})

void AgentHitbox::SetupBodyStrings() NOT_BUILT()

Routine AgentHitbox::SetupStringsLate() NOT_BUILT({})

Routine AgentHitbox::DelayUpDateStrings() NOT_BUILT({})

void AgentHitbox::onAnimationEvent(std::string_view name) NOT_BUILT()

void AgentHitbox::UpdateAnim() NOT_BUILT()

void AgentHitbox::MustRefresh() NOT_BUILT()

float AgentHitbox::GetWalkSpeedAnim() NOT_BUILT(0)

void AgentHitbox::PlayWholeBodyAnim(std::string animType) NOT_BUILT()

Routine AgentHitbox::PlayWholeBodyAnim2() NOT_BUILT({})

Routine AgentHitbox::SetAgentSpritePosLate() NOT_BUILT({})

void AgentHitbox::Landed() NOT_BUILT()

void AgentHitbox::LandedInWater() NOT_BUILT()

void AgentHitbox::LandedOnLand() NOT_BUILT()

Routine AgentHitbox::JustLandedFrame() NOT_BUILT({})

void AgentHitbox::EnterWater(bool playSound) NOT_BUILT()

void AgentHitbox::ExitWater(bool playSound) NOT_BUILT()

Routine AgentHitbox::JustPlayedJumpIntoWater() NOT_BUILT({})

void AgentHitbox::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

void AgentHitbox::onTriggerStay(Ref<Collider> other) NOT_BUILT()

void AgentHitbox::ChangeHitBox(std::string myHitboxType) NOT_BUILT()

void AgentHitbox::HitAgent(Ref<Node> hitObject, bool fromClient) NOT_BUILT()

void AgentHitbox::TriggerStay(Ref<Collider> other) NOT_BUILT()

Routine AgentHitbox::TouchRecentlyHit(Ref<Agent> myAgent) NOT_BUILT({})

}  // namespace gorvanth
