#pragma once
// The real game, run from a script with the media replaced by doubles that
// print what the game does as JSON lines.
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "play/recording/game_script.h"
#include "play/assembly/game_assembly.h"
#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"

namespace tl::sim {

// Sounds, messages and boxes, each printed as it happens.
class PrintingSound : public SoundList {
 public:
  explicit PrintingSound(std::ostream& out) : out_(out) {}
  void Play(int item) override { Print("play", item, nullptr); }
  void Stop(int item) override { Print("stop", item, nullptr); }
  void SetFrequency(int item, std::int32_t v) override { Print("frequency", item, std::to_string(v).c_str()); }
  void SetPan(int item, std::int32_t v) override { Print("pan", item, std::to_string(v).c_str()); }
  void SetVolume(int item, std::int32_t v) override { Print("volume", item, std::to_string(v).c_str()); }
  void SetLooped(int item, bool v) override { Print("looped", item, v ? "true" : "false"); }

 private:
  void Print(const char* op, int item, const char* value);
  std::ostream& out_;
};

class PrintingSession : public Session {
 public:
  explicit PrintingSession(std::ostream& out) : out_(out) {}
  void SendToOthers(const std::uint8_t* data, std::size_t size) override;

 private:
  std::ostream& out_;
};

class PrintingBoxes : public MessageBoxes {
 public:
  explicit PrintingBoxes(std::ostream& out) : out_(out) {}
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  std::ostream& out_;
};

class Simulator {
 public:
  Simulator(std::ostream& out, const std::string& levelsDir, std::uint32_t seed, ScriptLimits limits = {});

  // Runs a whole script; throws ScriptError with the line number set. A
  // recorded game (its first line tells) is held to the program's limits.
  void Run(std::istream& script);
  // One line of a script.
  void Execute(const std::string& line) { script_.Execute(line); }
  int Line() const { return script_.Line(); }
  GameAssembly& Form() { return form_; }
  GameScript& Script() { return script_; }

 private:
  SpriteList sprites_;
  NoFontCanvas canvas_;
  SpriteSurface surface_{sprites_, canvas_};
  PrintingSound sound_;
  ScriptInput input_;
  PrintingSession net_;
  ManualClock clock_;
  PrintingBoxes boxes_;
  GameAssembly form_;
  GameScript script_;
};

}  // namespace tl::sim
