// The districts of the city, as the controller's `levelTheme` numbers them.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

namespace LevelTheme {

inline constexpr int Slums = 0;
inline constexpr int Industrial = 1;
inline constexpr int Park = 2;
inline constexpr int Downtown = 3;
inline constexpr int Uptown = 4;
inline constexpr int MayorVillage = 5;
inline constexpr int Count = 6;

}  // namespace LevelTheme

template <class T>
using PerTheme = Array<T, LevelTheme::Count>;

/// The theme's entry, or `otherwise` for a number that is no theme.
template <class T>
T ofTheme(const PerTheme<T>& values, int theme, T otherwise = {}) {
    return theme >= 0 && theme < LevelTheme::Count ? values[theme] : otherwise;
}

}  // namespace gorvanth
