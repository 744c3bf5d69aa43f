/*
 * Tests the high-score table: reading ten stored places, offering a place to a new total, and the
 * name prompt. In memory, an entry's text joins the name and the level count with NameSeparator.
 * The stored value adds ScoreSeparator and the score. Offer asks through ScriptedBoxes, which
 * replays queued answers and records each prompt, so the tests check both the table and what was
 * asked. A failed read always yields the empty place, never part of an entry.
 */
#include <gtest/gtest.h>

#include <random>

#include "frontend/storage/file_store.h"
#include "frontend/storage/high_scores.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

using test::MemoryStore;
using test::ScratchDir;
using test::ScriptedBoxes;

const std::string N = NameSeparator;   // $£@ in the game's code page
const std::string S = ScoreSeparator;  // £$¤

// Builds the in-memory text, name then NameSeparator then levels. The score stays separate, as a
// number.
HighScoreEntry Entry(const std::string& name, const std::string& levels, std::int32_t score) {
  return {name + N + levels, score};
}

// Ten empty places, as on a first run.
HighScoreTable Fresh() {
  HighScoreTable t;
  t.FillEmpty();
  return t;
}

// Values absent from the store read as empty places. Write stores all ten in one batch, each as
// its text, the score separator and "0".
TEST(HighScoreTable, AFreshMachineHasTenEmptyPlaces) {
  MemoryStore store;
  HighScoreTable table;
  table.Read(store);
  ASSERT_EQ(table.Entries.size(), 10u);
  for (const HighScoreEntry& e : table.Entries) {
    EXPECT_EQ(e.Text, std::string("(Empty)$\xA3@"));
    EXPECT_EQ(e.Score, 0);
    EXPECT_EQ(SplitEntryText(e.Text).Name, "(Empty)");
    EXPECT_EQ(SplitEntryText(e.Text).Levels, "");
  }
  table.Write(store);
  ASSERT_EQ(store.Writes.size(), 1u) << "the ten places go in one write";
  EXPECT_EQ(store.Writes[0].size(), 10u);
  EXPECT_EQ(store.At("HighScore1"), std::string("(Empty)$\xA3@\xA3$\xA4" "0"));
  EXPECT_EQ(store.At("HighScore10"), std::string("(Empty)$\xA3@\xA3$\xA4" "0"));
}

// Each case is stored only as HighScore4, which reads into Entries[3]. Entries[2] must stay empty,
// showing that one bad value does not spill into its neighbours. The value splits at the first
// score separator, and any value that breaks a rule reads as the empty place. "xx123" becomes text
// made only of the name separator, an empty name and level count, with score 123.
TEST(HighScoreTable, ReadsEachStoredPlaceByTheSplittingRules) {
  const HighScoreEntry empty = HighScoreTable::EmptyPlace();
  const std::string utf8 = "\xC3\x85sa \xE2\x82\xAC";  // "Åsa €"
  struct Case {
    const char* what;
    std::string stored;
    HighScoreEntry read;
  };
  const Case cases[] = {
      {"name, levels and score", "abc" + N + "3" + S + "12500", Entry("abc", "3", 12500)},
      {"no level count", "abc" + S + "500", Entry("abc", "", 500)},
      {"an empty level count", "abc" + N + S + "7", Entry("abc", "", 7)},
      {"a UTF-8 name", utf8 + N + "2" + S + "90", Entry(utf8, "2", 90)},
      {"a negative score", "abc" + N + "1" + S + "-5", Entry("abc", "1", -5)},
      {"the score splits at the first score separator", "a" + S + "b" + N + S + "1", empty},
      {"a name separator after the score", "abc" + S + "5" + N, empty},
      {"separators in the wrong order", "abc" + S + "3" + N + "12500", empty},
      {"no score", "abc" + N + "3" + S, empty},
      {"a score with blanks", "abc" + N + "3" + S + " 12", empty},
      {"a score beyond 32 bits", "abc" + N + "3" + S + "2147483648", empty},
      {"the largest score", "abc" + N + "3" + S + "2147483647", Entry("abc", "3", INT32_MAX)},
      // Without a score separator the score is read from the third byte on.
      {"no score separator, digits from the third byte", "xx123", {N, 123}},
      {"no score separator, a name separator", "ab" + N + "5", empty},
      {"no separators at all", "abc", empty},
      {"a value too long to read", "abc" + N + "3" + S + std::string(260, '1'), empty},
      {"a value cut at its NUL", std::string("abc") + N + "3" + S + "12" + std::string(1, '\0') + "34", Entry("abc", "3", 12)},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    store.Set("HighScore4", c.stored);
    HighScoreTable table;
    table.Read(store);
    ASSERT_EQ(table.Entries.size(), 10u) << c.what;
    EXPECT_EQ(table.Entries[3], c.read) << c.what;
    EXPECT_EQ(table.Entries[2], empty) << c.what;
  }
}

