// The window's back surface paints a frame only where it differs from the
// last: every frame must still be exactly the frame that painting it whole
// gives, on the surface and on the screen, and a still frame sends nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "game/results_screen.h"
#include "media/content/sprite_art.h"
#include "media/machinery/retained_surface.h"
#include "media/sdl/ttf_canvas.h"
#include "support/battlefield.h"
#include "support/game_rig.h"
#include "support/known_tally.h"
#include "support/repeatable_draws.h"

namespace tl {
namespace {

// The screen as the presenter was told it: only the tiles sent are copied.
struct Screen {
  Picture Shown{640, 480, Rgb(1, 2, 3)};
  int TilesSent = 0;
  void Send(const Picture& p, const TileMask& changed) {
    TilesSent = 0;
    changed.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
      TilesSent += w / TileMask::Tile;
      for (std::int32_t row = y; row < y + h; ++row)
        for (std::int32_t col = x; col < x + w; ++col) Shown.Set(col, row, p.At(col, row));
    });
  }
};

// The canvas of both surfaces at once, each told the state in force.
class BothCanvases : public TextCanvas {
 public:
  BothCanvases(TextCanvas& a, TextCanvas& b) : canvases_{&a, &b} {}
  void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override {
    for (TextCanvas* c : canvases_) Told(*c).TextOut(x, y, text);
  }
  std::int32_t TextWidth(const std::string& text) override { return Told(*canvases_[0]).TextWidth(text); }
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    for (TextCanvas* c : canvases_) Told(*c).Rectangle(x1, y1, x2, y2);
  }

 protected:
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    for (TextCanvas* c : canvases_) {
      Told(*c).MoveTo(x1, y1);
      c->LineTo(x2, y2);
    }
  }

 private:
  TextCanvas& Told(TextCanvas& c) {
    c.Font = Font;
    c.SetPen(PenColor, PenWidth);
    return c;
  }
  TextCanvas* canvases_[2];
};

// The surface under test and, beside it, a surface that paints every frame
// whole: whatever is painted goes to both.
class BothSurfaces : public Surface {
 public:
  BothSurfaces() {
    MakeSprites(Sprites);
    Canvas.SetTarget(&Retained.Back());
    WholeCanvas.SetTarget(&Whole.Back());
  }
  bool CanDraw() override { return true; }
  std::int32_t Width() const override { return 640; }
  std::int32_t Height() const override { return 480; }
  std::int32_t ItemWidth(int item) const override { return Sprites[item].Pic.Width; }
  std::int32_t ItemHeight(int item) const override { return Sprites[item].Pic.Height; }
  void Fill(Colour c) override { Retained.Fill(c), Whole.Fill(c); }
  void Draw(int item, std::int32_t x, std::int32_t y) override { Retained.Draw(item, x, y), Whole.Draw(item, x, y); }
  void DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t amplitude,
                 std::int32_t length, std::int32_t phase) override {
    Retained.DrawWaveX(item, x, y, w, h, amplitude, length, phase);
    Whole.DrawWaveX(item, x, y, w, h, amplitude, length, phase);
  }
  TextCanvas& BeginText() override { return Both; }
  void EndText() override {}
  void Flip() override {
    Retained.Flip();
    Whole.Flip();
  }
  // The frame just flipped, on the surface and on the screen, as painting it whole gives it.
  void ExpectSameFrame(const std::string& what) {
    ASSERT_EQ(Retained.Back().Pixels, Whole.Back().Pixels) << what;
    ASSERT_EQ(Sent.Shown.Pixels, Whole.Back().Pixels) << "the screen after " << what;
  }

  SpriteList Sprites;
  TtfCanvas Canvas, WholeCanvas;
  Screen Sent;
  RetainedSurface Retained{Sprites, Canvas, [this](const Picture& p, const TileMask& m) { Sent.Send(p, m); }};
  SpriteSurface Whole{Sprites, WholeCanvas};
  BothCanvases Both{Retained.BeginText(), WholeCanvas};
};

using test::Draws;


// Something a scene paints, changed now and then from frame to frame.
struct Thing {
  enum { Sprite, Wave, Text, Pen } Kind;
  std::int32_t Item, X, Y, Size, Phase;
  std::string Words;
};

Thing AnyThing(Draws& d) {
  const auto kind = static_cast<decltype(Thing::Kind)>(d.Next(4));
  return {kind, d.Next(SpriteCount), d.Next(760) - 60, d.Next(600) - 60, 8 + d.Next(24), d.Next(256),
          "Score " + std::to_string(d.Next(1000))};
}

