/*
 * Tests where recorded games land on disk and when. RecordingFiles writes under a temporary name.
 * Commit puts the file in place whole, or drops it when no game was played, and it replaces only a
 * file that already reads as a recording. Kept games go to the XDG state folder, ten at most,
 * named by their start second. OpenRecording turns the command line wishes into files to record
 * into, an error or a warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "play/recording/program_recording.h"
#include "play/recording/recording_files.h"
#include "support/scratch_dir.h"

namespace tl {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

// It starts with RecordingHeader, so a file holding it counts as a recorded game that may be
// replaced or kept.
const std::string AGame = std::string(RecordingHeader) + ": a test\nseed 1\ntick 3\n";

using test::FileNames;
using test::FileText;

TEST(KeptGamesDirectory, FollowsTheStateHomeOfTheXdgDirectories) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string dir;
  };
  // XDG_STATE_HOME counts only when it is absolute; otherwise HOME/.local/state is used, and with
  // neither the folder is empty.
  const Case cases[] = {
      {{{"XDG_STATE_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/tamberlock/games"},
      {{{"XDG_STATE_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/state/tamberlock/games"},
      {{{"HOME", "/home/p"}}, "/home/p/.local/state/tamberlock/games"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // The environment is a lookup function, so each case reads its own map and no real variable is
    // touched.
    const auto env = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(KeptGamesDirectory(env), c.dir);
  }
}

TEST(RecordingFiles, TheFileTakesItsPlaceWholeAtTheEnd) {
  ScratchDir dir;
  const fs::path path = dir.Path() / "game.sim";
  RecordingFiles files;
  ASSERT_EQ(files.AddFile(path.string()), "");
  files.Write(AGame);
  EXPECT_FALSE(fs::exists(path)) << "nothing under the name while the game goes on";
  EXPECT_EQ(FileNames(dir.Path()).size(), 1u) << "a temporary file beside it";
  // Commit(false) says no game was played, but a file named with AddFile is written even so.
  EXPECT_TRUE(files.Commit(false).empty()) << "a file named on the command line is written even without play";
  EXPECT_EQ(FileText(path), AGame);
  EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"game.sim"});
}

TEST(RecordingFiles, NothingButARecordedGameIsEverReplaced) {
  ScratchDir dir;
  dir.Write("notes.txt", "my notes\n");
  dir.Write("old.sim", AGame);
  fs::create_directory(dir.Path() / "folder");
  {
    RecordingFiles files;
    EXPECT_NE(files.AddFile((dir.Path() / "notes.txt").string()), "");
    EXPECT_NE(files.AddFile((dir.Path() / "folder").string()), "");
    EXPECT_NE(files.AddFile((dir.Path() / "missing" / "x.sim").string()), "") << "no such folder";
    EXPECT_TRUE(files.Empty());
  }
  EXPECT_EQ(FileText(dir.Path() / "notes.txt"), "my notes\n");

  RecordingFiles files;
  ASSERT_EQ(files.AddFile((dir.Path() / "old.sim").string()), "");
  ASSERT_EQ(files.AddFile((dir.Path() / "late.sim").string()), "");
  files.Write(AGame + "tick\n");
  // Something else took the second name while the game went on.
  dir.Write("late.sim", "not ours\n");
  const std::vector<std::string> errors = files.Commit(true);
  EXPECT_EQ(FileText(dir.Path() / "old.sim"), AGame + "tick\n") << "a recorded game may be replaced";
  EXPECT_EQ(FileText(dir.Path() / "late.sim"), "not ours\n");
  ASSERT_EQ(errors.size(), 1u);
  // The error ends with the temporary file's path after its last blank, and the game is read back
  // from there.
  const std::string temp = errors[0].substr(errors[0].rfind(' ') + 1);
  EXPECT_EQ(FileText(temp), AGame + "tick\n") << "the game is left where the error says: " << errors[0];
}

TEST(RecordingFiles, KeepsTheTenMostRecentGamesAndTouchesNothingElse) {
  ScratchDir dir;
  const fs::path games = dir.Path() / "state" / "games";
  // Eleven old games, with seconds 10 to 20 in their names.
  for (int i = 10; i < 21; ++i) dir.Write("state/games/game-20010101-0000" + std::to_string(i) + ".sim", AGame);
  dir.Write("state/games/game-20000101-000000.sim", "a file of the player's own\n");
  dir.Write("state/games/notes.txt", "notes\n");
  // Only the eleven files that begin with the header are counted; the player's own .sim and
  // notes.txt are not.
  EXPECT_EQ(KeptGames(games.string()).size(), 11u);

  const std::time_t now = std::time(nullptr);
  for (int round = 0; round < 2; ++round) {
    RecordingFiles files;
    // Both rounds start in the same second, so the second new file takes a -2 suffix.
    ASSERT_EQ(files.AddKept(games.string(), now), "");
    files.Write(AGame);
    EXPECT_TRUE(files.Commit(true).empty());
  }
  const std::vector<std::string> kept = KeptGames(games.string());
  ASSERT_EQ(kept.size(), 10u);
  // Eleven and two make thirteen, and keeping ten drops the three oldest, with seconds 10, 11 and
  // 12.
  EXPECT_EQ(fs::path(kept.front()).filename(), "game-20010101-000013.sim") << "the three oldest went";
  // The two new ones share a second.
  EXPECT_EQ(fs::path(kept[9]).filename().string().substr(20), "-2.sim");
  // The name up to its second is 20 characters, so what follows it is the suffix: none for the
  // first game of that second.
  EXPECT_EQ(fs::path(kept[8]).filename().string().substr(20), ".sim");
  EXPECT_EQ(FileText(games / "game-20000101-000000.sim"), "a file of the player's own\n");
  EXPECT_TRUE(fs::exists(games / "notes.txt"));

  // A run in which no game was played leaves nothing behind.
  const std::size_t before = FileNames(games).size();
  {
    RecordingFiles files;
    ASSERT_EQ(files.AddKept(games.string(), now), "");
    files.Write(AGame);
    // For a kept game, Commit(false) removes its temporary file.
    EXPECT_TRUE(files.Commit(false).empty());
  }
  {
    // Going out of scope with no commit leaves nothing behind either.
    RecordingFiles crashed;  // ended without a commit
    ASSERT_EQ(crashed.AddKept(games.string(), now), "");
  }
  EXPECT_EQ(FileNames(games).size(), before);
}

TEST(RecordingFiles, AGameThatGrowsPastItsLimitStopsWithAWord) {
  ScratchDir dir;
  // A limit of 100 bytes. Twelve lines of eight bytes make 96, and a thirteenth would make 104. So
  // the text stops at 96 with its closing line, and the dump never arrives.
  RecordingFiles files(100);
  ASSERT_EQ(files.AddFile((dir.Path() / "big.sim").string()), "");
  for (int i = 0; i < 20; ++i) files.Write("tick 12\n");
  files.Write("dump\n");
  EXPECT_TRUE(files.Commit(true).empty());
  const std::string text = FileText(dir.Path() / "big.sim");
  EXPECT_EQ(text.size(), 96u + std::string("# The recording stops here: it grew past 100 bytes.\n").size());
  EXPECT_EQ(text.find("dump"), std::string::npos);
}

// What a run of the program records into, by its command line.
TEST(OpenRecording, RecordsEveryGameUnlessToldOtherwise) {
  ScratchDir dir;
  dir.Write("notes.txt", "my notes\n");
  dir.Write("blocked/tamberlock", "a file where the folder should be\n");
  struct Case {
    const char* name;
    std::string recordFile;  // --record, when not empty
    bool noKeep, showing;
    std::string stateHome;
    bool recording, error, warning;
  };
  const std::string file = (dir.Path() / "game.sim").string(), notes = (dir.Path() / "notes.txt").string();
  const Case cases[] = {
      {"a game", "", false, false, "state", true, false, false},
      {"--no-keep", "", true, false, "state", false, false, false},
      {"--record FILE --no-keep", file, true, false, "state", true, false, false},
      {"--record over a file that is no recording", notes, false, false, "state", false, true, false},
      {"a recorded game shown", "", false, true, "state", false, false, false},
      {"no folder for the kept games", "", false, false, "blocked", false, false, true},
  };
  // Each case has its own state folder in the scratch dir. Under blocked a file sits at
  // tamberlock, so the kept folder cannot be made and only a warning is given.
  for (const Case& c : cases) {
    const std::string home = (dir.Path() / c.stateHome).string();
    const auto env = [&](const char* name) -> const char* {
      return std::string(name) == "XDG_STATE_HOME" ? home.c_str() : nullptr;
    };
    RecordingFiles files;
    RecordingWishes wishes;
    if (!c.recordFile.empty()) wishes.RecordFile = c.recordFile;
    wishes.NoKeep = c.noKeep;
    wishes.ShowingRecording = c.showing;
    const RecordingOpened opened = OpenRecording(files, wishes, env);
    const std::string line = c.name;
    EXPECT_EQ(!files.Empty(), c.recording) << line;
    EXPECT_EQ(!opened.Error.empty(), c.error) << line << opened.Error;
    EXPECT_EQ(!opened.Warning.empty(), c.warning) << line << opened.Warning;
  }
  // The notes file given to --record is refused and left as it was.
  EXPECT_EQ(FileText(dir.Path() / "notes.txt"), "my notes\n");
}

}  // namespace
}  // namespace tl
