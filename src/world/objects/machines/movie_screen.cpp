#include "world/objects/machines/movie_screen.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<MovieScreen> kMovieScreen("MovieScreen", {.shape = kWideShape});

}  // namespace
}  // namespace gorvanth
