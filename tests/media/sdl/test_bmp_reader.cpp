// The background picture file: BMP files in, pictures out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "media/sdl/bmp_reader.h"

namespace tl {
namespace {

// Puts the process id in the name so that concurrent test runs do not share files.
std::string TempFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("tamberlock-bmp-" + std::to_string(::getpid()) + "-" + name)).string();
}

// Writes a 3×2 picture with SDL at 8 bits with a palette and at 24 bits, reads each back with
// ReadBmp, and compares every pixel.
TEST(ReadBmp, GivesThePixelsOfTheFile) {
  // An 8-bit picture with a palette, like the ones paint programs write, and a 24-bit one.
  for (const int depth : {8, 24}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, depth, depth == 8 ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_BGR24);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    const SDL_Color colours[] = {{10, 20, 30, 255}, {200, 100, 50, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}};
    if (depth == 8) SDL_SetPaletteColors(s->format->palette, colours, 0, 4);
    const Colour expected[2][3] = {{Rgb(10, 20, 30), Rgb(200, 100, 50), Black}, {White, Rgb(10, 20, 30), White}};
    // Palette index of each pixel; expected holds the same colours in the same positions.
    const int index[2][3] = {{0, 1, 2}, {3, 0, 3}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        SDL_Rect at{x, y, 1, 1};
        const SDL_Color& c = colours[index[y][x]];
        // SDL_MapRGB gives the palette index at 8 bits and the packed colour at 24 bits, so one
        // fill loop serves both depths.
        SDL_FillRect(s, &at, SDL_MapRGB(s->format, c.r, c.g, c.b));
      }
    const std::string path = TempFile(std::to_string(depth) + ".bmp");
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    Picture p;
    ASSERT_TRUE(ReadBmp(path, p)) << depth;
    ASSERT_EQ(p.Width, 3);
    ASSERT_EQ(p.Height, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(p.At(x, y), expected[y][x]) << depth << " bits at " << x << "," << y;
    std::filesystem::remove(path);
  }
}

// Three bad contents are tried in turn: a bare "BM", unrelated text, and 54 bytes of 'B'. Each
// must fail and leave the picture untouched. After the file is removed, a missing path must fail
// too.
TEST(ReadBmp, RefusesMissingAndBrokenFiles) {
  const std::string path = TempFile("broken.bmp");
  for (const std::string& bytes : {std::string("BM"), std::string("not a picture at all"), std::string(54, 'B')}) {
    std::ofstream(path, std::ios::binary) << bytes;
    Picture p(1, 1, White);
    EXPECT_FALSE(ReadBmp(path, p));
    EXPECT_EQ(p.Width, 1) << "the picture is left as it was";
  }
  std::filesystem::remove(path);
  Picture p;
  EXPECT_FALSE(ReadBmp(path, p));
}

}  // namespace
}  // namespace tl
