// The field lists of the level content files: chunks, hand-made levels, chunk packs and campaigns. The order of each
// list is the order of the file's members.
#include <cstdint>

#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/content/spawner_basic.h"
#include "menus/characters/save_character_data.h"
#include "save/record_fields.h"

namespace gorvanth {
namespace {

/// A shared pack or campaign names its workshop item in a value of the store's own library, written in place.
struct WorkshopFileId {
    // A type of its own rather than a bare number, so that WireCodec can be specialised for it.
    // The records keep a plain 64-bit id, and the wrapper exists just while a value is being
    // stored or restored.
    std::uint64_t m_PublishedFileId = 0;
};

// The id goes over unchanged, so 0, which marks a pack or campaign that is not shared, is written
// as 0 too.
WorkshopFileId storeWorkshopId(const std::uint64_t& id) {
    return {.m_PublishedFileId = id};
}

// The exact reverse of storeWorkshopId. The two are passed as a pair to addAs, and a change to one
// needs the matching change to the other, or ids would not survive a save and a load.
std::uint64_t restoreWorkshopId(const WorkshopFileId& stored) {
    return stored.m_PublishedFileId;
}

}  // namespace

// Has to be declared before the addAs calls below, the first code that needs a codec for this
// type. It stands outside the unnamed namespace because a specialisation belongs to the namespace
// of its template.
template <>
struct WireCodec<WorkshopFileId> {
    // Type, member and library names describe the value in the file, so they are file format like
    // the names of the records' fields. The type name appears again in the addEnum call below; the
    // two strings have to change together.
    static WireType type() {
        return {.kind = WireType::Kind::Wide,
                .name = "Steamworks.PublishedFileId_t",
                .member = "m_PublishedFileId",
                .library = "SteamWorks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
    }
    // Both directions use the `wide` member, in keeping with Kind::Wide. An id such as
    // 5,000,000,000 does not fit into 32 bits, whose limit is 4,294,967,295.
    static WireValue get(const WorkshopFileId& value) { return {.wide = value.m_PublishedFileId}; }
    static void set(WorkshopFileId& to, const WireValue& value) { to.m_PublishedFileId = value.wide; }
};

// Fills the registry with one field list per record class. Each chain just collects names and
// member pointers until its closing enter, the one call that is given the registry, so a list
// without it would not be registered. A renamed C++ member needs a new pointer here, but its
// string must stay, since that is the name in the file.
void enterLevelContentRecords(RecordRegistry& registry) {
    // A content file gives each record all its values: a member that an older or foreign file lacks is zero, not the
    // default that the editor gives a new element (a spawner's chance of 100, its count of 1).
    // A value class of one member is accepted in a stream like an enumeration.
    registry.addEnum(typeid(WorkshopFileId), "Steamworks.PublishedFileId_t");
    // emptyIsNull belongs to the member added just before it, so the two lines have to move
    // together. It marks six strings: the four extraVarString fields, direction and defaultGoal;
    // spawnerName and spawnerType are not among them. The order is that of the file and not by
    // topic: pointNum comes last, well apart from patrolNum. Sorting the list would change the
    // format.
    RecordFields<SpawnerBasic>("SpawnerBasic")
        .absentMembersZero()
        .add("spawnerName", &SpawnerBasic::spawnerName)
        .add("spawnerType", &SpawnerBasic::spawnerType)
        .add("spawnerID", &SpawnerBasic::spawnerID)
        .add("type", &SpawnerBasic::type)
        .add("levelEditorSpawner", &SpawnerBasic::levelEditorSpawner)
        .add("startingChunk", &SpawnerBasic::startingChunk)
        .add("oneOfEachChunk", &SpawnerBasic::oneOfEachChunk)
        .add("oneOfEachScene", &SpawnerBasic::oneOfEachScene)
        .add("allOrNothingChunk", &SpawnerBasic::allOrNothingChunk)
        .add("allOrNothingScene", &SpawnerBasic::allOrNothingScene)
        .add("multipleInChunk", &SpawnerBasic::multipleInChunk)
        .add("multipleInScene", &SpawnerBasic::multipleInScene)
        .add("scenarioChunk", &SpawnerBasic::scenarioChunk)
        .add("scenarioChoice", &SpawnerBasic::scenarioChoice)
        .add("scenarioScene", &SpawnerBasic::scenarioScene)
        .add("scenarioYes", &SpawnerBasic::scenarioYes)
        .add("scenarioYes2", &SpawnerBasic::scenarioYes2)
        .add("allOrNothingYes", &SpawnerBasic::allOrNothingYes)
        .add("allOrNothingYes2", &SpawnerBasic::allOrNothingYes2)
        .add("mustSpawn", &SpawnerBasic::mustSpawn)
        .add("skipRotations", &SpawnerBasic::skipRotations)
        .add("totalNum", &SpawnerBasic::totalNum)
        .add("simplePosX", &SpawnerBasic::simplePosX)
        .add("simplePosY", &SpawnerBasic::simplePosY)
        .add("myPosX", &SpawnerBasic::myPosX)
        .add("myPosY", &SpawnerBasic::myPosY)
        .add("myScaleX", &SpawnerBasic::myScaleX)
        .add("myScaleY", &SpawnerBasic::myScaleY)
        .add("leftPos", &SpawnerBasic::leftPos)
        .add("rightPos", &SpawnerBasic::rightPos)
        .add("topPos", &SpawnerBasic::topPos)
        .add("bottomPos", &SpawnerBasic::bottomPos)
        .add("spawnChance", &SpawnerBasic::spawnChance)
        .add("spawnChance2", &SpawnerBasic::spawnChance2)
        .add("spawnChance3", &SpawnerBasic::spawnChance3)
        .add("important", &SpawnerBasic::important)
        .add("ownerID", &SpawnerBasic::ownerID)
        .add("ownedByID", &SpawnerBasic::ownedByID)
        .add("extraVar", &SpawnerBasic::extraVar)
        .add("extraVarString", &SpawnerBasic::extraVarString)
        .emptyIsNull()
        .add("extraVarString2", &SpawnerBasic::extraVarString2)
        .emptyIsNull()
        .add("extraVarString3", &SpawnerBasic::extraVarString3)
        .emptyIsNull()
        .add("extraVarString4", &SpawnerBasic::extraVarString4)
        .emptyIsNull()
        .add("spawned", &SpawnerBasic::spawned)
        .add("chunkN", &SpawnerBasic::chunkN)
        .add("chunkS", &SpawnerBasic::chunkS)
        .add("chunkE", &SpawnerBasic::chunkE)
        .add("chunkW", &SpawnerBasic::chunkW)
        .add("chunkNE", &SpawnerBasic::chunkNE)
        .add("chunkNW", &SpawnerBasic::chunkNW)
        .add("chunkSE", &SpawnerBasic::chunkSE)
        .add("chunkSW", &SpawnerBasic::chunkSW)
        .add("prison", &SpawnerBasic::prison)
        .add("floorLayer", &SpawnerBasic::floorLayer)
        .add("direction", &SpawnerBasic::direction)
        .emptyIsNull()
        .add("defaultGoal", &SpawnerBasic::defaultGoal)
        .emptyIsNull()
        .add("protectsProperty", &SpawnerBasic::protectsProperty)
        .add("patrolNum", &SpawnerBasic::patrolNum)
        .add("itemCount", &SpawnerBasic::itemCount)
        .add("lightSize", &SpawnerBasic::lightSize)
        .add("lightSizeMedX", &SpawnerBasic::lightSizeMedX)
        .add("lightSizeMedY", &SpawnerBasic::lightSizeMedY)
        .add("onlyFull", &SpawnerBasic::onlyFull)
        .add("onlyMed", &SpawnerBasic::onlyMed)
        .add("pointNum", &SpawnerBasic::pointNum)
        .enter(registry);
    // The two lists hold whole records. The elements are SpawnerBasic records as listed above; the
    // custom characters are SaveCharacterData, which this function does not enter. Either list may
    // come out of a stream with empty entries, which readContentRecord removes before a caller
    // sees the chunk.
    RecordFields<ChunkData>("ChunkData")
        .absentMembersZero()
        .add("chunkName", &ChunkData::chunkName)
        .add("shape", &ChunkData::shape)
        .add("description", &ChunkData::description)
        .add("functionType", &ChunkData::functionType)
        .add("spawnerList", &ChunkData::spawnerList)
        .add("customCharacterList", &ChunkData::customCharacterList)
        .add("userCreated", &ChunkData::userCreated)
        .enter(registry);
    // addAs takes the storing function first and the restoring one second: the file gets a
    // WorkshopFileId, the record a bare number. A plain add would write the number without its
    // wrapper, which is another layout. In a file that lacks the member the id reads as 0, the
    // same as for a pack that was not shared.
    RecordFields<ChunkPackData>("ChunkPackData")
        .absentMembersZero()
        .add("chunkPackName", &ChunkPackData::chunkPackName)
        .add("chunkPackDescription", &ChunkPackData::chunkPackDescription)
        .add("chunkList", &ChunkPackData::chunkList)
        .addAs("publishedFileID", &ChunkPackData::publishedFileID, storeWorkshopId, restoreWorkshopId)
        .add("publishedFileName", &ChunkPackData::publishedFileName)
        .add("versionNum", &ChunkPackData::versionNum)
        .enter(registry);
    // These records are the entries of a level's chunkTiles. None of the members is marked
    // emptyIsNull, unlike the optional strings of a spawner.
    RecordFields<LevelEditorTileChunk>("LevelEditorTileChunk")
        .absentMembersZero()
        .add("tileFilled", &LevelEditorTileChunk::tileFilled)
        .add("posX", &LevelEditorTileChunk::posX)
        .add("posY", &LevelEditorTileChunk::posY)
        .add("tileName", &LevelEditorTileChunk::tileName)
        .add("rotation", &LevelEditorTileChunk::rotation)
        .add("directionX", &LevelEditorTileChunk::directionX)
        .add("directionY", &LevelEditorTileChunk::directionY)
        .add("chunkID", &LevelEditorTileChunk::chunkID)
        .add("chunkShape", &LevelEditorTileChunk::chunkShape)
        .add("chunkMainTile", &LevelEditorTileChunk::chunkMainTile)
        .add("description", &LevelEditorTileChunk::description)
        .add("specificQuest", &LevelEditorTileChunk::specificQuest)
        .enter(registry);
    // A level file carries its chunks as full records in chunkList, next to the tiles in
    // chunkTiles. Both are cleared of empty entries by dropEmptyEntries in content_files.cpp. A
    // further list of shared records added here needs a line there as well, or an empty entry in
    // it would reach code that dereferences without a test.
    RecordFields<LevelData>("LevelData")
        .absentMembersZero()
        .add("levelName", &LevelData::levelName)
        .add("levelTitle", &LevelData::levelTitle)
        .add("chunkList", &LevelData::chunkList)
        .add("chunkTiles", &LevelData::chunkTiles)
        .add("levelFeatures", &LevelData::levelFeatures)
        .add("levelMutators", &LevelData::levelMutators)
        .add("levelDisaster", &LevelData::levelDisaster)
        .add("levelMusic", &LevelData::levelMusic)
        .add("levelDifficulty", &LevelData::levelDifficulty)
        .add("randomizeLevelContent", &LevelData::randomizeLevelContent)
        .add("randomizeQuests", &LevelData::randomizeQuests)
        .add("allowTeleport", &LevelData::allowTeleport)
        .add("levelTheme", &LevelData::levelTheme)
        .enter(registry);
    // The deepest of the records: a campaign holds levels and chunk packs, those hold chunks, and
    // the chunks hold their elements, all in one file. The four customCharacterData members are
    // single pointers and not list entries, so dropEmptyEntries leaves them alone; each may be
    // empty after loading and has to be tested before use. publishedFileID is wrapped in the same
    // way as that of a chunk pack.
    RecordFields<CampaignData>("CampaignData")
        .absentMembersZero()
        .add("campaignName", &CampaignData::campaignName)
        .add("campaignDescription", &CampaignData::campaignDescription)
        .add("numLevels", &CampaignData::numLevels)
        .add("levelNameList", &CampaignData::levelNameList)
        .add("levelThemeList", &CampaignData::levelThemeList)
        .add("levelList", &CampaignData::levelList)
        .add("chunkPackToCampaignList", &CampaignData::chunkPackToCampaignList)
        .add("mutatorList", &CampaignData::mutatorList)
        .add("useOnlyChunkPacks", &CampaignData::useOnlyChunkPacks)
        .add("character", &CampaignData::character)
        .add("character2", &CampaignData::character2)
        .add("character3", &CampaignData::character3)
        .add("character4", &CampaignData::character4)
        .add("customCharacterData", &CampaignData::customCharacterData)
        .add("customCharacterData2", &CampaignData::customCharacterData2)
        .add("customCharacterData3", &CampaignData::customCharacterData3)
        .add("customCharacterData4", &CampaignData::customCharacterData4)
        .addAs("publishedFileID", &CampaignData::publishedFileID, storeWorkshopId, restoreWorkshopId)
        .add("publishedFileName", &CampaignData::publishedFileName)
        .add("versionNum", &CampaignData::versionNum)
        .enter(registry);
}

}  // namespace gorvanth
