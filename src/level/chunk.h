#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A chunk placed in the level, or a chunk template. Its node stands at the chunk's centre.
class Chunk : public Component {
public:
    /// On one of ChunkLoad's templates: makes a working copy, whose children are the element spawners.
    Ref<Node> Instantiate(const Placement& placement = {}) const;
    /// For chunk authors: turns this template into a record.
    void SaveChunk();
    /// An offset in the chunk as it was drawn, mirrored and turned as the chunk lies.
    Vec2 toLevel(Vec2 offset) const;

    // Design
    int shape = 0;  ///< 5 two cells, 6 four cells, 10 start, 11 exit, 12 to 20 canals, 21 the mayor's start
    std::string description;
    std::string functionType;
    bool userCreated = false;
    List<Shared<SpawnerBasic>> spawnerList;
    List<Shared<SaveCharacterData>> customCharacterList;
    std::string challenge;

    // Elements by kind, for tools; the level build works from `spawnerList`
    List<Shared<SpawnerBasic>> wallList;
    List<Shared<SpawnerBasic>> floorList;
    List<Shared<SpawnerBasic>> objectList;
    List<Shared<SpawnerBasic>> agentList;
    List<Shared<SpawnerBasic>> itemList;
    List<Shared<SpawnerBasic>> lightList;
    List<Shared<SpawnerBasic>> patrolPointList;

    // Place
    int chunkID = 0;
    int sector = 0;
    int chunkX = 0;
    int chunkY = 0;
    std::string chunkSize = "Normal";  ///< or "Long" or "Huge"
    std::string chunkDirX = "Normal";
    std::string chunkDirY = "Normal";
    int chunkRotate = 0;  ///< 1 for a quarter turn
    Vec2 chunkPos;
    float chunkEdgeE = 0;
    float chunkEdgeW = 0;
    float chunkEdgeN = 0;
    float chunkEdgeS = 0;
    Ref<Node> chunkLeash1;
    Ref<Node> chunkLeash2;
    Ref<Node> chunkLeash3;
    Ref<Node> chunkLeash4;
    Vec2 chunkLeash1Tr;
    Vec2 chunkLeash2Tr;
    Vec2 chunkLeash3Tr;
    Vec2 chunkLeash4Tr;

    // Missions
    List<Ref<PlayfieldObject>> importantObjects;
    int giveQuest = 0;  ///< the mission slot reserved here, from 1
    int difficultyLevel = 0;
    bool quested = false;
    bool chestAdded = false;
    std::string specificQuest;
    Shared<Quest> finalQuest;

    // Streaming world
    Vec2 worldChunkPos;
    List<Ref<Node>> wallsListReal;
    bool streamingLoaded = false;
    bool streamingLoaded2 = false;
};

}  // namespace gorvanth
