// A pack as one archive: it goes out whole, comes back the same, and an
// archive from elsewhere brings nothing but the level files of one pack,
// within bounds, whatever it says of itself.
#include "editor/packs/pack_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "frontend/startup/pack_folder.h"
#include "levels/ini_file.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// A sound level, named.
std::string Level(const std::string& name) {
  // Twelve blocks close the home base's wall: row 400 from 260 to 360, and the columns 260 and 360
  // down to 460; without them the checker reports the wall open at 260, 400.
  std::string text = "[LevelInfo]\nName=" + name + "\n";
  const int wall[][2] = {{260, 400}, {280, 400}, {300, 400}, {320, 400}, {340, 400}, {360, 400},
                         {260, 420}, {360, 420}, {260, 440}, {360, 440}, {260, 460}, {360, 460}};
  for (int i = 0; i < 12; ++i)
    text += "[Wall" + std::to_string(i) + "]\nWallType=4\nTop=" + std::to_string(wall[i][1]) +
            "\nLeft=" + std::to_string(wall[i][0]) + "\n";
  return text;
}

// One archive entry: its name as written, its bytes, and whether it is marked as a Unix symbolic
// link.
struct Entry {
  std::string Name, Bytes;
  bool Link = false;
};

// Writes an archive with exactly the names given, as a stranger might.
void MakeZip(const std::string& path, const std::vector<Entry>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  // ASSERT in a void helper returns from MakeZip only; the calling test goes on.
  ASSERT_NE(z, nullptr);
  for (const Entry& e : entries) {
    // With freep 0 the buffer stays the caller's, and libzip reads it from e.Bytes when zip_close
    // writes, so the entries must live until then.
    zip_source_t* source = zip_source_buffer(z, e.Bytes.data(), e.Bytes.size(), 0);
    const zip_int64_t index = zip_file_add(z, e.Name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << e.Name;
    // The top 16 bits of the external attributes hold the Unix mode; S_IFLNK marks the entry as a
    // symbolic link whose target is its bytes.
    if (e.Link) zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rewrites every size the archive tells of its one entry, leaving the packed data as it is.
void Understate(const std::string& path, std::uint32_t size) {
  std::string z = Bytes(path);
  const auto put = [&](std::size_t at) {
    // Four bytes, lowest first, from the given offset on.
    for (int i = 0; i < 4; ++i) z[at + std::size_t(i)] = char((size >> (8 * i)) & 0xFF);
  };
  // Each local header signature and each central directory signature gets the size at its own
  // fixed offset; each search starts again one byte past the last hit.
  for (std::size_t at = 0; (at = z.find("PK\x03\x04", at)) != std::string::npos; ++at) put(at + 22);
  for (std::size_t at = 0; (at = z.find("PK\x01\x02", at)) != std::string::npos; ++at) put(at + 24);
  std::ofstream(path, std::ios::binary) << z;
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code form, a folder that does not exist lists as empty instead of throwing.
  for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PackArchive, APackGoesOutAndComesBackTheSame) {
  test::ScratchDir dir;
  for (int n = 1; n <= 3; ++n) dir.Write("mine/My pack/level" + std::to_string(n) + ".tlv", Level("L" + std::to_string(n)));
  // A file that is no level stays behind: the export holds the three levels, and the import brings
  // back only those.
  dir.Write("mine/My pack/notes.txt", "not a level");
  const std::string archive = dir.Str() + "/My pack.zip";
  const ArchiveResult out = ExportPack(dir.Str() + "/mine/My pack", archive);
  ASSERT_TRUE(out.Done) << out.Error;
  EXPECT_EQ(out.Levels, 3);
  EXPECT_TRUE(IsPackArchive(archive));

  const std::string packs = dir.Str() + "/packs";
  const ArchiveResult in = ImportPack(archive, packs);
  ASSERT_TRUE(in.Done) << in.Error;
  EXPECT_EQ(in.Pack, "My pack");
  EXPECT_EQ(in.Levels, 3);
  EXPECT_TRUE(in.Problems.empty());
  EXPECT_EQ(Entries(packs + "/My pack"), (std::vector<std::string>{"level1.tlv", "level2.tlv", "level3.tlv"}));
  for (int n = 1; n <= 3; ++n) {
    const std::string file = "/level" + std::to_string(n) + ".tlv";
    EXPECT_EQ(Bytes(packs + "/My pack" + file), Bytes(dir.Str() + "/mine/My pack" + file));
  }
  // A second import of the same archive goes beside the first, under a numbered name.
  const ArchiveResult again = ImportPack(archive, packs);
  ASSERT_TRUE(again.Done);
  EXPECT_EQ(again.Pack, "My pack 2") << "a pack of that name is never replaced";
  EXPECT_EQ(Entries(packs), (std::vector<std::string>{"My pack", "My pack 2"})) << "nothing else is left";
}

TEST(PackArchive, APackWithAGapOrNothingStaysHome) {
  test::ScratchDir dir;
  dir.Write("p/level1.tlv", Level("A"));
  dir.Write("p/level3.tlv", Level("C"));
  const ArchiveResult gap = ExportPack(dir.Str() + "/p", dir.Str() + "/p.zip");
  EXPECT_EQ(gap.Error, "Level 2 is missing: close the gap before the pack travels");
  EXPECT_FALSE(fs::exists(dir.Str() + "/p.zip"));
  // A folder that does not exist has no levels, so nothing is exported.
  EXPECT_FALSE(ExportPack(dir.Str() + "/empty", dir.Str() + "/e.zip").Done);
}

TEST(PackArchive, WhatTheCheckerFindsComesAlong) {
  test::ScratchDir dir;
  const std::string archive = dir.Str() + "/a.zip";
  // One entry with no walls: the import still succeeds, and the checker's findings arrive as
  // Problems and not as an Error.
  MakeZip(archive, {{"Rough/level1.tlv", "[LevelInfo]\nName=Open\n"}});
  const ArchiveResult in = ImportPack(archive, dir.Str() + "/packs");
  ASSERT_TRUE(in.Done) << in.Error;
  ASSERT_FALSE(in.Problems.empty());
  EXPECT_EQ(in.Problems.front(), "level1.tlv: 260, 400: the home base's wall is open here");
  // Entries at the archive's top level, with both levels given the same name.
  MakeZip(archive, {{"level1.tlv", Level("Loose")}, {"level2.tlv", Level("Loose")}});
  const ArchiveResult loose = ImportPack(archive, dir.Str() + "/packs");
  EXPECT_EQ(loose.Pack, "a") << "no folder inside: the archive's name";
  EXPECT_EQ(loose.Problems, std::vector<std::string>{"levels 1 and 2 are both named \"Loose\""});
}

TEST(PackArchive, AHostileArchiveBringsNothing) {
  const std::string one = Level("One");
  // In the huge case 2 << 20 adds 2,097,152 blanks to the level, twice the 1,048,576 bytes a level
  // file may hold; in the link case the entry's bytes are the link's target.
  const struct {
    const char* What;
    std::vector<Entry> Entries;
    std::string Error;
  } cases[] = {
      {"a way up", {{"../level1.tlv", one}}, "../level1.tlv: the name leads out of the pack's folder"},
      {"a way up inside", {{"p/../../level1.tlv", one}}, "p/../../level1.tlv: the name leads out of the pack's folder"},
      {"an absolute path", {{"/tmp/level1.tlv", one}}, "/tmp/level1.tlv: the name leads out of the pack's folder"},
      {"a backslash", {{"p\\..\\level1.tlv", one}}, "p\\..\\level1.tlv: the name leads out of the pack's folder"},
      {"a file that is no level file", {{"p/level1.tlv", one}, {"p/run.sh", "#!/bin/sh\n"}},
       "p/run.sh: not a level file; a pack's archive holds level1.tlv, level2.tlv, ... in one folder"},
      {"a folder in the pack", {{"p/more/level1.tlv", one}},
       "p/more/level1.tlv: not a level file; a pack's archive holds level1.tlv, level2.tlv, ... in one folder"},
      {"a number past the pack's", {{"p/level1000.tlv", one}},
       "p/level1000.tlv: not a level file; a pack's archive holds level1.tlv, level2.tlv, ... in one folder"},
      {"two packs", {{"a/level1.tlv", one}, {"b/level2.tlv", one}}, "b/level2.tlv: the archive holds more than one pack"},
      {"a link", {{"p/level1.tlv", "/etc/passwd", true}}, "p/level1.tlv: a link, not a level file"},
      {"a gap", {{"p/level1.tlv", one}, {"p/level3.tlv", one}},
       "Level 2 is missing in the archive, so the levels after it would never be played"},
      {"no level at all", {{"p/", ""}}, "The archive holds no level files"},
      {"text that is no level", {{"p/level1.tlv", "hello"}}, "level1.tlv is no level file: it has no [LevelInfo] section"},
      {"a malformed number", {{"p/level1.tlv", "[LevelInfo]\nSmallTanks=many\n"}},
       "level1.tlv: [LevelInfo] SmallTanks: 'many' is not a valid integer value"},
      {"a huge entry", {{"p/level1.tlv", one + std::string(2 << 20, ' ')}},
       "p/level1.tlv: " + std::to_string(one.size() + (2 << 20)) + " bytes, larger than the 1048576 a level file can be"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case, so what one import leaves cannot be counted against another.
    test::ScratchDir dir;
    const std::string archive = dir.Str() + "/hostile.zip", packs = dir.Str() + "/packs";
    MakeZip(archive, c.Entries);
    const ArchiveResult r = ImportPack(archive, packs);
    EXPECT_FALSE(r.Done) << c.What;
    EXPECT_EQ(r.Error, c.Error) << c.What;
    EXPECT_EQ(Entries(packs), std::vector<std::string>{}) << c.What << ": nothing kept";
    // Only the archive itself may stand in the scratch folder afterwards: no packs folder and no
    // partial file.
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"hostile.zip"}) << c.What << ": nothing written beside";
  }
}

TEST(PackArchive, AnArchiveThatLiesAboutItsSizesIsReadOnlySoFar) {
  test::ScratchDir dir;
  const std::string bomb = dir.Str() + "/bomb.zip";
  // Sixty-four megabytes of blanks pack into a few kilobytes; the archive says a hundred bytes.
  MakeZip(bomb, {{"p/level1.tlv", "[LevelInfo]\n" + std::string(64 << 20, ' ')}});
  EXPECT_LT(fs::file_size(bomb), 1u << 20);
  // Now every size field says 100 bytes while the packed data still unpacks to 64 MB; the import
  // must stop at the size stated.
  Understate(bomb, 100);
  const ArchiveResult r = ImportPack(bomb, dir.Str() + "/packs");
  EXPECT_FALSE(r.Done);
  EXPECT_EQ(r.Error, "p/level1.tlv: it does not unpack to the 100 bytes it says it holds");

  MakeZip(bomb, {});
  // Text that starts like a zip signature but is none; rfind(..., 0) == 0 checks only that the
  // error begins with this message.
  std::ofstream(bomb, std::ios::binary) << "PK not really";
  EXPECT_EQ(ImportPack(bomb, dir.Str() + "/packs").Error.rfind(bomb + " is no .zip archive", 0), 0u);
  std::vector<Entry> many;
  // 1001 entries named p/x0 to p/x1000, one past the limit of 1000; the error names the count, not
  // the entries' names.
  for (int i = 0; i < 1001; ++i) many.push_back({"p/x" + std::to_string(i), ""});
  MakeZip(bomb, many);
  EXPECT_EQ(ImportPack(bomb, dir.Str() + "/packs").Error, bomb + " holds more entries than a pack (1000 at most)");
  EXPECT_EQ(ImportPack(dir.Str() + "/none.zip", dir.Str() + "/packs").Error, dir.Str() + "/none.zip is no file");

  // Each level within bounds, but all of them together more than a pack unpacks to.
  std::vector<Entry> heavy;
  // Each level is 1 << 20 = 1,048,576 blanks, exactly the limit for one file; 32 of them make 32
  // MB, so the 33rd is the first to pass the pack's total.
  for (int n = 1; n <= 40; ++n) heavy.push_back({"p/level" + std::to_string(n) + ".tlv", std::string(1 << 20, ' ')});
  MakeZip(bomb, heavy);
  EXPECT_EQ(ImportPack(bomb, dir.Str() + "/packs").Error, "p/level33.tlv: the pack unpacks to more than 32 MB");
}

}  // namespace
}  // namespace tl
