/*
 * Defines members of TileInfo for terrain close to a point, choosing places to walk, search or
 * flee to, lakes, bushes and spilled liquids, mine cart tracks, lockdown walls and wanderers'
 * paths, with NOT_BUILT standing where each function body would be. The definitions are
 * independent: none names another, shares state or sets an order of calls. Their signatures must
 * agree with the class declaration in tile_info.h, so a changed parameter has to be changed in
 * both places.
 */
#include "world/tiles/tile_info.h"

namespace gorvanth {

// The argument of NOT_BUILT is spelled to fit the return type: false for bool, {} for Vec2 and
// Routine, and nothing for void, which has no value to give. Keep to that when a return type
// changes. No semicolon follows, because the macro has to supply the body itself. The deepening
// indentation below carries no meaning; the definitions are not nested, and each stands on its own
// at namespace scope. To give one a real body, replace its NOT_BUILT(...) with braces and leave
// its neighbours as they are.
bool TileInfo::WaterNearby(Vec2 pos) NOT_BUILT(false)

    bool TileInfo::WaterNearby2(Vec2 pos) NOT_BUILT(false)

        bool TileInfo::IceNearby(Vec2 pos) NOT_BUILT(false)

            bool TileInfo::BridgeNearby(Vec2 pos) NOT_BUILT(false)

                bool TileInfo::DestroyIfBetweenWalls(Vec2 pos) NOT_BUILT(false)

                    Vec2 TileInfo::GetFleeLocation(Ref<Agent> fleeingAgent, Vec2 dangerPosition,
                                                   bool fleeAnywhere) NOT_BUILT({})

                        Vec2 TileInfo::FindRandLocation(Ref<Agent> searcher, bool includeOwned,
                                                        bool canDoDifferentLockdownZones) NOT_BUILT({})

                            Vec2 TileInfo::FindRandLocationGeneral(float awayFromObjectsRadius) NOT_BUILT({})

                                Vec2 TileInfo::FindRandLocationWithinChunk(Vec2 chunkPos, int chunkShape,
                                                                           int chunkRotate, float awayFromObjectsRadius)
                                    NOT_BUILT({})

                                        Vec2
    TileInfo::FindRandLocationNearWall(float awayFromObjectsRadius) NOT_BUILT({})

        Vec2 TileInfo::FindRandLocationNearWallWithinChunk(Vec2 chunkPos, int chunkShape, int chunkRotate,
                                                           float awayFromObjectsRadius) NOT_BUILT({})

            Vec2 TileInfo::FindLocationNearLocation(Vec2 pos, Ref<Agent> myAgent, float rangeNear, float rangeFar,
                                                    NearLocationOptions options) NOT_BUILT({})

                Vec2 TileInfo::FindCuriousObjectLocation(Ref<PlayfieldObject> myObject) NOT_BUILT({})

                    Vec2 TileInfo::FindSearchLocation(Ref<Agent> searcher, Ref<Agent> fugitive) NOT_BUILT({})

                        Vec2 TileInfo::FindWanderLocation(Ref<Agent> searcher, WanderOptions options) NOT_BUILT({})

                            Vec2 TileInfo::FindWanderLocationCop(Ref<Agent> searcher, bool canBeInView) NOT_BUILT({})

                                Vec2 TileInfo::FindFleeDangerLocation(Ref<Agent> searcher,
                                                                      Ref<PlayfieldObject> dangerSource, bool runFar)
                                    NOT_BUILT({})

                                        Vec2 TileInfo::FindFleeAgentLocation(Ref<Agent> searcher, Ref<Agent> pursuer)
                                            NOT_BUILT({})

                                                Vec2
    TileInfo::FindSafeIndoorChunk(Ref<Agent> searcher, int thisTry) NOT_BUILT({})

        void TileInfo::DetermineSwimInfo() NOT_BUILT()

            void TileInfo::CreateLake(Vec2 pos, int expandLevel, int expandLimit, std::string lakeType) NOT_BUILT()

                bool TileInfo::CreateLakeTile(Vec2 pos, std::string lakeType) NOT_BUILT(false)

                    void TileInfo::CreateBushCluster(Vec2 pos, int expandLevel) NOT_BUILT()

                        bool TileInfo::CreateBush(Vec2 pos) NOT_BUILT(false)

                            void TileInfo::ExpandLiquid(Vec2 pos, std::string liquidType, int expandLevel) NOT_BUILT()

                                void TileInfo::SpillLiquidLarge(Vec2 pos, std::string liquidType, bool sendToClients,
                                                                int expandLevel, bool canSpillIndoors) NOT_BUILT()

                                    bool TileInfo::SpillLiquid(Vec2 pos, std::string liquidType, bool sendToClients)
                                        NOT_BUILT(false)

                                            void TileInfo::UpdateLiquid(Vec2 pos, std::string liquidType) NOT_BUILT()

                                                void TileInfo::CleanUpLiquid(Vec2 pos, std::string liquidType)
                                                    NOT_BUILT()

                                                        bool TileInfo::FireSpreadOil(Shared<TileData> myTileData,
                                                                                     Ref<PlayfieldObject> source)
                                                            NOT_BUILT(false)

                                                                void TileInfo::ExpandOoze() NOT_BUILT()

                                                                    bool TileInfo::SpillOoze(Vec2 pos) NOT_BUILT(false)

                                                                        void TileInfo::PlaceTracks() NOT_BUILT()

                                                                            Routine
    TileInfo::SpawnMineCart(int verticalNum) NOT_BUILT({})

        Routine TileInfo::SetTracksLate(int verticalNum) NOT_BUILT({})

            void TileInfo::PlaceLockdownWalls() NOT_BUILT()

                void TileInfo::DoWandererRepath() NOT_BUILT()

                    void TileInfo::DoWandererRepathSpecific(Ref<Agent> myAgent) NOT_BUILT()

                        Routine TileInfo::DoWandererRepathSpecific2(Ref<Agent> myAgent) NOT_BUILT({})

}  // namespace gorvanth
