#pragma once
// Level files are INI text, read the way the Windows profile reader reads them:
// names match without regard to letter case, blanks around names and values are
// dropped, lines may end in LF or CRLF, a leading UTF-8 byte-order mark is
// skipped, and anything nobody asks for is ignored. A missing file reads as a
// file without keys. When a section appears twice only the first one counts, and
// within it the first of a repeated key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tl {

// The blanks dropped around names and values.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

class IniFile {
 public:
  // Only this much of a file is read: a level file of 401 blocks is about 20 KB.
  static constexpr std::size_t MaxFileBytes = std::size_t(1) << 20;
  // Values come back as the profile reader's C strings do: ending at a zero byte,
  // and cut to its buffer of 2048 characters.
  static constexpr std::size_t MaxValueLength = 2047;

  IniFile() = default;
  // Reads the file once. Anything that is not a readable regular file (missing,
  // a directory, a device) reads as empty.
  static IniFile Read(const std::string& path);
  // The bytes Read takes of a file: at most MaxFileBytes; nothing when it is
  // not a readable regular file.
  static std::string ReadText(const std::string& path);
  static IniFile FromText(std::string text);

  // The value of the key, or fallback when the section or the key is absent.
  std::string ReadString(std::string_view section, std::string_view key, const std::string& fallback) const;
  // Whether the file has a section of that name, with keys or without.
  bool HasSection(std::string_view section) const;

 private:
  struct Span {
    std::uint32_t Begin = 0, Length = 0;
  };
  struct Entry {
    Span Key, Value;
  };
  struct Section {
    std::size_t First = 0, Last = 0;  // its entries: entries_[First .. Last-1]
  };

  void Parse();
  std::string_view View(Span s) const { return std::string_view(text_).substr(s.Begin, s.Length); }

  std::string text_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, Section> sections_;  // by lower-case name, first occurrence only
};

}  // namespace tl
