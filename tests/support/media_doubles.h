#pragma once
// Recording doubles of the media layer: what the rules paint, play and show,
// in order, and the keys and buttons a test holds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/input.h"
#include "media/message_box.h"
#include "media/sound_list.h"
#include "media/content/sprite_list.h"
#include "media/surface.h"

namespace tl::test {

struct DrawCall {
  int Item;
  std::int32_t X, Y;
  bool operator==(const DrawCall&) const = default;
};

struct TextCall {
  std::int32_t X, Y;
  std::string Text;
  CanvasFont Font;
};

// A canvas that records every text with the font in force; every character is 10 pixels wide.
class RecordingCanvas : public TextCanvas {
 public:
  std::vector<TextCall> Texts;
  std::vector<std::vector<std::int32_t>> Lines, Rectangles;
  void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override { Texts.push_back({x, y, text, Font}); }
  std::int32_t TextWidth(const std::string& text) override { return 10 * std::int32_t(text.size()); }
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Rectangles.push_back({x1, y1, x2, y2, PenWidth});
  }
  const TextCall* Find(const std::string& text) const;

 protected:
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Lines.push_back({x1, y1, x2, y2, PenWidth});
  }
};

// A surface that records what is painted, in order; item sizes are the real sprite sizes.
class RecordingSurface : public Surface {
 public:
  bool Ready = true;
  std::vector<DrawCall> Draws;
  std::vector<Colour> Fills;
  std::vector<std::vector<std::int32_t>> Waves;
  int Flips = 0;
  int TextHolds = 0;
  RecordingCanvas Canvas;
  // Names the order of sprites and texts: "D<item>" or "T<text>".
  std::vector<std::string> Order;

  void Clear();
  bool CanDraw() override { return Ready; }
  std::int32_t Width() const override { return 640; }
  std::int32_t Height() const override { return 480; }
  std::int32_t ItemWidth(int item) const override { return SpriteSpecs[std::size_t(item)].Width; }
  std::int32_t ItemHeight(int item) const override { return SpriteSpecs[std::size_t(item)].Height; }
  void Fill(Colour c) override { Fills.push_back(c); }
  void Draw(int item, std::int32_t x, std::int32_t y) override;
  void DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t amp,
                 std::int32_t len, std::int32_t phase) override {
    Waves.push_back({item, x, y, w, h, amp, len, phase});
  }
  TextCanvas& BeginText() override {
    ++TextHolds;
    held_ = true;
    return Canvas;
  }
  void EndText() override { held_ = false; }
  void Flip() override { ++Flips; }
  bool Held() const { return held_; }
  // Sprites painted while the canvas was held (a layering fault).
  int DrawsWhileHeld = 0;

 private:
  bool held_ = false;
};

struct SoundCall {
  std::string Op;  // play, stop, frequency, pan, volume, looped
  int Item;
  std::int32_t Value;
  bool operator==(const SoundCall&) const = default;
};

class RecordingSound : public SoundList {
 public:
  std::vector<SoundCall> Calls;
  void Play(int item) override { Calls.push_back({"play", item, 0}); }
  void Stop(int item) override { Calls.push_back({"stop", item, 0}); }
  void SetFrequency(int item, std::int32_t v) override { Calls.push_back({"frequency", item, v}); }
  void SetPan(int item, std::int32_t v) override { Calls.push_back({"pan", item, v}); }
  void SetVolume(int item, std::int32_t v) override { Calls.push_back({"volume", item, v}); }
  void SetLooped(int item, bool v) override { Calls.push_back({"looped", item, v ? 1 : 0}); }
};

class RecordingBoxes : public MessageBoxes {
 public:
  std::vector<std::string> Messages, Errors;
  // What goes on elsewhere while a box is up and this side's loop waits.
  std::function<void()> WhileUp;
  void ShowMessage(const std::string& t) override {
    Messages.push_back(t);
    if (WhileUp) WhileUp();
  }
  void ShowError(const std::string& t) override {
    Errors.push_back(t);
    if (WhileUp) WhileUp();
  }
};

// Keys and buttons held, as the input component will read them.
class HeldInput : public InputSource {
 public:
  InputBits Held;
  InputBits Poll() override { return Held; }
};

}  // namespace tl::test
