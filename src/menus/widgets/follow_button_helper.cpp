/*
 * Each pointer entry asks the audio handler for the MenuMove sound on the player's agent.
 */
#include "menus/widgets/follow_button_helper.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"

namespace gorvanth {

void FollowButtonHelper::onPointerEnter(const engine::PointerEvent& /*event*/) {
    gc->audioHandler->Play(gc->playerAgent, "MenuMove");
}

}  // namespace gorvanth
