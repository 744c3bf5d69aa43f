// Nothing lost in a crash: a recording reaches its file every few seconds,
// and the next start keeps the game of a run that was killed mid-play as
// game-...-crashed.sim, removes what dead runs left with no game in it, and
// leaves alone the files of a program still running.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "play/recording/demo_playback.h"
#include "play/recording/program_recording.h"
#include "play/recording/recording_files.h"
#include "support/quiet_doubles.h"
#include "support/scratch_dir.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

using test::FileNames;
using test::FileText;

// A program recording into the folder (and into `file`, when named), killed
// after `ticks` frames, having started a game when `plays`.
void RunAndKill(const fs::path& games, const std::string& file, int ticks, bool plays) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    test::QuietRig rig(77);
    rig.Form.S.LevelsDir = "./levels/";
    RecordedInput keys(rig.Keys);
    rig.Form.DXInput.SetSource(keys);
    RecordingFiles files;
    if (files.AddKept(games.string(), std::time(nullptr)) != "") _exit(3);
    if (!file.empty() && files.AddFile(file) != "") _exit(3);
    GameRecorder recorder(files, keys);
    recorder.Start(rig.Form);
    if (plays) rig.Form.KeyUp(Key::F1);
    rig.Ticks(ticks);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(CrashedGame, AGameKilledMidPlayIsKeptAtTheNextStart) {
  test::ScratchDir dir;
  const fs::path games = dir.Path() / "games";
  fs::create_directories(games);
  RunAndKill(games, "", 400, true);
  ASSERT_EQ(FileNames(games).size(), 1u);
  EXPECT_EQ(FileNames(games)[0].rfind(".game-", 0), 0u) << "left under its temporary name";

  // Another program is running meanwhile: its file is its own.
  RecordingFiles running;
  ASSERT_EQ(running.AddKept(games.string(), std::time(nullptr)), "");
  const std::vector<std::string> kept = KeepCrashedGames(games.string(), RecordingFiles::GamesKept);
  ASSERT_EQ(kept.size(), 1u);
  const std::string name = fs::path(kept[0]).filename().string();
  EXPECT_EQ(name.size(), std::string("game-YYYYMMDD-HHMMSS-crashed.sim").size()) << name;
  EXPECT_EQ(name.substr(name.size() - 12), "-crashed.sim");
  EXPECT_EQ(FileNames(games).size(), 2u) << "the crashed game and the running program's file";
  EXPECT_EQ(KeptGames(games.string()), kept);

  // It plays again as far as it reached the disk: its two checkpoints.
  const std::string text = FileText(kept[0]);
  EXPECT_TRUE(text.ends_with("\n# the recording ends here: the program ended without closing it\n")) << text.substr(text.size() - 100);
  test::QuietSurface screen;
  SilentSoundList sound;
  DemoPlayback demo(screen, sound, nullptr, "./", "./levels/");
  std::istringstream in(text);
  const DemoResult r = demo.Play(in, nullptr);
  EXPECT_EQ(r.Error, "");
  EXPECT_EQ(r.Checkpoints, 2u);
}

TEST(CrashedGame, WhatDeadRunsLeftWithoutAGameGoesAndNothingElseIsTouched) {
  test::ScratchDir dir;
  const fs::path games = dir.Path() / "games";
  fs::create_directories(games);
  RunAndKill(games, "", 200, false);  // on the title screen all the while
  dir.Write("games/.game.a1b2c3", "");  // as older versions left them
  dir.Write("games/.game.zzzzzz", "the player's own hidden file\n");
  dir.Write("games/game-20010101-000000.sim", std::string(RecordingHeader) + "\n");
  EXPECT_TRUE(KeepCrashedGames(games.string(), RecordingFiles::GamesKept).empty());
  EXPECT_EQ(FileNames(games), (std::vector<std::string>{".game.zzzzzz", "game-20010101-000000.sim"}));
}

TEST(CrashedGame, TheFileRecordNamesIsKeptBesideIt) {
  test::ScratchDir dir;
  const fs::path games = dir.Path() / "games";
  fs::create_directories(games);
  const std::string file = (dir.Path() / "duel.sim").string();
  RunAndKill(games, file, 200, true);
  EXPECT_EQ(KeepCrashedRecording(file), std::vector<std::string>{(dir.Path() / "duel-crashed.sim").string()});
  EXPECT_EQ(KeepCrashedGames(games.string(), RecordingFiles::GamesKept).size(), 1u);

  // The next run that records into it finds and keeps it too, by its own start.
  RunAndKill(games, file, 200, true);
  RecordingFiles files;
  RecordingWishes wishes;
  wishes.RecordFile = file;
  const std::string state = dir.Str();
  const RecordingOpened opened = OpenRecording(files, wishes, [&](const char* name) -> const char* {
    return std::string(name) == "XDG_STATE_HOME" ? state.c_str() : nullptr;
  });
  EXPECT_EQ(opened.Crashed.size(), 1u);
  EXPECT_TRUE(fs::exists(dir.Path() / "duel-crashed-2.sim"));
}

TEST(RecordingFiles, WhatIsWrittenReachesTheFileAtEachFlush) {
  test::ScratchDir dir;
  RecordingFiles files;
  ASSERT_EQ(files.AddFile((dir.Path() / "game.sim").string()), "");
  files.Write("# Tamberlock recorded game\nseed 1\n");
  files.Flush();
  const std::vector<std::string> names = FileNames(dir.Path());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(FileText(dir.Path() / names[0]), "# Tamberlock recorded game\nseed 1\n");
}

// A disk that takes no more is told when it happens, once for each file.
TEST(RecordingFiles, AFileThatCannotBeWrittenIsToldAtOnce) {
  test::ScratchDir dir;
  RecordingFiles files;
  ASSERT_EQ(files.AddFile((dir.Path() / "game.sim").string()), "");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  files.Write(std::string(4000, '#') + "\n");
  files.Flush();
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  const std::vector<std::string> failures = files.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("cannot write " + (dir.Path() / "game.sim").string() + ": ", 0), 0u) << failures[0];
  EXPECT_TRUE(files.TakeFailures().empty()) << "told once";
  EXPECT_EQ(files.Commit(true).size(), 1u) << "and again at the end";
}

}  // namespace
}  // namespace tl
