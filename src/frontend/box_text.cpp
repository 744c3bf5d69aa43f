/*
 * Lays out message-box text in lines. BoxLines first turns control characters into '?', then
 * splits the text at each newline and passes every paragraph to Fill. Fill grows a line one whole
 * UTF-8 character at a time while measure stays within maxWidth. Fill stops once lines holds one
 * line more than maxLines, so BoxLines can spot the overflow, cut back to maxLines and end the
 * last line in "...".
 */
#include "frontend/box_text.h"

namespace tl {

namespace {

// The bytes of one character: a UTF-8 sequence stays whole.
std::size_t CharacterSize(const std::string& text, std::size_t at) {
  // Continuation bytes (top bits 10) after the lead byte are counted, up to four bytes in all, so
  // a character is never split between two lines.
  std::size_t size = 1;
  while (at + size < text.size() && (static_cast<unsigned char>(text[at + size]) & 0xC0) == 0x80 && size < 4) ++size;
  return size;
}

void PopCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::string Showable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) c = '?';
  return out;
}

// One paragraph broken into lines that fit, up to one line more than wanted.
void Fill(const std::string& paragraph, float maxWidth, std::size_t maxLines,
          const std::function<float(const std::string&)>& measure, std::vector<std::string>& lines) {
  std::string line;
  for (std::size_t at = 0; at < paragraph.size() && lines.size() <= maxLines;) {
    const std::size_t size = CharacterSize(paragraph, at);
    const std::string longer = line + paragraph.substr(at, size);
    // An empty line always takes the next character, even one wider than maxWidth, so the loop
    // always moves forward.
    if (line.empty() || measure(longer) <= maxWidth) {
      line = longer;
      at += size;
      continue;
    }
    // Too wide: break at the last blank, else between two characters.
    const std::size_t blank = line.rfind(' ');
    // A blank at position 0 would leave an empty line before it, so in that case the line breaks
    // whole instead.
    if (blank != std::string::npos && blank > 0) {
      lines.push_back(line.substr(0, blank));
      line = line.substr(blank + 1);
    } else {
      lines.push_back(line);
      line.clear();
    }
    if (paragraph[at] == ' ' && line.empty()) ++at;  // a break swallows its blank
  }
  // The rest is pushed even when empty, so two newlines in a row give an empty line.
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> BoxLines(const std::string& text, float maxWidth, std::size_t maxLines,
                                  const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> lines;
  const std::string shown = Showable(text);
  for (std::size_t from = 0; lines.size() <= maxLines;) {
    const std::size_t end = shown.find('\n', from);
    Fill(shown.substr(from, end == std::string::npos ? std::string::npos : end - from), maxWidth, maxLines, measure,
         lines);
    if (end == std::string::npos) break;
    from = end + 1;
  }
  if (maxLines > 0 && lines.size() > maxLines) {
    lines.resize(maxLines);
    std::string& last = lines.back();
    while (!last.empty() && measure(last + "...") > maxWidth) PopCharacter(last);
    last += "...";
  }
  return lines;
}

}  // namespace tl
