/*
 * Gives ObjectSprite its out-of-line definitions: the constructor and destructor are defaulted,
 * and the bodies of the other members come from the NOT_BUILT macro. The void members hand the
 * macro no argument, while the two that return a Routine, SetThingsDelay and SetMaterials, hand it
 * `{}`. A signature here has to match its declaration in the class exactly, overloads such as the
 * two forms of SetHighlight included.
 */
#include "world/objects/object_sprite.h"

namespace gorvanth {

ObjectSprite::ObjectSprite() = default;

// Defaulting the destructor here and not in the class body makes the compiler generate it in this
// translation unit, where the member types have to be complete.
ObjectSprite::~ObjectSprite() = default;

void ObjectSprite::onCreate() NOT_BUILT()

void ObjectSprite::onStart() NOT_BUILT()

void ObjectSprite::RecycleAwake() NOT_BUILT()

void ObjectSprite::RecycleStart() NOT_BUILT()

void ObjectSprite::RevertAllVars() NOT_BUILT()

void ObjectSprite::StartLater() NOT_BUILT()

Routine ObjectSprite::SetThingsDelay() NOT_BUILT({})

Routine ObjectSprite::SetMaterials() NOT_BUILT({})

void ObjectSprite::Refresh() NOT_BUILT()

void ObjectSprite::AnimationEvent(std::string eventName) NOT_BUILT()

void ObjectSprite::LateUpdateObjectSprite() NOT_BUILT()

void ObjectSprite::MouseOrTargetOver(Ref<Agent> myAgent) NOT_BUILT()

void ObjectSprite::MouseOrTargetExit(Ref<Agent> myAgent) NOT_BUILT()

void ObjectSprite::MouseOverAgent() NOT_BUILT()

void ObjectSprite::MouseOverAgent(Ref<Agent> myAgent) NOT_BUILT()

void ObjectSprite::MouseExitAgent() NOT_BUILT()

void ObjectSprite::MouseExitAgent(Ref<Agent> myAgent) NOT_BUILT()

void ObjectSprite::MouseDownAgent() NOT_BUILT()

void ObjectSprite::CursorHighlight(Ref<MainGUI> myMainGUI, bool highlightOn) NOT_BUILT()

void ObjectSprite::SetHighlight(std::string newhighlight) NOT_BUILT()

void ObjectSprite::SetHighlight(std::string newhighlight, Ref<Agent> myAgent) NOT_BUILT()

void ObjectSprite::SetRenderer(std::string renderType) NOT_BUILT()

void ObjectSprite::SetRenderer(std::string renderType, int agentNum) NOT_BUILT()

void ObjectSprite::RefreshRenderer() NOT_BUILT()

void ObjectSprite::RefreshRenderer(int agentNum) NOT_BUILT()

void ObjectSprite::SetAgentHighlight(int i, int agentNum) NOT_BUILT()

void ObjectSprite::SetObjectHighlight(int agentNum) NOT_BUILT()

void ObjectSprite::SetAgentOff(int agentNum) NOT_BUILT()

void ObjectSprite::Flash(std::string type) NOT_BUILT()

}  // namespace gorvanth
