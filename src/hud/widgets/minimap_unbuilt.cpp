#include "hud/widgets/minimap.h"

namespace gorvanth {

void Minimap::SetMinimapPosition() NOT_BUILT()

    void Minimap::UpdateMiniMapStreaming() NOT_BUILT()

        void Minimap::PlaceChunkMarkers() NOT_BUILT()

            void Minimap::SetupPlayerMarkers() NOT_BUILT()

                void Minimap::SetPlayerMarkerActive(Ref<Agent> myAgent, int playerMarkerNum) NOT_BUILT()

                    void Minimap::SetPlayerMarkerInactive(int playerMarkerNum) NOT_BUILT()

                        void Minimap::SetPlayerMarkerInactiveLocal(int playerMarkerNum) NOT_BUILT()

                            void Minimap::CloseAllMarkersExceptFirst() NOT_BUILT()

                                void Minimap::OpenFirstMark() NOT_BUILT()

                                    Ref<Agent> Minimap::GetMarkAgent(int index) const NOT_BUILT({})

}  // namespace gorvanth