// Seed 4 makes the 300 rounds repeat exactly. Each place gets 0 to 39 bytes drawn from the
// literal, which is full of separator bytes and digits. Whatever is read, there must be ten places
// whose name and levels stay within 255 bytes.
TEST(HighScoreTable, RandomStoredBytesAlwaysGiveTenPlaces) {
  std::mt19937 gen(4);
  for (int round = 0; round < 300; ++round) {
    MemoryStore store;
    for (int place = 1; place <= 10; ++place) {
      std::string bytes(std::size_t(gen() % 40), '\0');
      for (char& c : bytes) c = "$\xA3@\xA4" "0123456789-abc\0"[gen() % 16];
      store.Set(HighScoreValueName(place), bytes);
    }
    HighScoreTable table;
    table.Read(store);
    ASSERT_EQ(table.Entries.size(), 10u);
    for (const HighScoreEntry& e : table.Entries) {
      const SplitEntry split = SplitEntryText(e.Text);
      EXPECT_LE(split.Name.size() + split.Levels.size(), 255u);
    }
  }
}

// The new total goes to the first place whose score is strictly lower, so an equal score goes
// below it. For example, 50 in 90, 80 … 0 goes in front of 40 at index 5, which is place 6. The
// entries below move down one and the old tenth drops out. A total that qualifies nowhere asks
// nothing and leaves the table unchanged. The arguments are the boxes, the total, the level count
// and whether the player cheated.
TEST(HighScoreOffer, InsertsAtTheFirstLowerScore) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> scores;
    std::int32_t total;
    int place;  // 0: does not qualify
  };
  const Case cases[] = {
      {"a fresh table takes a score of 1 at the top", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
      {"a total of 0 never qualifies", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
      {"an equal score goes below", {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}, 50, 6},
      {"equal to the tenth place does not qualify", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 5, 0},
      {"one above the tenth takes it", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 6, 10},
      {"the best takes the first place", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 91, 1},
  };
  for (const Case& c : cases) {
    HighScoreTable table;
    for (std::int32_t score : c.scores) table.Entries.push_back(Entry("p" + std::to_string(score), "1", score));
    const HighScoreTable before = table;
    ScriptedBoxes boxes;
    boxes.Ok("Bo");
    const bool asked = table.Offer(boxes, c.total, 4, false);
    EXPECT_EQ(asked, c.place != 0) << c.what;
    ASSERT_EQ(table.Entries.size(), 10u) << c.what;
    if (c.place == 0) {
      EXPECT_TRUE(boxes.Asked.empty()) << c.what;
      EXPECT_EQ(table.Entries, before.Entries) << c.what;
      continue;
    }
    const std::size_t at = std::size_t(c.place - 1);
    EXPECT_EQ(table.Entries[at], Entry("Bo", "4", c.total)) << c.what;
    for (std::size_t i = 0; i < at; ++i) EXPECT_EQ(table.Entries[i], before.Entries[i]) << c.what;
    for (std::size_t i = at + 1; i < 10; ++i) EXPECT_EQ(table.Entries[i], before.Entries[i - 1]) << c.what << " moved down";
  }
  // With no entries there is no place to take, so nothing is asked.
  HighScoreTable none;
  ScriptedBoxes boxes;
  EXPECT_FALSE(none.Offer(boxes, 100, 1, false)) << "an empty list offers nothing";
  EXPECT_TRUE(boxes.Asked.empty());
}

// Cancel asks again with the same starting text. A blank answer (spaces or a tab) asks again
// starting from the reminder, and from then on the reminder stays. The first answer that is not
// blank is stored exactly as typed.
TEST(HighScoreOffer, AsksUntilANameIsConfirmedWithOk) {
  HighScoreTable table = Fresh();
  ScriptedBoxes boxes;
  boxes.Cancel();     // asks again with the same text
  boxes.Ok("   ");    // blank: asks again with the reminder
  boxes.Cancel();     // the reminder stays
  boxes.Ok("\t");     // still blank
  boxes.Ok(" Bo ");   // accepted as typed
  EXPECT_TRUE(table.Offer(boxes, 500, 2, false));
  ASSERT_EQ(boxes.Asked.size(), 5u);
  const std::vector<std::string> starts = {"", "", NameMissingText, NameMissingText, NameMissingText};
  for (std::size_t i = 0; i < starts.size(); ++i) {
    EXPECT_EQ(boxes.Asked[i].Caption, "You have made it to the Highscore list!");
    EXPECT_EQ(boxes.Asked[i].Prompt, "Please enter Your name:");
    EXPECT_EQ(boxes.Asked[i].Text, starts[i]) << "box " << i;
  }
  EXPECT_EQ(NameMissingText, "You must enter Your name!");
  EXPECT_EQ(table.Entries[0], Entry(" Bo ", "2", 500)) << "the name is stored untrimmed";

  HighScoreTable reminder = Fresh();
  ScriptedBoxes lazy;
  lazy.Ok("");
  // The reminder text is not blank, so OK on it is taken as the name.
  lazy.Ok(NameMissingText);  // OK on the reminder takes it as the name
  EXPECT_TRUE(reminder.Offer(lazy, 10, 0, false));
  EXPECT_EQ(reminder.Entries[0], Entry("You must enter Your name!", "0", 10));
}

// The name is asked first, then one error box follows. Offer still returns true, but the table is
// unchanged.
TEST(HighScoreOffer, ACheaterIsAskedForANameAndThenRefused) {
  HighScoreTable table = Fresh();
  ScriptedBoxes boxes;
  boxes.Ok("Sneaky");
  EXPECT_TRUE(table.Offer(boxes, 99999, 9, true));
  EXPECT_EQ(boxes.Asked.size(), 1u) << "the name comes first";
  ASSERT_EQ(boxes.Errors.size(), 1u);
  EXPECT_EQ(boxes.Errors[0].first, "CHEATER - CHEATER");
  EXPECT_NE(boxes.Errors[0].second.find('\n'), std::string::npos) << "two lines";
  EXPECT_EQ(table.Entries, Fresh().Entries) << "no entry for a cheater";
}

// The second ask finds no scripted answer, so Offer gives up and returns false with the table
// unchanged.
TEST(HighScoreOffer, ABoxThatCannotBeShownLeavesTheTableAlone) {
  HighScoreTable table = Fresh();
  ScriptedBoxes boxes;  // nothing scripted: the box is unavailable
  boxes.Cancel();
  EXPECT_FALSE(table.Offer(boxes, 500, 1, false));
  EXPECT_EQ(boxes.Asked.size(), 2u);
  EXPECT_EQ(table.Entries, Fresh().Entries);
}

TEST(HighScoreOffer, ANameIsKeptShortEnoughToBeReadBack) {
  // A stored place longer than 255 bytes would come back empty at the next start.
  struct Case {
    std::string typed;
    std::string kept;
  };
  const std::string e = "\xC3\xA9";  // é, two bytes
  // 255 minus two 3-byte separators, the 2 digits of "12" and the 10 digits of the score gives
  // 237. That is the most bytes the name can have and still be read back.
  const std::size_t limit = 255 - 3 - 2 - 3 - 10;  // levels "12", score "1234567890"
  // A name of 236 'a' plus the 2-byte é would be 238 bytes. Since half of é would be cut, all of é
  // is dropped, leaving 236.
  const Case cases[] = {
      {std::string(limit, 'a'), std::string(limit, 'a')},
      {std::string(300, 'a'), std::string(limit, 'a')},
      {std::string(limit - 1, 'a') + e, std::string(limit - 1, 'a')},  // never half a character
  };
  for (const Case& c : cases) {
    HighScoreTable table = Fresh();
    ScriptedBoxes boxes;
    boxes.Ok(c.typed);
    table.Offer(boxes, 1234567890, 12, false);
    EXPECT_EQ(boxes.Asked[0].MaxBytes, limit);
    EXPECT_EQ(SplitEntryText(table.Entries[0].Text).Name, c.kept);
    MemoryStore store;
    table.Write(store);
    HighScoreTable back;
    back.Read(store);
    EXPECT_EQ(back.Entries[0], table.Entries[0]) << "read back whole";
  }
}

// The inner block closes the first FileStore before a second one reads the same folder, which
// stands in for a restart. Every total qualifies, and the eleventh, 650, pushes out the lowest,
// 100. The level count is the score divided by 100.
TEST(HighScoreTable, ElevenQualifyingGamesKeepTheTenBestAfterARestart) {
  ScratchDir dir;
  {
    FileStore store(dir.Str());
    HighScoreTable table;
    table.Read(store);
    const std::int32_t scores[] = {500, 100, 900, 300, 700, 200, 1000, 400, 800, 600, 650};
    for (std::int32_t score : scores) {
      ScriptedBoxes boxes;
      boxes.Ok("p" + std::to_string(score));
      EXPECT_TRUE(table.Offer(boxes, score, score / 100, false)) << score;
    }
    EXPECT_EQ(table.Entries.size(), 10u);
    table.Write(store);
  }
  FileStore store(dir.Str());
  HighScoreTable table;
  table.Read(store);
  const std::int32_t best[] = {1000, 900, 800, 700, 650, 600, 500, 400, 300, 200};
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(table.Entries[i], Entry("p" + std::to_string(best[i]), std::to_string(best[i] / 100), best[i])) << i;
}

}  // namespace
}  // namespace tl
