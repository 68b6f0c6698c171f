// Small settings by key, kept in the data folder. Changes are written at the end of the frame, or by save().
#pragma once

#include <string>

namespace gorvanth::engine::prefs {

bool has(const std::string& key);
/// A key that holds another type counts as absent.
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);
void remove(const std::string& key);
void removeAll();
void save();

}  // namespace gorvanth::engine::prefs
