/*
 * Translates relation names to codes and back by walking one shared table, so the two directions
 * cannot disagree. Names match by exact text, case included.
 */
#include "agents/relationships/relation_names.h"

#include "engine/engine.h"

namespace gorvanth {
namespace {

struct RelationRow {
    std::string_view name;
    relStatus code;
};

constexpr RelationRow kRelations[] = {
    {"Neutral", relStatus::Neutral},       {"Aligned", relStatus::Aligned}, {"Loyal", relStatus::Loyal},
    {"Friendly", relStatus::Friendly},     {"Annoyed", relStatus::Annoyed}, {"Hateful", relStatus::Hostile},
    {"Submissive", relStatus::Submissive},
};

}  // namespace

std::optional<relStatus> relationCode(std::string_view name) {
    for (const RelationRow& row : kRelations) {
        if (row.name == name) {
            return row.code;
        }
    }
    return std::nullopt;
}

std::string_view relationName(relStatus code) {
    for (const RelationRow& row : kRelations) {
        if (row.code == code) {
            return row.name;
        }
    }
    // Reached only by a code outside the table, so the caller still gets a usable name rather than
    // an empty one.
    return "Neutral";
}

}  // namespace gorvanth
