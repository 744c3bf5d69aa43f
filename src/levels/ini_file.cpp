/*
 * Parses INI text into offsets over one kept copy of the text. Each entry holds begin and length
 * spans into text_, and each section holds the range of entries that follow its first header. Read
 * takes at most MaxFileBytes through ReadText, and FromText trims the text and parses it. Lookups
 * find the section by its lower-cased name and then scan that section's entries in file order, so
 * the first matching key wins.
 */
#include "levels/ini_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tl {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII letters only; every other byte, UTF-8 included, is left unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::string IniFile::ReadText(const std::string& path) {
  std::string text;
  std::error_code ec;
  // A missing path, a directory or a failed status check all give empty text.
  if (!std::filesystem::is_regular_file(path, ec)) return text;
  std::ifstream in(path, std::ios::binary);
  if (!in) return text;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // When the size can't be learned, the buffer takes MaxFileBytes and the resize below cuts it to
  // the bytes the read actually returned.
  text.resize(ec ? MaxFileBytes : std::min<std::uintmax_t>(size, MaxFileBytes));
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(std::size_t(in.gcount()));
  return text;
}

IniFile IniFile::Read(const std::string& path) { return FromText(ReadText(path)); }

IniFile IniFile::FromText(std::string text) {
  IniFile ini;
  ini.text_ = std::move(text);
  if (ini.text_.size() > MaxFileBytes) ini.text_.resize(MaxFileBytes);
  ini.Parse();
  return ini;
}

void IniFile::Parse() {
  std::string_view all(text_);
  // A leading UTF-8 byte-order mark is skipped, so it never becomes part of the first name.
  std::size_t pos = all.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  Section* current = nullptr;  // null before the first section and inside a repeated one
  while (pos < all.size()) {
    std::size_t end = all.find('\n', pos);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(pos, end - pos);
    const std::size_t lineStart = pos;
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      std::string_view name = trimmed.substr(1);
      // The name ends at the first ']', or at the line's end if there is none; "[ Wall3 ]" gives
      // "Wall3".
      name = Trim(name.substr(0, name.find(']')));
      // A new section starts with an empty range at the current entry count. For a repeated name
      // the first range stays, and current becomes null, so the repeat's lines are dropped.
      auto [it, fresh] = sections_.try_emplace(LowerCase(name), Section{entries_.size(), entries_.size()});
      current = fresh ? &it->second : nullptr;
      continue;
    }
    const std::size_t eq = line.find('=');
    // Skips lines before any section, lines inside a repeated section and lines without '='. The
    // split is at the first '=', so "a=b=c" gives key a and value b=c.
    if (!current || eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (key.empty()) continue;
    const auto span = [&](std::string_view part) {
      // Spans are offsets into text_, found from the view's place within the line; text is cut to
      // 1 MiB, so 32 bits hold them.
      return Span{std::uint32_t(lineStart + std::size_t(part.data() - line.data())), std::uint32_t(part.size())};
    };
    entries_.push_back({span(key), span(value)});
    // A section's entries stay contiguous, because the next header starts its range at the current
    // size.
    current->Last = entries_.size();
  }
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, const std::string& fallback) const {
  const auto found = sections_.find(LowerCase(section));
  if (found == sections_.end()) return fallback;
  for (std::size_t i = found->second.First; i < found->second.Last; ++i) {
    const Entry& e = entries_[i];
    if (!SameName(View(e.Key), key)) continue;
    std::string_view value = View(e.Value);
    // With no zero byte, find returns npos, so min keeps MaxValueLength.
    value = value.substr(0, std::min(value.find('\0'), MaxValueLength));
    return std::string(value);
  }
  return fallback;
}

bool IniFile::HasSection(std::string_view section) const { return sections_.count(LowerCase(section)) != 0; }

}  // namespace tl
