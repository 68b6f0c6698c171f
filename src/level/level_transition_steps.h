// The steps of the in-place teardown, in the order that LevelTransition::ChangeLevel runs them. Each step that
// handles one thing at a time guards each thing on its own, so that one failure leaves the rest of the pass to run.
#pragma once

namespace gorvanth::transition {

// The things on the playfield
void returnWalls();
void removeDangers();
void removeFires();
void removeAgents();
void removeObjects();
void removeItems();
void removeWreckage();
void removeFactoryItems();
void removeFloorDecals();
void removeMovingThings();
void removeObjectInfos();
void removeLights();
void returnSoundPlayers();
void removeStatusTexts();
void removeQuestMarkers();
void removeLevelNodes();
void forgetPlayfieldObjects();
void removePlayerMarkers();

// The state of the level's managers
void resetMissionsAndFeelings();
void resetLoader();
void resetTileGrid();
void resetClockAndTimer();
void resetSounds();
void stopMissionRoutines();
void resetInterface();
void endCinematicsTutorialAndEnding();
void resetSpawningAndRandomTables();
void resetCameraAndPlayers();
void resetPathGraph();
void resetControllerFlags();
void restoreCameraLayers();
void restart();

}  // namespace gorvanth::transition
