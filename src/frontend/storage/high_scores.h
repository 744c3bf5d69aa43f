#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tl {
class InputBox;
class Store;

// The bytes between a name and its level count, and between an entry and its score.
inline const std::string NameSeparator = "$\xA3@";
inline const std::string ScoreSeparator = "\xA3$\xA4";

inline const std::string HighScoreCaption = "You have made it to the Highscore list!";
inline const std::string HighScorePrompt = "Please enter Your name:";
inline const std::string NameMissingText = "You must enter Your name!";
inline const std::string CheaterCaption = "CHEATER - CHEATER";
inline const std::string CheaterText = "You have cheated!\nCheaters get no place in the Highscore list.";

constexpr int HighScorePlaces = 10;

struct HighScoreEntry {
  std::string Text;  // name, NameSeparator, levels completed
  std::int32_t Score = 0;
  bool operator==(const HighScoreEntry&) const = default;
};

// The high-score list, best first; holds ten places after start-up.
struct HighScoreTable {
  std::vector<HighScoreEntry> Entries;

  static HighScoreEntry EmptyPlace() { return {"(Empty)" + NameSeparator, 0}; }
  void FillEmpty() { Entries.assign(HighScorePlaces, EmptyPlace()); }

  // Start-up: the ten places from the store, missing or unreadable ones empty.
  void Read(Store& store);
  // Program end: the first ten places back into the store.
  void Write(Store& store) const;
  // A game has ended: a score that beats a place asks for the player's name
  // and takes that place, unless the player cheated. True when the name was asked.
  // With two players on one computer `player` names whose entry it is, after the caption.
  bool Offer(InputBox& box, std::int32_t totalScore, std::int32_t levelsWon, bool cheated,
             const std::string& player = {});
};

// One stored place as it is read back.
HighScoreEntry ParseStoredEntry(const std::string& value);
// The stored text of one place.
std::string StoredEntryText(const HighScoreEntry& entry);
// The value name of a place: "HighScore1" ... "HighScore10".
std::string HighScoreValueName(int place);

// Name and level count of an entry text, split at the first separator.
struct SplitEntry {
  std::string Name, Levels;
};
SplitEntry SplitEntryText(const std::string& text);

}  // namespace tl
