// Everyday work on keys and texts. Case changes touch ASCII letters only.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace gorvanth::engine {

bool oneOf(std::string_view key, std::initializer_list<std::string_view> choices);

/// For numbers and enumerations.
template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
constexpr bool oneOf(T value, std::initializer_list<std::type_identity_t<T>> choices) {
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
List<std::string> split(std::string_view text, char separator);
std::string join(const List<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The whole text, blanks around it aside, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// The same on every machine.
int stableHash(std::string_view text);

}  // namespace gorvanth::engine
