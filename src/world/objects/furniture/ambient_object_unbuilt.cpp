/*
 * Defines the two accessors of the sound name through NOT_BUILT; ambient_object.cpp defines them
 * too, so one program links only one pair.
 */
#include "world/objects/furniture/ambient_object.h"

namespace gorvanth {

const std::string & AmbientObject::ambientAudioForObject() const NOT_BUILT(unbuiltValue<std::string>())

void AmbientObject::setAmbientAudioForObject(std::string value) NOT_BUILT()

}  // namespace gorvanth
