#include "frontend/storage/high_scores.h"

#include <algorithm>

#include "frontend/input_box.h"
#include "frontend/storage/store.h"
#include "levels/str_to_int.h"

namespace tl {

namespace {

bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// A name the stored place can hold: the whole value must stay short enough
// to be read back, or the place would come back empty at the next start.
std::size_t NameLimit(std::int32_t levelsWon, std::int32_t totalScore) {
  const std::size_t rest = NameSeparator.size() + std::to_string(levelsWon).size() + ScoreSeparator.size() +
                           std::to_string(totalScore).size();
  return MaxStoredTextLength - rest;
}

// Cuts UTF-8 text to at most `limit` bytes without splitting a character.
std::string CutToLimit(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string HighScoreValueName(int place) { return "HighScore" + std::to_string(place); }

HighScoreEntry ParseStoredEntry(const std::string& value) {
  if (value.empty()) return HighScoreTable::EmptyPlace();
  // Without a score separator the score is read from the third byte on and
  // the entry text is empty, as the game has always read such values.
  const std::size_t at = value.find(ScoreSeparator);
  const std::size_t scoreFrom = at == std::string::npos ? 2 : at + ScoreSeparator.size();
  HighScoreEntry entry;
  entry.Text = at == std::string::npos ? std::string() : value.substr(0, at);
  // Values written without a level count still split into name and levels.
  if (value.find(NameSeparator) == std::string::npos) entry.Text += NameSeparator;
  const auto score = TryStrToInt(scoreFrom < value.size() ? std::string_view(value).substr(scoreFrom) : "");
  if (!score) return HighScoreTable::EmptyPlace();
  entry.Score = *score;
  return entry;
}

std::string StoredEntryText(const HighScoreEntry& entry) {
  return entry.Text + ScoreSeparator + std::to_string(entry.Score);
}

void HighScoreTable::Read(Store& store) {
  Entries.clear();
  for (int place = 1; place <= HighScorePlaces; ++place)
    Entries.push_back(ParseStoredEntry(RegistryRead(store, HighScoreValueName(place))));
}

void HighScoreTable::Write(Store& store) const {
  std::vector<StoredValue> values;
  for (int place = 1; place <= HighScorePlaces && place <= int(Entries.size()); ++place)
    values.push_back({HighScoreValueName(place), StoredEntryText(Entries[std::size_t(place - 1)])});
  RegistryWrite(store, values);
}

bool HighScoreTable::Offer(InputBox& box, std::int32_t totalScore, std::int32_t levelsWon, bool cheated,
                           const std::string& player) {
  if (Entries.empty()) return false;
  // An equal score goes below the one already there.
  const auto place = std::find_if(Entries.begin(), Entries.end(), [&](const HighScoreEntry& e) { return e.Score < totalScore; });
  if (place == Entries.end()) return false;
  const std::ptrdiff_t index = place - Entries.begin();

  const std::size_t limit = NameLimit(levelsWon, totalScore);
  const std::string caption = player.empty() ? HighScoreCaption : HighScoreCaption + " (" + player + ")";
  std::string start;
  std::string name;
  for (;;) {
    const InputBox::Answer answer = box.Ask(caption, HighScorePrompt, start, limit);
    if (answer.Pressed == InputBox::Button::Unavailable) return false;
    if (answer.Pressed == InputBox::Button::Cancel) continue;
    if (!Blank(answer.Text)) {
      name = CutToLimit(answer.Text, limit);
      break;
    }
    start = NameMissingText;
  }

  if (cheated) {
    box.ShowError(CheaterCaption, CheaterText);
    return true;
  }
  Entries.insert(Entries.begin() + index, {name + NameSeparator + std::to_string(levelsWon), totalScore});
  // Only ten places are shown and stored; a place below them would take a
  // name that nobody ever sees.
  if (Entries.size() > std::size_t(HighScorePlaces)) Entries.resize(HighScorePlaces);
  return true;
}

SplitEntry SplitEntryText(const std::string& text) {
  const std::size_t at = text.find(NameSeparator);
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + NameSeparator.size())};
}

}  // namespace tl
