/*
 * Tests the game's key/value storage: RegistryRead over an in-memory store and over no store, the
 * FileStore that keeps every key and value in one plain-text "registry" file, and
 * ConfigDirectory's choice of folder from the environment. The FileStore tests work in a
 * ScratchDir. They write with Put, read back through a fresh FileStore so the check goes through
 * the disk, and look at the raw bytes, at the registry.damaged copies kept aside and at the
 * registry.tmp a write passes through. Failures are injected by overriding WriteAll, and
 * DecodeStore and EncodeStore must round-trip whatever a random file decodes to.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "frontend/storage/file_store.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

using test::MemoryStore;
using test::ScratchDir;

// Builds a 256-byte string holding each byte value from 0 to 255 once, in order, so that names and
// values can carry NUL, control and high bytes.
std::string AllBytes() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

// Binary mode returns the bytes exactly as written, CR included. A missing file gives an empty
// string because the stream fails at once.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cases fix the reading rule. A stored value of up to 255 bytes reads up to its first NUL, and
// 256 bytes or more reads as empty. The length is checked on the stored bytes, not on the text
// before the NUL: "a\0" plus 300 'b' is 302 bytes and so reads as "".
TEST(RegistryRead, GivesTheTextAsTheGameReadsIt) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::string read;
  };
  const Case cases[] = {
      {"missing value", std::nullopt, ""},
      {"plain text", std::string("12"), "12"},
      {"255 bytes fit the buffer with their NUL", std::string(255, 'a'), std::string(255, 'a')},
      {"256 bytes are too long and read as nothing", std::string(256, 'a'), ""},
      {"a megabyte reads as nothing", std::string(1 << 20, 'a'), ""},
      {"the text ends at the first NUL", std::string("ab\0cd", 5), "ab"},
      {"an over-long value with a NUL early still reads as nothing", std::string("a\0", 2) + std::string(300, 'b'), ""},
  };
  // A fresh MemoryStore for each case, so no value is carried over from an earlier case.
  for (const Case& c : cases) {
    MemoryStore store;
    if (c.stored) store.Set("Value", *c.stored);
    EXPECT_EQ(RegistryRead(store, "Value"), c.read) << c.what;
  }
  // NoStore reads as empty text, and RegistryWrite on it returns nothing the test could check:
  // only the absence of a crash or throw is shown.
  NoStore none;
  EXPECT_EQ(RegistryRead(none, "Value"), "") << "no store at all";
  RegistryWrite(none, {{"Value", "1"}});  // lost without a word
  MemoryStore other;
  // Values is indexed by key and then by name; a value under another key must not be found by
  // RegistryRead.
  other.Values["Software\\Other"]["Value"] = "1";
  EXPECT_EQ(RegistryRead(other, "Value"), "") << "only the game's own key is read";
}

// The path goes two folders below the scratch directory, and neither folder exists yet, so the
// first Put has to create them.
TEST(FileStore, RoundTripsEveryByteInKeysNamesAndValues) {
  ScratchDir dir;
  FileStore store(dir.Str() + "/deeper/tamberlock");
  const std::string bytes = AllBytes();
  // The values cover high bytes, an empty value, every byte value, and brackets, '=', LF, CR and
  // backslashes, which the one-line-per-value format would otherwise read as structure.
  const std::vector<StoredValue> values = {
      {"HighScore1", "abc$\xA3@3\xA3$\xA4" "12500"}, {"Empty", ""}, {bytes, bytes}, {"[x]=y\n\\", "a=b\n[c]\r\n\\x41"}};
  ASSERT_TRUE(store.Put(RegistryKey, values)) << "the folders are made on the way";
  // Every byte value also serves as a key name, with its own value.
  ASSERT_TRUE(store.Put(bytes, {{"Other", "key"}}));
  // A second FileStore on the same path must read the file anew, so the checks do not rest on
  // state kept in memory.
  FileStore again(dir.Str() + "/deeper/tamberlock");
  for (const StoredValue& v : values) EXPECT_EQ(again.Get(RegistryKey, v.Name), v.Text) << v.Name;
  EXPECT_EQ(again.Get(bytes, "Other"), "key");
  EXPECT_EQ(again.Get(RegistryKey, "Other"), std::nullopt) << "values of one key stay under it";
  EXPECT_EQ(again.Get(RegistryKey, "Missing"), std::nullopt);
  // The file stays plain text: one line per value.
  const std::string text = ReadFile(again.Path());
  // High bytes appear on disk as lowercase \xNN escapes, while ASCII such as '$', '@' and digits
  // stays as it is, on a name=value line ending in LF.
  EXPECT_NE(text.find("HighScore1=abc$\\xa3@3\\xa3$\\xa412500\n"), std::string::npos) << text;
  // A directory with no file yet reads as nullopt rather than as an error.
  EXPECT_EQ(FileStore(dir.Str() + "/nothing/here").Get(RegistryKey, "HighScore1"), std::nullopt) << "no store yet";
}

// Put merges: a name given again takes the new text (B becomes 3), and names not given keep theirs
// (A stays 1).
TEST(FileStore, LaterWritesReplaceSomeValuesAndKeepTheRest) {
  ScratchDir dir;
  FileStore store(dir.Str());
  ASSERT_TRUE(store.Put(RegistryKey, {{"A", "1"}, {"B", "2"}}));
  ASSERT_TRUE(store.Put(RegistryKey, {{"B", "3"}, {"C", "4"}}));
  EXPECT_EQ(store.Get(RegistryKey, "A"), "1");
  EXPECT_EQ(store.Get(RegistryKey, "B"), "3");
  EXPECT_EQ(store.Get(RegistryKey, "C"), "4");
  // A successful write must leave no "<path>.tmp" behind.
  EXPECT_FALSE(std::filesystem::exists(store.Path() + ".tmp")) << "no temporary file is left behind";
}

// Ten values, HighScore1 to HighScore10. Each holds the given name, a fixed run of bytes and the
// score 1000 - place, so place 1 holds 999 and place 10 holds 990; the name shows which table a
// value came from.
std::vector<StoredValue> Table(const std::string& name) {
  std::vector<StoredValue> values;
  for (int place = 1; place <= 10; ++place)
    values.push_back({"HighScore" + std::to_string(place), name + "$\xA3@1\xA3$\xA4" + std::to_string(1000 - place)});
  return values;
}

// Ten places and a few settings, as a game leaves them.
std::vector<StoredValue> SavedGame() {
  std::vector<StoredValue> values = Table("abc");
  values.push_back({"PlayMode", "1"});
  values.push_back({"SimultanTanks", "7"});  // the last line of the file
  return values;
}

// Replaces the line of value `name` (without its newline) by `line`.
std::string WithLine(std::string text, const std::string& name, const std::string& line) {
  // The search includes the leading LF and the '=', so it matches only a whole name at the start
  // of a line: "HighScore1" cannot hit HighScore10. The header line comes first, so every value
  // line follows an LF.
  const std::size_t at = text.find("\n" + name + "=");
  const std::size_t end = text.find('\n', at + 1);
  // Replaces the bytes from just after that LF up to the next LF. For the last line the next LF
  // may be missing (npos), and std::string::replace then clamps the count to the rest of the
  // string.
  return text.replace(at + 1, end - at - 1, line);
}

// Each case writes a damaged registry file and reads every SavedGame value through RegistryRead.
// It then checks three things: the next Put keeps the exact old bytes in registry.damaged only
// when Damaged is set, the rewritten file keeps every value not listed as lost, and a second Put
// makes no further copy.
TEST(FileStore, ADamagedLineCostsThatLineAloneAndTheFileIsKeptAside) {
  ScratchDir made;
  ASSERT_TRUE(FileStore(made.Str()).Put(RegistryKey, SavedGame()));
  const std::string good = ReadFile(made.Path() / "registry");
  const std::string header = "Tamberlock store 1\n";
  // The header is the first line of any file Put writes, and the case bytes are built around it.
  ASSERT_EQ(good.substr(0, header.size()), header);
  struct Case {
    const char* What;
    std::string Bytes;
    std::vector<std::string> Lost;  // the values that read as nothing
    bool Damaged;                   // a copy is kept before the next write
  };
  const std::string key = good.substr(header.size(), good.find('\n', header.size()) + 1 - header.size());
  // Some cases lose nothing: a stray line, a damaged or missing header, a value before any key,
  // and a key line that cannot be read. The good values still read there, yet the file counts as
  // damaged. PlayMode=0 under the broken key line is dropped, so PlayMode still reads 1. CRLF line
  // ends and an overlong value are read without marking damage, so no copy is made.
  const Case cases[] = {
      {"a non-ASCII name typed by hand", WithLine(good, "HighScore3", "HighScore3=\xC3\x85sa$\\xa3@1\\xa3$\\xa4997"),
       {"HighScore3"}, true},
      {"a raw high byte", WithLine(good, "HighScore2", "HighScore2=\xA3"), {"HighScore2"}, true},
      {"a raw control byte", WithLine(good, "HighScore4", "HighScore4=\x01"), {"HighScore4"}, true},
      {"a NUL byte", WithLine(good, "HighScore5", std::string("HighScore5=9\0" "9", 13)), {"HighScore5"}, true},
      {"a line without =", WithLine(good, "PlayMode", "PlayMode 1"), {"PlayMode"}, true},
      {"a stray line", WithLine(good, "HighScore6", "HighScore6=abc$\\xa3@1\\xa3$\\xa4994\nstray"), {}, true},
      {"an unknown escape", WithLine(good, "HighScore7", "HighScore7=\\q"), {"HighScore7"}, true},
      {"an escape cut short", WithLine(good, "HighScore8", "HighScore8=\\x4"), {"HighScore8"}, true},
      {"a bad hex digit", WithLine(good, "HighScore9", "HighScore9=\\x4g"), {"HighScore9"}, true},
      {"a missing final newline: the last line may be cut short", good.substr(0, good.size() - 1),
       {"SimultanTanks"}, true},
      {"a last line cut short", good.substr(0, good.size() - 2), {"SimultanTanks"}, true},
      {"the header damaged", "Tamberlock st\n" + good.substr(header.size()), {}, true},
      {"another header", "Tamberlock store 2\n" + good.substr(header.size()), {}, true},
      {"no header", good.substr(header.size()), {}, true},
      {"a value before any key", header + "PlayMode=0\n" + good.substr(header.size()), {}, true},
      {"an unreadable key line loses the values under it",
       header + "[Other\n" + "PlayMode=0\n" + good.substr(header.size()), {}, true},
      {"CRLF line ends from an editor", [&] {
         std::string crlf;
         // Turns each LF of the good file into CR LF.
         for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return crlf;
       }(), {}, false},
      {"an overlong value reads as nothing; the game never writes one",
       WithLine(good, "HighScore10", "HighScore10=" + std::string(100000, 'x')), {"HighScore10"}, false},
      {"larger than any store the game writes", good + "Junk=" + std::string(FileStore::MaxFileSize, 'x') + "\n",
       {}, true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    // A fresh directory for each case, with the case bytes placed as the registry file before any
    // FileStore opens it.
    dir.Write("registry", c.Bytes);
    FileStore store(dir.Str());
    for (const StoredValue& v : SavedGame()) {
      const bool lost = std::find(c.Lost.begin(), c.Lost.end(), v.Name) != c.Lost.end();
      // Reading through RegistryRead applies its 255-byte rule. So the 100000-byte HighScore10
      // reads as empty even though the file is not marked damaged.
      EXPECT_EQ(RegistryRead(store, v.Name), lost ? "" : v.Text) << c.What << ": " << v.Name;
    }
    // The next write keeps what it could not read aside, then replaces the file.
    ASSERT_TRUE(store.Put(RegistryKey, {{"ShowBackground", "1"}})) << c.What;
    const auto aside = dir.Path() / "registry.damaged";
    EXPECT_EQ(std::filesystem::exists(aside), c.Damaged) << c.What;
    if (c.Damaged) {
      EXPECT_EQ(ReadFile(aside), c.Bytes) << c.What << ": the copy is the file as it was";
    }
    // Reads the file back as Put left it, to show that the values kept survive the rewrite.
    FileStore again(dir.Str());
    EXPECT_EQ(again.Get(RegistryKey, "ShowBackground"), "1") << c.What;
    for (const StoredValue& v : SavedGame()) {
      const bool lost = std::find(c.Lost.begin(), c.Lost.end(), v.Name) != c.Lost.end();
      if (!lost) {
        EXPECT_EQ(again.Get(RegistryKey, v.Name), v.Text) << c.What << ": " << v.Name;
      }
    }
    // The file is whole again: later writes keep no more copies.
    ASSERT_TRUE(again.Put(RegistryKey, {{"ShowBackground", "0"}})) << c.What;
    // A second copy would take the name registry.damaged.1, as the next test shows.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "registry.damaged.1")) << c.What;
  }
}

// Copies are named registry.damaged, then registry.damaged.1 up to .MaxDamagedCopies, which makes
// MaxDamagedCopies + 1 names. Each damaged file takes the first free name. The "bad" line without
// '=' marks the file damaged while A=n still reads.
TEST(FileStore, EarlierDamagedCopiesAreNeverOverwritten) {
  ScratchDir dir;
  const auto damage = [&](int n) { dir.Write("registry", "Tamberlock store 1\n[k]\nA=" + std::to_string(n) + "\nbad\n"); };
  const auto copy = [&](int n) {
    return dir.Path() / ("registry.damaged" + (n == 0 ? std::string() : "." + std::to_string(n)));
  };
  // The bound is inclusive, so every one of the MaxDamagedCopies + 1 names is used.
  for (int n = 0; n <= FileStore::MaxDamagedCopies; ++n) {
    damage(n);
    ASSERT_TRUE(FileStore(dir.Str()).Put("k", {{"B", "1"}})) << n;
    EXPECT_NE(ReadFile(copy(n)).find("A=" + std::to_string(n) + "\n"), std::string::npos) << n;
  }
  // Every name is taken: the damaged file stays as it is and the write is lost.
  damage(99);
  FileStore store(dir.Str());
  // With every name taken, Put returns false and leaves the damaged file alone. A still reads 99
  // and B was never stored.
  EXPECT_FALSE(store.Put("k", {{"B", "2"}}));
  EXPECT_EQ(store.Get("k", "A"), "99");
  EXPECT_EQ(store.Get("k", "B"), std::nullopt);
  for (int n = 0; n <= FileStore::MaxDamagedCopies; ++n)
    EXPECT_NE(ReadFile(copy(n)).find("A=" + std::to_string(n) + "\n"), std::string::npos) << n;
}

TEST(FileStore, RandomAndMangledFilesNeverCrash) {
  // Whatever a file decodes to must write back to the same values.
  StoreContents sample;
  sample[RegistryKey]["HighScore1"] = "abc$\xA3@3\xA3$\xA4" "12500";
  sample[RegistryKey]["PlayMode"] = "1";
  const std::string good = EncodeStore(sample);
  // A fixed seed gives every run the same 2000 inputs.
  std::mt19937 gen(8);
  int whole = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    // Even rounds make random bytes of 0 to 599, and every fourth round puts a valid header in
    // front so that decoding gets past it. Odd rounds overwrite 1 to 3 random bytes of a good
    // encoded store.
    if (round % 2 == 0) {
      bytes.resize(std::size_t(gen() % 600));
      for (char& c : bytes) c = static_cast<char>(gen());
      if (round % 4 == 0) bytes = "Tamberlock store 1\n" + bytes;
    } else {
      bytes = good;
      for (int flips = 1 + int(gen() % 3); flips > 0; --flips) bytes[gen() % bytes.size()] = static_cast<char>(gen());
    }
    const DecodedStore decoded = DecodeStore(bytes);
    whole += decoded.Damaged ? 0 : 1;
    // Whatever was decoded, even from damage, must encode to a file that decodes to the same
    // contents and is not damaged.
    const DecodedStore again = DecodeStore(EncodeStore(decoded.Contents));
    EXPECT_EQ(again.Contents, decoded.Contents);
    EXPECT_FALSE(again.Damaged);
  }
  EXPECT_GT(whole, 0) << "some mangled files are still whole store files";
  ScratchDir dir;
  // The explicit length of 10 keeps the NUL and the text after it in the file.
  dir.Write("registry", std::string("\xFF\xFE\x00garbage", 10));
  FileStore store(dir.Str());
  EXPECT_EQ(RegistryRead(store, "HighScore1"), "");
}

TEST(FileStore, AFileThatCannotBeReadIsNotReplaced) {
  // The values in it would be lost: the write fails instead, silently.
  ScratchDir dir;
  // A directory stands where the file belongs, so the file cannot be read: Get gives nullopt, and
  // Put returns false and leaves the directory in place.
  std::filesystem::create_directories(dir.Path() / "registry");
  FileStore store(dir.Str());
  EXPECT_EQ(store.Get(RegistryKey, "A"), std::nullopt);
  EXPECT_FALSE(store.Put(RegistryKey, {{"A", "1"}}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "registry"));
  // An empty directory string gives no place to write.
  EXPECT_FALSE(FileStore("").Put(RegistryKey, {{"A", "1"}})) << "no place for a store at all";
}

// Writes only part of the file, then fails (a full disk) or dies (a crash).
class FailingStore : public FileStore {
 public:
  FailingStore(std::string dir, bool die) : FileStore(std::move(dir)), die_(die) {}

 protected:
  // Writes only the first half of the bytes and ignores the base result. With die_ set, _exit(9)
  // ends the process at once without running destructors, as a crash would; otherwise it returns
  // false, as a full disk would.
  bool WriteAll(int fd, std::string_view bytes) override {
    FileStore::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    if (die_) _exit(9);
    return false;
  }

 private:
  bool die_;
};

// Checks that all ten places of Table(name) read back from store.
void ExpectTable(Store& store, const std::string& name) {
  for (const StoredValue& v : Table(name)) EXPECT_EQ(store.Get(RegistryKey, v.Name), v.Text) << v.Name;
}

TEST(FileStoreDeathTest, ACrashInTheMiddleOfWritingLeavesThePreviousTableReadable) {
  ScratchDir dir;
  ASSERT_TRUE(FileStore(dir.Str()).Put(RegistryKey, Table("before")));
  // EXPECT_EXIT runs the Put in a child process. The parent then finds the half-written
  // registry.tmp while registry still holds the "before" table.
  EXPECT_EXIT(FailingStore(dir.Str(), true).Put(RegistryKey, Table("after")), ::testing::ExitedWithCode(9), "");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "registry.tmp")) << "the crash came in the middle of the write";
  FileStore store(dir.Str());
  ExpectTable(store, "before");
  // A normal Put must succeed even with the stale registry.tmp still present.
  ASSERT_TRUE(store.Put(RegistryKey, Table("after"))) << "the next run writes over the half-written file";
  ExpectTable(store, "after");
}

TEST(FileStore, AFullDiskLeavesThePreviousTableAndNoTemporaryFile) {
  ScratchDir dir;
  ASSERT_TRUE(FileStore(dir.Str()).Put(RegistryKey, Table("before")));
  // On a failed write, Put returns false, removes registry.tmp and leaves the previous file
  // untouched.
  EXPECT_FALSE(FailingStore(dir.Str(), false).Put(RegistryKey, Table("after")));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "registry.tmp"));
  FileStore store(dir.Str());
  ExpectTable(store, "before");
}

// Two threads, each with its own FileStore on the same directory. Each writes 40 names of its own,
// plus a whole table at i = 0, 8, 16, 24 and 32, which is five times. All 80 names must survive,
// so neither Put may drop values the other wrote.
TEST(FileStore, TwoCopiesWritingAtOnceLoseNothingAndNeverMixTables) {
  ScratchDir dir;
  // Each copy writes its own settings and, now and then, a whole table.
  const auto copy = [&](const std::string& who) {
    FileStore store(dir.Str());
    for (int i = 0; i < 40; ++i) {
      store.Put(RegistryKey, {{who + std::to_string(i), std::to_string(i)}});
      if (i % 8 == 0) store.Put(RegistryKey, Table(who));
    }
  };
  std::thread a(copy, "a"), b(copy, "b");
  a.join();
  b.join();
  FileStore store(dir.Str());
  for (const std::string who : {"a", "b"})
    for (int i = 0; i < 40; ++i) EXPECT_EQ(store.Get(RegistryKey, who + std::to_string(i)), std::to_string(i));
  // The first letter of HighScore1 names the writer of the table, and all ten places must then
  // come from that one table. If HighScore1 is missing, the empty name fails the check.
  const std::string first = store.Get(RegistryKey, "HighScore1").value_or("");
  ExpectTable(store, first.substr(0, 1));
}

// The order the cases show: a non-empty TAMBERLOCK_CONFIG_DIR is used as it is. Otherwise an
// absolute XDG_CONFIG_HOME plus /tamberlock is used, then HOME plus /.config/tamberlock, then
// empty. An empty override and a relative XDG path are passed over.
TEST(ConfigDirectory, FollowsTheOverrideThenXdgThenHome) {
  struct Env {
    const char* name;
    std::optional<std::string> saved;
  };
  std::vector<Env> saved;
  // The three variables are saved because setenv changes them for the whole test process; they are
  // restored at the end.
  for (const char* name : {"TAMBERLOCK_CONFIG_DIR", "XDG_CONFIG_HOME", "HOME"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  const auto set = [](const char* name, const char* value) {
    // Overwrite flag 1 replaces any value already set; a null value unsets the variable.
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  struct Case {
    const char *over, *xdg, *home;
    std::string dir;
  };
  const Case cases[] = {
      {"/tmp/tl", "/xdg", "/home/p", "/tmp/tl"},
      {"", "/xdg", "/home/p", "/xdg/tamberlock"},
      {nullptr, "/xdg", "/home/p", "/xdg/tamberlock"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.config/tamberlock"},
      {nullptr, nullptr, "/home/p", "/home/p/.config/tamberlock"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    set("TAMBERLOCK_CONFIG_DIR", c.over);
    set("XDG_CONFIG_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(ConfigDirectory(), c.dir);
  }
  for (const Env& e : saved) set(e.name, e.saved ? e.saved->c_str() : nullptr);
}

}  // namespace
}  // namespace tl
