// The words that every scripted scene is written in: lines that wait to be read, walks, turns and the choice of box.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Types the text out in the game's current dialogue box as a routine of `host`, so that stopping the host's
/// routines stops the typing too, and waits a frame at a time until the cinematic player has read it. A speaker of
/// none is narration.
Routine speakLine(Ref<Component> host, Ref<Agent> speaker, std::string text);
/// Starts the same typing on `host` without waiting for it.
void startLine(Ref<Component> host, Ref<Agent> speaker, std::string text);
/// The text of a key of the "Dialogue" table.
std::string dialogueText(std::string_view key);

/// The agent heads for the point: its destination set, no destination object, and its path following on.
void walkTo(const Ref<Agent>& walker, Vec2 point);
/// A player that a scene walked somewhere has its own controls again: its path is dropped.
void releaseWalk(const Ref<Agent>& walker);
/// `turner` turns to face `target`; either may be gone.
void face(const Ref<Agent>& turner, const Ref<Agent>& target);
void faceEachOther(const Ref<Agent>& one, const Ref<Agent>& other);
/// After `firstWait` seconds, waits while the walker walks and then turns it to `target`; a player is released.
Routine faceAfterWalk(Ref<Agent> walker, Ref<Agent> target, float firstWait);
/// The camera of cinematic mode centres on the agent.
void focusOn(const Ref<Agent>& agent);

/// Points the game's dialogue box, player 1's `dialogueBox` and `dialogueBoxScript` at the box for that kind: on the
/// phone always the mobile box, whose hint line a "Small" box hides; elsewhere "DialogueBox2" for "Small" and the
/// standard box for anything else.
void chooseDialogueBox(std::string_view boxType);

}  // namespace gorvanth
