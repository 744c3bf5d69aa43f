/*
 * Replays a recorded script on a game assembly built from scripted input, a manual clock, no
 * network session and boxes that keep the first unwatched error. The script paces itself through
 * this object, which counts painted frames and halts on an error box before asking the caller's
 * pace. Play feeds the recording line by line, keeps the latest dump and compares it with the
 * recording's "# end" state.
 */
#include "play/recording/demo_playback.h"

namespace tl {

void ReplayBoxes::ShowMessage(const std::string& text) {
  if (watched_) watched_->ShowMessage(text);
}

void ReplayBoxes::ShowError(const std::string& text) {
  // Unwatched, only the first error is kept; an empty text gets a placeholder so Error() still
  // reports one.
  if (watched_) watched_->ShowError(text);
  else if (error_.empty()) error_ = text.empty() ? "an empty error box" : text;
}

namespace {
std::unique_ptr<GameAssembly> Make(const AssemblyMaker& make, const Platform& platform) {
  return make ? make(platform) : std::make_unique<GameAssembly>(platform);
}
}  // namespace

DemoPlayback::DemoPlayback(Surface& display, SoundList& sound, MessageBoxes* watched, const std::string& programDir,
                           const std::string& levelsDir, const AssemblyMaker& make, const ScriptLimits& limits)
    : boxes_(watched),
      form_(Make(make, {display, sound, input_, net_, clock_, boxes_, &input_.Second})),
      script_(*form_, input_, clock_, dumps_, limits) {
  script_.SetPace(this);
  // As the simulator starts: the window shown, the frame timer ticking from 0.
  form_->Create(programDir, 1);
  form_->S.LevelsDir = WithTrailingSeparator(levelsDir);
  form_->DXDrawInitialize();
}

// An error box nobody may answer stops the replay where it came up.
bool DemoPlayback::BeforeTick(std::uint32_t now) {
  return boxes_.Error().empty() && (!outer_ || outer_->BeforeTick(now));
}

void DemoPlayback::AfterTick(bool ticked) {
  // Only ticks that painted a frame count.
  if (ticked) ++frames_;
  if (outer_) outer_->AfterTick(ticked);
}

bool DemoPlayback::KeepGoing() { return boxes_.Error().empty() && (!outer_ || outer_->KeepGoing()); }

DemoResult DemoPlayback::Play(std::istream& recording, ScriptPace* pace,
                               const std::function<void(const std::string&)>& warn) {
  outer_ = pace;
  DemoResult result;
  // Each warning also lands in the result, so the last one is kept.
  script_.OnWarning = [&](const std::string& text) {
    result.Warning = text;
    if (warn) warn(text);
  };
  std::string end, lastDump;
  try {
    std::string line;
    while (!script_.Stopped() && script_.ReadLine(recording, line)) {
      if (line.rfind("# end ", 0) == 0) {
        // "# end " is six characters, so the rest is the recorded final state; a trailing carriage
        // return is dropped so it can equal a dump.
        end = line.substr(6);
        if (!end.empty() && end.back() == '\r') end.pop_back();
      }
      script_.Feed(std::move(line));
      // The dump stream is emptied after each line, so lastDump holds the newest dump alone.
      if (!dumps_.str().empty()) {
        lastDump = dumps_.str();
        lastDump.pop_back();  // the line end
        dumps_.str({});
      }
      if (!script_.KeepGoing()) break;
    }
  } catch (const ScriptError& e) {
    result.ErrorLine = script_.Line();
    result.Error = e.what();
    result.Differs = dynamic_cast<const ReplayDiffers*>(&e) != nullptr;
  }
  result.Checkpoints = script_.Checkpoints();
  // A script error takes precedence; an error box is reported only when the script raised none.
  if (result.Error.empty() && !boxes_.Error().empty()) {
    result.ErrorLine = script_.Line();
    result.Error = boxes_.Error();
    result.ErrorBox = true;
  }
  result.Frames = frames_;
  result.Stopped = script_.Stopped() && result.Error.empty();
  // Compared only when the recording ran to its end cleanly and held an end line.
  if (!end.empty() && result.Error.empty() && !result.Stopped)
    result.FinalState = end == lastDump ? DemoResult::End::Same : DemoResult::End::Different;
  return result;
}

}  // namespace tl
