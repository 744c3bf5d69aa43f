// The program's icon: every size it is installed at, and its PNG with the
// see-through corners a desktop shows its background through.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "media/sdl/png_writer.h"
#include "media/content/sprite_art.h"

namespace tl {
namespace {

TEST(ProgramIcon, EverySizeIsSquareCrispAndRoundedOff) {
  for (const int size : art::IconSizes) {
    const Picture icon = art::ProgramIcon(size);
    ASSERT_EQ(icon.Width, size);
    ASSERT_EQ(icon.Height, size);
    EXPECT_EQ(icon.At(0, 0), art::IconKey) << size << ": the corners are see-through";
    EXPECT_EQ(icon.At(size - 1, size - 1), art::IconKey) << size;
    EXPECT_NE(icon.At(size / 2, size / 2), art::IconKey) << size;
    // Each drawn pixel is enlarged whole: no smoothing blurs the pixel art.
    const int factor = size <= 48 ? size / 16 : size / 64;
    int stray = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) stray += icon.At(x, y) != icon.At(x - x % factor, y - y % factor);
    EXPECT_EQ(stray, 0) << size;
  }
  EXPECT_TRUE(art::ProgramIcon(24).Empty()) << "only the usual sizes are drawn";
}

TEST(Png, SeeThroughColourIsWrittenTransparent) {
  Picture p(3, 1, art::IconKey);
  p.Set(1, 0, Rgb(10, 20, 30));
  p.Set(2, 0, Rgb(200, 100, 50));
  const std::string path = (std::filesystem::temp_directory_path() / "tamberlock-alpha-test.png").string();
  ASSERT_TRUE(WritePng(p, path, art::IconKey));
  int w = 0, h = 0, channels = 0;
  unsigned char* rgba = stbi_load(path.c_str(), &w, &h, &channels, 4);
  std::filesystem::remove(path);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(channels, 4);
  const std::vector<int> pixels(rgba, rgba + 12);
  stbi_image_free(rgba);
  EXPECT_EQ(pixels, (std::vector<int>{0, 0, 0, 0, 10, 20, 30, 255, 200, 100, 50, 255}));
}

}  // namespace
}  // namespace tl
