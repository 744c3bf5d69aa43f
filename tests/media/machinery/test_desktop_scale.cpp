// The dialogs' scale from what the desktop states, and windows that still fit.
#include <gtest/gtest.h>

#include "media/machinery/desktop_scale.h"

namespace tl {
namespace {

TEST(DesktopScale, TheDesktopsOwnWordComesFirstThenTheScreensHeight) {
  const std::string xft192 = "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n";
  struct Case {
    std::optional<std::string> gdk, resources;
    std::int32_t lines;
    float scale;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, 1080, 1},
      {std::nullopt, std::nullopt, 1440, 1},
      {std::nullopt, std::nullopt, 2000, 2},  // from 2000 lines up, twice the size
      {std::nullopt, std::nullopt, 2160, 2},
      {std::nullopt, xft192, 1080, 2},
      {std::nullopt, "Xft.dpi: 96\n", 2160, 1},  // the desktop says so, whatever the screen
      {std::nullopt, "Xft.dpi:\t120", 1080, 1.25f},
      {std::nullopt, "Xft.dpi:\t144\n", 1080, 1.5f},
      {std::nullopt, "Xft.dpi:\t100\n", 1080, 1},      // quarter steps
      {std::nullopt, "Xft.dpi:\t72\n", 1080, 1},       // never smaller than the dialogs' own size
      {std::nullopt, "Xft.dpi:\t9600\n", 1080, 4},     // nor larger than four times
      {std::nullopt, "Xft.dpi:\tlarge\n", 2160, 2},    // no number: as if nothing were said
      {std::nullopt, "Xft.dpi:\t-96\n", 1080, 1},
      {std::nullopt, "Xft.dpi:\t96\nXft.dpi:\t192\n", 1080, 2},  // the last one counts
      {std::nullopt, "Xft.dpix:\t192\n*dpi: 192\n", 1080, 1},
      {"2", std::nullopt, 1080, 2},
      {"2", "Xft.dpi:\t96\n", 1080, 2},  // GDK_SCALE first
      {"3", std::nullopt, 1080, 3},
      {"1.5", xft192, 1080, 2},          // GTK takes whole numbers only
      {"", std::nullopt, 2160, 2},
      {"x", std::nullopt, 1080, 1},
      {"100", std::nullopt, 1080, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleFromDesktop({c.gdk, c.resources, c.lines}), c.scale)
        << (c.gdk ? *c.gdk : "-") << " | " << (c.resources ? *c.resources : "-") << " | " << c.lines;
  }
}

TEST(DesktopScale, AWindowThatWouldNotFitComesDownToWhatFits) {
  // The settings dialog, 213 x 427, with room for the window's frame.
  const PixelSize dialog{213, 427};
  EXPECT_EQ(ScaleToFit(2, dialog, {3840, 2160}), 2);
  EXPECT_EQ(ScaleToFit(4, dialog, {3840, 2160}), 4);
  EXPECT_EQ(ScaleToFit(4, dialog, {1920, 1080}), 2.25f);
  EXPECT_EQ(ScaleToFit(2, dialog, {1366, 768}), 1.5f);
  EXPECT_EQ(ScaleToFit(2, dialog, {640, 400}), 1) << "never below the dialog's own size";
  EXPECT_EQ(ScaleToFit(2, dialog, {0, 0}), 2) << "an unknown desktop takes any";
  EXPECT_EQ(ScaleToFit(1.25f, {500, 282}, {1920, 1080}), 1.25f);
}

}  // namespace
}  // namespace tl
