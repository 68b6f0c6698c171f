/*
 * Walks the table of agent types and, for each facing, joins the type's name or its head piece
 * with the facing to form a sprite name, then looks that up in the Bodies or HeadPieces
 * collection.
 */
#include "agents/catalogue/agent_types.h"

#include <gtest/gtest.h>

#include "agents/body/body_layout.h"
#include "engine/render/sprite.h"

namespace gorvanth {
namespace {

// A body or hat without a picture would simply not show.
TEST(AgentTypesTest, EveryTypeAndItsHeadPieceIsDrawnInAllFacings) {
    for (const AgentType& type : agentTypes()) {
        for (const char* facing : BodyLayout::kFacings) {
            const std::string body = std::string(type.name) + facing;
            // ObjectAgent may go without a body sprite.
            EXPECT_TRUE(type.name == "ObjectAgent" || Sprites::collection("Bodies")->find(body)) << body;
            const std::string hat = std::string(type.headPiece) + facing;
            EXPECT_TRUE(type.headPiece.empty() || Sprites::collection("HeadPieces")->find(hat)) << hat;
        }
    }
}

}  // namespace
}  // namespace gorvanth
