// The store file lies in the player's home, where anything may have been
// written to it. The input is the text of a store file: what of it reads
// must encode back to the same contents, and its values then go through
// what every start does with them (the high-score table read and painted on
// the title screen, the settings dialog's stored choices, applied by its OK
// button) and through a game's end that offers a place and writes the table
// back. No value may put a setting or a dialog control out of its range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/main_form.h"
#include "frontend/storage/file_store.h"
#include "frontend/storage/high_scores.h"
#include "frontend/input_box.h"
#include "frontend/play_type.h"
#include "fuzz_game.h"

namespace {

// A store over decoded contents, as the file store would give them.
class ContentsStore : public tl::Store {
 public:
  explicit ContentsStore(tl::StoreContents& contents) : contents_(contents) {}
  std::optional<std::string> Get(const std::string& key, const std::string& name) override {
    const auto section = contents_.find(key);
    if (section == contents_.end()) return std::nullopt;
    const auto value = section->second.find(name);
    if (value == section->second.end()) return std::nullopt;
    return value->second;
  }
  bool Put(const std::string& key, const std::vector<tl::StoredValue>& values) override {
    for (const tl::StoredValue& v : values) contents_[key][v.Name] = v.Text;
    return true;
  }

 private:
  tl::StoreContents& contents_;
};

// The name box answers once, with the given text.
class OneAnswer : public tl::InputBox {
 public:
  explicit OneAnswer(std::string text) : text_(std::move(text)) {}
  Answer Ask(const std::string&, const std::string&, const std::string&, std::size_t) override {
    if (asked_) return {};
    asked_ = true;
    return {Button::Ok, text_};
  }
  void ShowError(const std::string&, const std::string&) override {}

 private:
  std::string text_;
  bool asked_ = false;
};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The raw bytes as one stored place, the way the table reads any value.
  tl::SplitEntryText(tl::ParseStoredEntry(text).Text);

  // Whatever could be read must write back whole and read the same.
  tl::DecodedStore decoded = tl::DecodeStore(text);
  tl::StoreContents& contents = decoded.Contents;
  const auto writesBackWhole = [&] {
    const tl::DecodedStore again = tl::DecodeStore(tl::EncodeStore(contents));
    return !again.Damaged && again.Contents == contents;
  };
  Check(writesBackWhole());

  ContentsStore store(contents);
  OneAnswer nameBox(text.substr(0, 300));
  tl::fuzz::FuzzGameOf<tl::MainForm> game("/nonexistent-tamberlock/levels/", tl::FrontEnd{&store, &nameBox});
  game.S.ProgramDir = "/nonexistent-tamberlock/";
  Check(game.Form.HighScores.Entries.size() == tl::HighScorePlaces);
  game.Ticks(2);  // the title screen with the table

  tl::SpriteList sprites;
  tl::DisplaySettings display;
  tl::PlayType dialog(store, {game.S, sprites, display, {}});
  Check(dialog.RadioGroup1 >= 0 && dialog.RadioGroup1 < std::int32_t(tl::PlayType::PlayModes.size()));
  Check(dialog.RadioGroup2 >= 0 && dialog.RadioGroup2 < std::int32_t(tl::PlayType::BitCounts.size()));
  Check(dialog.ComboBox1 >= 0 && dialog.ComboBox1 < std::int32_t(tl::PlayType::TankCounts.size()));
  dialog.PressOk();
  Check(game.S.SimultanTanks >= 2 && game.S.SimultanTanks <= 9);

  // A game ends with a score worth a place; the table is written back and read again.
  game.S.Local().TotalScore = static_cast<std::int32_t>(size) * 1000 + 1;
  game.S.Local().LevelsWon = static_cast<std::int32_t>(size % 100);
  game.Form.OfferHighScore(0);
  game.Form.FormClose();
  tl::HighScoreTable again;
  again.Read(store);
  Check(again.Entries.size() == tl::HighScorePlaces);
  Check(writesBackWhole());
  return 0;
}