void PaintThing(Surface& s, const Thing& t) {
  switch (t.Kind) {
    case Thing::Sprite: s.Draw(t.Item, t.X, t.Y); break;
    case Thing::Wave: s.DrawWaveX(t.Item % 2 ? SprHighscore : SprBones, t.X, t.Y, 305, 100, 4, 64, t.Phase); break;
    case Thing::Text: {
      TextCanvas& c = s.BeginText();
      c.SetSize(t.Size);
      c.SetStyle(std::uint8_t(t.Item % 16));
      c.SetColor(Rgb(255, t.Phase, 0));
      c.TextOut(t.X, t.Y, t.Words);
      s.EndText();
      break;
    }
    case Thing::Pen: {
      TextCanvas& c = s.BeginText();
      c.SetPen(Rgb(t.Phase, 255, 0), 1 + t.Size % 4);
      c.Rectangle(t.X, t.Y, t.X + 80, t.Y + 30);
      c.MoveTo(t.X, t.Y);
      c.LineTo(t.X + 50, t.Y + 70);
      s.EndText();
      break;
    }
  }
}

TEST(RetainedSurface, EveryFrameIsTheFrameThatPaintingItWholeGives) {
  BothSurfaces both;
  ASSERT_TRUE(both.Canvas.Ready());
  Draws d(2024);
  std::vector<Thing> scene;
  for (int i = 0; i < 25; ++i) scene.push_back(AnyThing(d));
  for (int frame = 0; frame < 300; ++frame) {
    // Most frames change a thing or two: one moves, waves on, or changes its
    // words; one comes, one goes; some frames are like the last.
    const int changes = d.Next(4);
    for (int c = 0; c < changes; ++c) {
      Thing& t = scene[std::size_t(d.Next(std::int32_t(scene.size())))];
      switch (d.Next(5)) {
        case 0: t.X += d.Next(9) - 4, t.Y += d.Next(9) - 4; break;
        case 1: t.Phase = (t.Phase + 4) % 256; break;
        case 2: t.Words = "Score " + std::to_string(d.Next(1000)); break;
        case 3: scene.insert(scene.begin() + d.Next(std::int32_t(scene.size())), AnyThing(d)); break;
        default: if (scene.size() > 5) scene.erase(scene.begin() + d.Next(std::int32_t(scene.size()))); break;
      }
    }
    // Now and then a frame paints over the last one without a fill first.
    const bool over = d.Next(20) == 0;
    if (!over) both.Fill(frame % 53 == 52 ? Rgb(0, 0, 90) : Black);
    for (const Thing& t : scene)
      if (!over || d.Next(8) == 0) PaintThing(both, t);
    both.Flip();
    both.ExpectSameFrame("frame " + std::to_string(frame));
  }
}

// The game's own screens, driven by their rules: the intro's lines rising,
// a battle, the tally standing still and the bones bouncing.
TEST(RetainedSurface, TheGamesScreensAreTheFramesPaintedWhole) {
  test::GameRig rig;
  BothSurfaces both;
  Game g{rig.S, both, rig.Sound, rig.DXInput, rig.Reported, rig.Rnd, rig.Time, rig.DXTimer,
         rig.Timer1, rig.Timer2, rig.Boxes, rig.Flow};
  GameState& s = rig.S;
  const auto frames = [&](const std::string& screen, int n) {
    for (int i = 0; i < n; ++i) {
      DXTimerTimer(g);
      both.ExpectSameFrame(screen + " frame " + std::to_string(i));
    }
  };
  s.LevelIntro = true;
  s.IntroY = 497;
  s.LevelName = "Stenbrottet";
  s.DifficultyText = "Hard";
  frames("intro", 40);
  s.LevelIntro = false;
  test::BuildBattlefield(s, true);
  s.Playing = true;
  frames("play", 120);
  test::KnownTally(s);
  s.ShowResults = true;
  frames("results", 3);
  EXPECT_EQ(both.Sent.TilesSent, 0) << "a tally standing still sends nothing";
  s.ShowResults = false;
  s.Playing = false;
  s.GameOver = true;
  StartBones(g);
  frames("game over", 80);
}

// The title's banner waves every frame and nothing else on it moves: only
// the banner's tiles are painted and sent.
TEST(RetainedSurface, AWavingBannerSendsItsOwnTilesAlone) {
  BothSurfaces both;
  for (std::int32_t frame = 0; frame < 4; ++frame) {
    both.Fill(Black);
    TextCanvas& c = both.BeginText();
    c.SetSize(18);
    c.TextOut(0, 0, "Press F1 or Button4 to start new game, ESC to Quit");
    c.SetPen(Rgb(0, 255, 0), 2);
    c.Rectangle(50, 80, 590, 410);
    for (int place = 1; place <= 10; ++place) c.TextOut(100, 60 + 30 * place, std::to_string(place) + "   -   ");
    both.EndText();
    both.DrawWaveX(SprHighscore, 168, 30, 305, 64, 4, 64, 4 * frame);
    both.Flip();
    both.ExpectSameFrame("title frame " + std::to_string(frame));
  }
  // x from 164 to 477 and y from 30 to 94: 20 columns of 5 rows of tiles.
  EXPECT_EQ(both.Sent.TilesSent, 20 * 5);
}

}  // namespace
}  // namespace tl
