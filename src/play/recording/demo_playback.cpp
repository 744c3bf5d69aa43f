#include "play/recording/demo_playback.h"

namespace tl {

ScriptLimits RecordedGameLimits() {
  ScriptLimits limits;
  limits.RecordedGame = true;
  // A message is at most 64 KiB, 128 KiB as hexadecimal.
  limits.LineBytes = 1 << 20;
  limits.QueuedDraws = 1 << 16;
  return limits;
}

namespace {
std::unique_ptr<GameAssembly> Make(const AssemblyMaker& make, const Platform& platform) {
  return make ? make(platform) : std::make_unique<GameAssembly>(platform);
}
}  // namespace

DemoPlayback::DemoPlayback(Surface& display, SoundList& sound, MessageBoxes& boxes, const std::string& programDir,
                           const std::string& levelsDir, const AssemblyMaker& make)
    : form_(Make(make, {display, sound, input_, net_, clock_, boxes, &input_.Second})),
      script_(*form_, input_, clock_, dumps_, RecordedGameLimits()) {
  script_.SetPace(this);
  // As the simulator starts: the window shown, the frame timer ticking from 0.
  form_->Create(programDir, 1);
  form_->S.LevelsDir = WithTrailingSeparator(levelsDir);
  form_->DXDrawInitialize();
}

void DemoPlayback::AfterTick(bool ticked) {
  if (ticked) ++frames_;
  if (outer_) outer_->AfterTick(ticked);
}

DemoResult DemoPlayback::Play(std::istream& recording, ScriptPace* pace) {
  outer_ = pace;
  DemoResult result;
  std::string end, lastDump;
  try {
    std::string line;
    while (!script_.Stopped() && script_.ReadLine(recording, line)) {
      if (line.rfind("# end ", 0) == 0) {
        end = line.substr(6);
        if (!end.empty() && end.back() == '\r') end.pop_back();
      }
      script_.Feed(std::move(line));
      if (!dumps_.str().empty()) {
        lastDump = dumps_.str();
        lastDump.pop_back();  // the line end
        dumps_.str({});
      }
    }
  } catch (const ScriptError& e) {
    result.ErrorLine = script_.Line();
    result.Error = e.what();
  }
  result.Frames = frames_;
  result.Stopped = script_.Stopped();
  if (!end.empty() && result.Error.empty() && !result.Stopped)
    result.FinalState = end == lastDump ? DemoResult::End::Same : DemoResult::End::Different;
  return result;
}

}  // namespace tl
