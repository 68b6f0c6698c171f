/*
 * Defines the accessors of the text, the count and the full flag through NOT_BUILT; the getters
 * hand it {}, 0 and false, the setters nothing.
 */
#include "menus/widgets/increasing_text_pro.h"

namespace gorvanth {

std::string IncreasingTextPro::text() const NOT_BUILT({})

    void IncreasingTextPro::setText(std::string text) NOT_BUILT()

        int IncreasingTextPro::DisplayCount() const NOT_BUILT(0)

            void IncreasingTextPro::setDisplayCount(int count) NOT_BUILT()

                bool IncreasingTextPro::DisplayFully() const NOT_BUILT(false)

                    void IncreasingTextPro::setDisplayFully(bool fully) NOT_BUILT()

}  // namespace gorvanth
