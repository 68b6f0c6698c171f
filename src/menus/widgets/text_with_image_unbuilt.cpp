/*
 * Bodies for the typing label's accessors, each given through NOT_BUILT; those that return a value
 * pass the macro an empty, zero or false one.
 */
#include "menus/widgets/text_with_image.h"

namespace gorvanth {

std::string TextWithImage::text() const NOT_BUILT({})

void TextWithImage::setText(std::string text) NOT_BUILT()

int TextWithImage::DisplayCount() const NOT_BUILT(0)

void TextWithImage::setDisplayCount(int count) NOT_BUILT()

bool TextWithImage::DisplayFully() const NOT_BUILT(false)

void TextWithImage::setDisplayFully(bool fully) NOT_BUILT()

}  // namespace gorvanth
