/*
 * The printing doubles write one JSON object per line to the shared stream. The Simulator wires
 * them into the game assembly, and Run checks the script's first line to choose limits before
 * running it.
 */
#include "simulator.h"

#include "play/recording/json_text.h"
#include "play/envelope.h"

namespace tl::sim {

void PrintingSound::Print(const char* op, int item, const char* value) {
  out_ << "{\"event\":\"sound\",\"op\":\"" << op << "\",\"item\":" << item;
  if (value) out_ << ",\"value\":" << value;
  out_ << "}\n";
}

void PrintingSession::SendToOthers(const std::uint8_t* data, std::size_t size) {
  const auto envelope = ReadEnvelope(data, size);
  // A message that ReadEnvelope cannot parse prints nothing.
  if (!envelope) return;
  out_ << "{\"event\":\"send\",\"type\":" << envelope->Type << ",\"text\":" << JsonString(std::string(envelope->Text))
       << "}\n";
}

void PrintingBoxes::ShowMessage(const std::string& text) {
  out_ << "{\"event\":\"messagebox\",\"text\":" << JsonString(text) << "}\n";
}

void PrintingBoxes::ShowError(const std::string& text) {
  out_ << "{\"event\":\"error\",\"text\":" << JsonString(text) << "}\n";
}

void Simulator::Run(std::istream& script) {
  std::string first;
  if (!script_.ReadLine(script, first)) return;
  // A first line starting with RecordingHeader marks a recorded game, which gets
  // RecordedGameLimits in place of the constructor's limits.
  if (first.rfind(RecordingHeader, 0) == 0) script_.SetLimits(RecordedGameLimits());
  // ReadLine has already consumed this line, so it is handed to the script ahead of the rest of
  // the stream.
  script_.Feed(std::move(first));
  script_.Run(script);
}

Simulator::Simulator(std::ostream& out, const std::string& levelsDir, std::uint32_t seed, ScriptLimits limits)
    : sound_(out),
      net_(out),
      boxes_(out),
      form_({surface_, sound_, input_, net_, clock_, boxes_, &input_.Second}),
      script_(form_, input_, clock_, out, limits) {
  MakeSprites(sprites_);
  script_.OnWarning = [&out](const std::string& text) {
    out << "{\"event\":\"warning\",\"text\":" << JsonString(text) << "}\n";
  };
  form_.Create("./", seed);
  form_.S.LevelsDir = WithTrailingSeparator(levelsDir);
  form_.DXDrawInitialize();
}

}  // namespace tl::sim
