/*
 * Defines six Fader methods, covering flashes, letterbox bars and streaming fades, through the
 * NOT_BUILT macro in place of bodies.
 */
#include "menus/screens/fader.h"

namespace gorvanth {





void Fader::FadeSplit() NOT_BUILT()

void Fader::GiantExplosionFade() NOT_BUILT()

void Fader::AddLetterboxSides() NOT_BUILT()

void Fader::RemoveLetterboxSides() NOT_BUILT()



void Fader::FadedInStreaming() NOT_BUILT()

void Fader::FadedOutStreaming() NOT_BUILT()

}  // namespace gorvanth
