#pragma once
// The places the drawing tools cover, on the grid of the block kind they
// draw (40 pixels, or 20 for bricks and the eraser): a line and a rectangle
// between the places under two points, the places a flood fill reaches, and
// the place a left-right mirror puts opposite. Only places on the field count.
#include <cstdint>
#include <vector>

#include "levels/fixed_places.h"
#include "levels/level_data.h"

namespace tl {

// The places of a line from the place under (x0, y0) to the one under
// (x1, y1): one place a step along the longer side, none skipped.
std::vector<PlaceBox> LinePlaces(std::int32_t grid, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                 std::int32_t y1);

// The places of the rectangle with the two places at opposite corners: its
// border, or all of it when filled. Rows from the top, left to right.
std::vector<PlaceBox> RectanglePlaces(std::int32_t grid, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                      std::int32_t y1, bool filled);

// The places that hold what the place under (x, y) holds and are joined to it
// side by side through such places. What a place holds is, for each brick's
// place in it, the kind of the last block of the list that covers it (or
// nothing). In the order the fill reaches them.
std::vector<PlaceBox> FillPlaces(const LevelData& level, std::int32_t grid, std::int32_t x, std::int32_t y);

// The place opposite across the field's middle, left to right.
PlaceBox MirroredPlace(const PlaceBox& place);

// The places followed by their mirror images, each place once.
std::vector<PlaceBox> WithMirror(const std::vector<PlaceBox>& places);

}  // namespace tl
