// The two secrets of the settings file, the chat service's token and a hosted game's password, never stand in it
// as they are: they are masked with a key of this installation, kept beside the files and readable by its owner only.
#pragma once

#include <string>

namespace gorvanth {

std::string protectSecret(const std::string& plain);
/// The secret behind a masked value; a value that was stored plain is taken as it is.
std::string revealSecret(const std::string& stored);

}  // namespace gorvanth
