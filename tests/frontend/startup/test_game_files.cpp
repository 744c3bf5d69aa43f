/*
 * Tests where the game's files are found and which levels folder is accepted. The disk is replaced
 * by Disk predicates, so no real folders are needed except in the installed-tree test.
 * ChooseLevelsFolder takes two predicates: one answers for folders and one for files, and both are
 * built by Disk here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "frontend/startup/game_files.h"
#include "game/game_state.h"
#include "levels/level_files.h"

namespace tl {
namespace {

// A disk that holds only the folders named.
FolderTest Disk(std::set<std::string> folders) {
  // This is an exact string match, so a path counts only in the form listed, trailing slash
  // included.
  return [folders = std::move(folders)](const std::string& path) { return folders.count(path) > 0; };
}

// The program's own folder wins when it holds "levels/". Otherwise a "bin" folder's sibling
// "share/tamberlock/" is used when that holds "levels/". When neither holds levels, the program
// folder is kept. A trailing slash is added, and an empty program folder becomes "./".
TEST(GameFiles, FoundBesideTheProgramOrInTheInstalledShareFolder) {
  struct Case {
    const char* programDir;
    std::set<std::string> folders;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/p/tamberlock/build", {"/home/p/tamberlock/build/levels/"}, "/home/p/tamberlock/build/"},
      {"/usr/bin/", {"/usr/share/tamberlock/levels/"}, "/usr/share/tamberlock/"},
      {"/opt/tl/bin", {"/opt/tl/share/tamberlock/levels/"}, "/opt/tl/share/tamberlock/"},
      // A build folder that is also someone's bin/ keeps its own pack.
      {"/x/bin/", {"/x/bin/levels/", "/x/share/tamberlock/levels/"}, "/x/bin/"},
      // Nothing found: the program's folder, where the missing pack shows.
      {"/x/bin/", {"/x/share/tamberlock/"}, "/x/bin/"},
      {"/", {"/share/tamberlock/levels/"}, "/share/tamberlock/"},
      {"", {}, "./"},
      {"rel/bin", {"rel/share/tamberlock/levels/"}, "rel/share/tamberlock/"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameFilesDir(c.programDir, Disk(c.folders)), c.expected) << c.programDir;
}

// Relative paths are resolved against "/home/p" and normalised, so "../p/packs/mine" lands in the
// same folder, always with a trailing slash. A path is refused when it is empty, when the folder
// is absent, or when the folder lacks level1.tlv, as in /srv/later, which holds only level2.
TEST(GameFiles, LevelsFolderIsMadeAbsoluteAndMustExistWithItsFirstLevel) {
  const FolderTest disk = Disk({"/home/p/packs/mine/", "/srv/levels/", "/srv/empty/", "/srv/later/"});
  const FolderTest files = Disk({"/home/p/packs/mine/level1.tlv", "/srv/levels/level1.tlv", "/srv/later/level2.tlv"});
  struct Case {
    const char* given;
    const char* expected;  // empty: refused
  };
  const Case cases[] = {
      {"packs/mine", "/home/p/packs/mine/"},       {"./packs/mine/", "/home/p/packs/mine/"},
      {"../p/packs/mine", "/home/p/packs/mine/"},  {"/srv/levels", "/srv/levels/"},
      {"/srv/levels/", "/srv/levels/"},            {"packs/nothing", ""},
      {"", ""},                                    {"/srv/empty", ""},
      {"/srv/later", ""},
  };
  for (const Case& c : cases) {
    const LevelsFolder chosen = ChooseLevelsFolder(c.given, "/home/p", disk, files);
    EXPECT_EQ(chosen.Dir, c.expected) << c.given;
    // Dir and Error are exclusive: a refusal leaves Dir empty.
    EXPECT_EQ(chosen.Error.empty(), *c.expected != '\0') << c.given;
    EXPECT_EQ(chosen.Error.find('\n'), std::string::npos);
  }
  EXPECT_EQ(ChooseLevelsFolder("/srv/empty", "/home/p", disk, files).Error,
            "no level1.tlv in '/srv/empty': the game plays a folder's levels from level1.tlv on");
}

// Run by the install test on the installed tree (TL_INSTALLED_PREFIX): the
// installed program finds the shipped levels by the function it uses.
TEST(GameFiles, InstalledProgramFindsItsLevels) {
  // This runs against the real file system through IsFolder, so it is skipped unless the variable
  // names an installed tree.
  const char* prefix = std::getenv("TL_INSTALLED_PREFIX");
  if (!prefix) GTEST_SKIP() << "only run on an installed tree";
  const std::string files = GameFilesDir(std::string(prefix) + "/bin/", IsFolder);
  EXPECT_EQ(files, std::string(prefix) + "/share/tamberlock/");
  GameState s;
  s.LevelsDir = files + "levels/";
  EXPECT_GE(CountLevelFiles(s), 1);
}

}  // namespace
}  // namespace tl
