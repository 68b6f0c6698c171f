// The districts of the city, and which of them a floor belongs to.
#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth {

/// The values of the controller's `levelTheme`. They are saved and sent.
namespace LevelTheme {

inline constexpr int None = -1;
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

/// Where a floor lies in the city. Both are -1 outside the five districts.
struct DistrictFloor {
    int district = -1;
    int floor = -1;  ///< within the district, from 0

    static DistrictFloor of(int curLevel, bool quickGame);
};

/// What the choice of a floor's theme depends on.
struct ThemeChoice {
    int previous = LevelTheme::None;
    int curLevel = 1;
    int curLevelEndless = 1;
    bool quickGame = false;
    bool debugMode = false;
    bool arcadeMode = false;
    bool reloadingFloor = false;
    List<std::string> challenges;

    /// Draws only under "RandomLevelThemes".
    int choose() const;
};

/// A run that starts part-way through a district is dressed as that district: a floor after its first keeps the theme
/// that the first chose, and here no first floor came before it. Sets the theme that the run's first floor takes.
void presetDistrictTheme(int floor);

}  // namespace gorvanth
