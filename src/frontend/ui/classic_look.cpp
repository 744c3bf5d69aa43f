/*
 * Draws the look of a classic desktop dialog through Dear ImGui's draw list: flat fills, one-unit
 * lines and two-ring 3D edges in a fixed palette, with text in one embedded font. ApplyClassicLook
 * must run before the drawing helpers, since TextWidth measures with the first loaded font and
 * gives 0 when none is loaded. The interactive controls place an invisible ImGui button over their
 * rectangle through Hit, read its click, active and hover states, and then paint themselves. The
 * caller keeps the checked, selected or chosen state and passes it in again each frame.
 */
#include "frontend/ui/classic_look.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tl::embedded {
extern const std::uint8_t DialogFont[];
extern const std::size_t DialogFontSize;
}  // namespace tl::embedded

namespace tl::ui {

namespace {

constexpr ImU32 Colour(int r, int g, int b) { return IM_COL32(r, g, b, 255); }
constexpr ImU32 Face = Colour(212, 208, 200);
constexpr ImU32 Shadow = Colour(128, 128, 128);
constexpr ImU32 DarkShadow = Colour(64, 64, 64);
constexpr ImU32 Highlight = Colour(255, 255, 255);
constexpr ImU32 Text = Colour(0, 0, 0);
constexpr ImU32 GrayText = Colour(128, 128, 128);
constexpr ImU32 Selection = Colour(10, 36, 106);
// Text rows, mnemonic underlines and focus frames all use this height in dialog units; the font is
// loaded at this height times the scale.
constexpr float LineHeight = 13;
// A drop-down list with more items than this scrolls.
constexpr int MaxDropDownRows = 8;

// Every helper draws into the current window's draw list, so it must be called between that
// window's Begin and End.
ImDrawList& Draw() { return *ImGui::GetWindowDrawList(); }

// Fill is the one primitive: lines are one-unit-wide rectangles, which stay sharp with
// anti-aliasing turned off.
void Fill(float x, float y, float w, float h, ImU32 c) { Draw().AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), c); }
void HLine(float x, float y, float w, ImU32 c) { Fill(x, y, w, 1, c); }
void VLine(float x, float y, float h, ImU32 c) { Fill(x, y, 1, h, c); }

// Two rings of a 3D edge: the outer and inner top-left and bottom-right colours.
void Edge(const Rect& r, ImU32 outerTl, ImU32 outerBr, ImU32 innerTl, ImU32 innerBr) {
  HLine(r.X, r.Y, r.W - 1, outerTl);
  VLine(r.X, r.Y, r.H - 1, outerTl);
  HLine(r.X, r.Y + r.H - 1, r.W, outerBr);
  VLine(r.X + r.W - 1, r.Y, r.H, outerBr);
  HLine(r.X + 1, r.Y + 1, r.W - 3, innerTl);
  VLine(r.X + 1, r.Y + 1, r.H - 3, innerTl);
  HLine(r.X + 1, r.Y + r.H - 2, r.W - 2, innerBr);
  VLine(r.X + r.W - 2, r.Y + 1, r.H - 2, innerBr);
}

// Sunken shadows the top left and lights the bottom right, as a field or well; Raised does the
// opposite, as a button.
void Sunken(const Rect& r) { Edge(r, Shadow, Highlight, DarkShadow, Face); }
void Raised(const Rect& r) { Edge(r, Highlight, DarkShadow, Face, Shadow); }

void DrawText(float x, float y, const std::string& text, ImU32 c) {
  Draw().AddText(ImVec2(x, y), c, text.c_str(), text.c_str() + text.size());
}

// The caption without its "&", and where the underlined letter is in it.
std::string Plain(const std::string& caption, std::size_t* marked = nullptr) {
  std::string plain;
  // A single '&' marks the next character for underlining and is dropped, "&&" gives one literal
  // '&' and no mark, and a trailing '&' stays: "E&xit" gives "Exit" with marked 1, and "A&&B"
  // gives "A&B" with marked npos. When there are several marks, the last one wins.
  if (marked) *marked = std::string::npos;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      if (marked && caption[i + 1] != '&') *marked = plain.size();
      ++i;
    }
    plain += caption[i];
  }
  return plain;
}

void DrawMnemonic(float x, float y, const std::string& caption, ImU32 c) {
  std::size_t marked;
  const std::string plain = Plain(caption, &marked);
  DrawText(x, y, plain, c);
  if (marked == std::string::npos) return;
  // The underline starts after the width of the text before the marked character, is as wide as
  // that one character, and lies one unit above the bottom of the row.
  const float from = ImGui::CalcTextSize(plain.c_str(), plain.c_str() + marked).x;
  const float width = ImGui::CalcTextSize(plain.c_str() + marked, plain.c_str() + marked + 1).x;
  Fill(x + from, y + LineHeight - 1, width, 1, c);
}

// The dotted frame around the caption of the control that has the focus.
void FocusFrame(float x, float y, float w, float h) {
  // Every other unit along each side gives the dotted look; the corners come from both loops.
  for (float i = 0; i < w; i += 2) {
    Fill(x + i, y, 1, 1, Text);
    Fill(x + i, y + h - 1, 1, 1, Text);
  }
  for (float i = 0; i < h; i += 2) {
    Fill(x, y + i, 1, 1, Text);
    Fill(x + w - 1, y + i, 1, 1, Text);
  }
}

void Caption(float x, float y, const std::string& text, bool enabled, bool focused) {
  if (enabled) {
    DrawText(x, y, text, Text);
  } else {
    // Disabled text is drawn twice, a white copy one unit down and right under the gray one, which
    // gives the etched look.
    DrawText(x + 1, y + 1, text, Highlight);
    DrawText(x, y, text, GrayText);
  }
  // The frame lies one unit outside the text on each side.
  if (focused) FocusFrame(x - 1, y - 1, TextWidth(text) + 3, LineHeight + 2);
}

bool Hit(const char* id, const Rect& r) {
  // The cursor moves to the rectangle first, so the invisible button covers exactly it, and the
  // caller's following IsItem queries refer to this button.
  ImGui::SetCursorScreenPos(ImVec2(r.X, r.Y));
  return ImGui::InvisibleButton(id, ImVec2(r.W, r.H));
}

}  // namespace

void ApplyClassicLook(float scale) {
  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;  // the font lives in the program
  // With no horizontal oversampling and whole-pixel glyph positions, text stays sharp instead of
  // smoothed.
  config.OversampleH = 1;
  config.PixelSnapH = true;
  // Latin, Greek and Cyrillic names can be typed and shown, the currency
  // signs (the euro among them), and the arrows, shapes, symbols and dingbats
  // (a tick, a star) players put in names and chat lines.
  static const ImWchar ranges[] = {0x0020, 0x024F, 0x0370, 0x04FF, 0x2010, 0x205E, 0x20A0, 0x20CF,
                                   0x2190, 0x21FF, 0x2500, 0x27BF, 0};
  // The range list is static because the atlas keeps the pointer until it is built; it is
  // zero-terminated. If the font cannot be added, the result is null and no scale is set.
  ImFont* font = io.Fonts->AddFontFromMemoryTTF(const_cast<std::uint8_t*>(embedded::DialogFont),
                                                int(embedded::DialogFontSize), LineHeight * scale, &config, ranges);
  // Crisp at any scale: the glyphs are drawn at the scaled size, and are as
  // tall as LineHeight in the dialog's own units.
  if (font) font->Scale = 1 / scale;
  ImGuiStyle& style = ImGui::GetStyle();
  // Resetting to the defaults first keeps a second call from stacking on the changes of an earlier
  // one.
  style = ImGuiStyle();
  ImGui::StyleColorsLight(&style);
  // With no padding, spacing or rounding, widgets sit exactly at the rectangles the dialogs give.
  style.WindowPadding = ImVec2(0, 0);
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;
  style.PopupBorderSize = 1;
  style.PopupRounding = 0;
  style.FrameRounding = 0;
  style.FrameBorderSize = 0;
  style.FramePadding = ImVec2(3, 4);
  style.ItemSpacing = ImVec2(0, 0);
  style.AntiAliasedLines = false;
  style.AntiAliasedFill = false;
  // The window takes the dialog face colour, while fields and popups take white whether hovered or
  // active.
  style.Colors[ImGuiCol_WindowBg] = ImGui::ColorConvertU32ToFloat4(Face);
  style.Colors[ImGuiCol_PopupBg] = ImGui::ColorConvertU32ToFloat4(Highlight);
  style.Colors[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(Text);
  style.Colors[ImGuiCol_Text] = ImGui::ColorConvertU32ToFloat4(Text);
  style.Colors[ImGuiCol_FrameBg] = ImGui::ColorConvertU32ToFloat4(Highlight);
  style.Colors[ImGuiCol_FrameBgHovered] = ImGui::ColorConvertU32ToFloat4(Highlight);
  style.Colors[ImGuiCol_FrameBgActive] = ImGui::ColorConvertU32ToFloat4(Highlight);
  style.Colors[ImGuiCol_TextSelectedBg] = ImGui::ColorConvertU32ToFloat4(Colour(166, 202, 240));
}

void GroupBox(const Rect& r, const std::string& caption) {
  // The frame starts halfway down the caption row, so the caption sits across its top line; the
  // face fill behind it, two units wider on each side, blanks the line there.
  const float line = r.Y + LineHeight / 2;
  Edge({r.X, line, r.W, r.H - (line - r.Y)}, Shadow, Highlight, Highlight, Shadow);
  Fill(r.X + 6, r.Y, TextWidth(caption) + 4, LineHeight, Face);
  DrawText(r.X + 8, r.Y, caption, Text);
}

void Label(float x, float y, const std::string& text) { DrawText(x, y, text, Text); }

void PadFocus(const Rect& r) {
  constexpr float Gap = 0, Thick = 2;
  const ImU32 ring = Colour(0, 102, 255);
  // A two-unit ring drawn just outside the rectangle with no gap: for a rectangle at 10 with size
  // 20, it covers 8 to 32 on each axis.
  const float x = r.X - Gap - Thick, y = r.Y - Gap - Thick, w = r.W + 2 * (Gap + Thick), h = r.H + 2 * (Gap + Thick);
  Fill(x, y, w, Thick, ring);
  Fill(x, y + h - Thick, w, Thick, ring);
  Fill(x, y, Thick, h, ring);
  Fill(x + w - Thick, y, Thick, h, ring);
}

void EditFrame(const Rect& r) { Sunken(r); }

float TextWidth(const std::string& text) {
  // Measured with the font itself, so a box can be sized before its first frame.
  const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
  if (fonts.empty()) return 0;
  // The size is passed as FontSize times Scale, so the result is in dialog units rather than
  // screen pixels.
  const ImVec2 size = fonts[0]->CalcTextSizeA(fonts[0]->FontSize * fonts[0]->Scale, FLT_MAX, 0, text.c_str(),
                                              text.c_str() + text.size());
  // Rounds up to whole units with a small tolerance: 40.00001 becomes 41, while 40.0 stays 40.
  return std::floor(size.x + 0.99999f);
}

float WidthForCaption(const std::string& caption) { return TextWidth(caption) + TitleBarRoom; }

void CutToBytes(std::string& text, std::size_t maxBytes) {
  // Cuts the text to at most maxBytes without splitting a UTF-8 sequence: the cut steps back while
  // the byte at it is a continuation byte (10xxxxxx). With maxBytes 4 and "abc", a two-byte
  // letter, then "d", byte 4 is the letter's second byte, so the cut moves to 3 and leaves "abc".
  if (text.size() <= maxBytes) return;
  std::size_t cut = maxBytes;
  while (cut > 0 && (std::uint8_t(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

void ErrorIcon(float x, float y) {
  // A 32-unit icon at (x, y): a gray disc one unit down and right acts as the shadow under the
  // coloured disc and its outline.
  const ImVec2 centre(x + 16, y + 16);
  Draw().AddCircleFilled(ImVec2(centre.x + 1, centre.y + 1), 15, Shadow, 32);
  Draw().AddCircleFilled(centre, 15, Colour(255, 0, 0), 32);
  Draw().AddCircle(centre, 15, Colour(128, 0, 0), 32, 1);
  // Two crossing three-unit-wide white strokes, 12 units across, form the cross.
  Draw().AddLine(ImVec2(centre.x - 6, centre.y - 6), ImVec2(centre.x + 6, centre.y + 6), Highlight, 3);
  Draw().AddLine(ImVec2(centre.x + 6, centre.y - 6), ImVec2(centre.x - 6, centre.y + 6), Highlight, 3);
}

void InformationIcon(float x, float y) {
  const ImVec2 centre(x + 16, y + 16);
  Draw().AddCircleFilled(ImVec2(centre.x + 1, centre.y + 1), 15, Shadow, 32);
  Draw().AddCircleFilled(centre, 15, Highlight, 32);
  Draw().AddCircle(centre, 15, Colour(0, 0, 128), 32, 1);
  const ImU32 blue = Colour(0, 0, 255);
  // The "i" is built from a dot, a stem, a serif at the stem's top left and a base.
  Fill(centre.x - 2, centre.y - 10, 4, 4, blue);
  Fill(centre.x - 2, centre.y - 3, 4, 12, blue);
  Fill(centre.x - 4, centre.y - 3, 2, 2, blue);
  Fill(centre.x - 4, centre.y + 8, 8, 2, blue);
}

bool CheckBox(const char* id, const Rect& r, const std::string& caption, bool checked, bool enabled, bool focused) {
  // A disabled box still places its hit area, but a click on it is dropped.
  const bool clicked = Hit(id, r) && enabled;
  const bool pressed = enabled && ImGui::IsItemActive() && ImGui::IsItemHovered();
  // The 13-unit square is centred vertically in the row.
  const float top = r.Y + (r.H - 13) / 2;
  Fill(r.X, top, 13, 13, enabled && !pressed ? Highlight : Face);
  Sunken({r.X, top, 13, 13});
  if (checked) {
    const ImU32 mark = enabled ? Text : GrayText;
    // A tick of three pixels' thickness, as the classic box draws it.
    for (int k = 0; k < 3; ++k) {
      // The short stroke steps down and right from column 3 to column 5, and the long one steps up
      // and right from column 6 to column 9; each column is three units tall.
      Fill(r.X + 3 + float(k), top + 5 + float(k), 1, 3, mark);
      for (int j = 0; j < 4; ++j) Fill(r.X + 6 + float(j), top + 6 - float(j), 1, 3, mark);
    }
  }
  Caption(r.X + 17, r.Y + (r.H - LineHeight) / 2, caption, enabled, focused);
  return clicked;
}

bool RadioButton(const char* id, const Rect& r, const std::string& caption, bool selected, bool focused) {
  const bool clicked = Hit(id, r);
  const bool pressed = ImGui::IsItemActive() && ImGui::IsItemHovered();
  // The classic 12 x 12 button, pixel by pixel: a ring lit from the top left.
  // At a scale the ring is drawn with the screen's own, finer pixels.
  const float left = r.X, top = std::floor(r.Y + (r.H - 12) / 2);
  // The 12-unit square is split into one cell per screen pixel: at framebuffer scale 1.5, cells is
  // 18 and each cell is 2/3 of a unit.
  const float scale = std::max(1.0f, ImGui::GetIO().DisplayFramebufferScale.x);
  const int cells = int(std::lround(12 * scale));
  const float cell = 12.0f / float(cells);
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      // Each cell is coloured by the distance of its centre from the middle: the dot up to 1.8
      // when selected, a white well (face-coloured while pressed) up to 4.2, then the inner and
      // outer rings, darker on the upper-left half; beyond 6.1 the cell stays unpainted.
      const float dx = (float(i) + 0.5f) * cell - 6, dy = (float(j) + 0.5f) * cell - 6;
      const float d = std::sqrt(dx * dx + dy * dy);
      const bool upperLeft = dx + dy < 0;
      ImU32 c = 0;
      if (d <= 1.8f && selected) c = Text;
      else if (d <= 4.2f) c = pressed ? Face : Highlight;
      else if (d <= 5.1f) c = upperLeft ? DarkShadow : Face;
      else if (d <= 6.1f) c = upperLeft ? Shadow : Highlight;
      if (c) Fill(left + float(i) * cell, top + float(j) * cell, cell, cell, c);
    }
  }
  Caption(r.X + 17, r.Y + (r.H - LineHeight) / 2, caption, true, focused);
  return clicked;
}

bool PushButton(const char* id, const Rect& r, const std::string& caption, bool focused, bool isDefault, bool okGlyph,
                bool enabled) {
  const bool clicked = Hit(id, r) && enabled;
  const bool pressed = enabled && ImGui::IsItemActive() && ImGui::IsItemHovered();
  Rect face = r;
  // A default button gets a black outer ring, and its 3D face moves one unit inward.
  if (isDefault) {
    Edge(r, Text, Text, Text, Text);
    face = {r.X + 1, r.Y + 1, r.W - 2, r.H - 2};
  }
  if (pressed) {
    Edge(face, Shadow, Shadow, Face, Face);
  } else {
    Raised(face);
  }
  // While held down, the caption and the tick move one unit down and right.
  const float shift = pressed ? 1 : 0;
  const float glyph = okGlyph ? 15 : 0;
  // The caption and the optional 15-unit tick are centred together, with the text after the tick:
  // for a width of 75 and a caption width of 20 with the tick, x is X + 20 + 15 = X + 35.
  const float x = r.X + (r.W - TextWidth(Plain(caption)) - glyph) / 2 + glyph + shift;
  const float y = r.Y + (r.H - LineHeight) / 2 + shift;
  if (okGlyph) {
    // The green tick of the standard OK button.
    const ImU32 green = Colour(0, 128, 0);
    // The tick is drawn to the left of x, inside the 15 units reserved for it.
    for (int k = 0; k < 3; ++k) Fill(x - 15 + float(k), y + 5 + float(k), 2, 3, green);
    for (int j = 0; j < 7; ++j) Fill(x - 12 + float(j), y + 6 - float(j), 2, 3, green);
  }
  if (enabled) {
    DrawMnemonic(x, y, caption, Text);
  } else {
    DrawMnemonic(x + 1, y + 1, caption, Highlight);
    DrawMnemonic(x, y, caption, GrayText);
  }
  // The focus frame lies four units inside the button's edge.
  if (focused) FocusFrame(r.X + 4, r.Y + 4, r.W - 8, r.H - 8);
  return clicked;
}

bool PickerKey(const char* id, const Rect& r, const std::string& caption, bool lit) {
  const bool clicked = Hit(id, r);
  // A lit key gets the selection colour, a black outer ring with a white inner ring, and white
  // text.
  Fill(r.X, r.Y, r.W, r.H, lit ? Selection : Face);
  if (lit) Edge(r, Text, Text, Highlight, Highlight);
  else Raised(r);
  const float x = std::floor(r.X + (r.W - TextWidth(caption)) / 2), y = std::floor(r.Y + (r.H - LineHeight) / 2);
  DrawText(x, y, caption, lit ? Highlight : Text);
  return clicked;
}

void MnemonicLabel(float x, float y, const std::string& caption) { DrawMnemonic(x, y, caption, Text); }

void LogLine(const std::string& text) {
  // A wrap position of 0 wraps at the right edge of the current window, here the log's child
  // window.
  ImGui::PushTextWrapPos(0.0f);
  ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
  ImGui::PopTextWrapPos();
}

void WrappedLabel(const Rect& r, const std::string& text) {
  std::string line;
  float y = r.Y;
  std::size_t at = 0;
  // Words split at single spaces only. A line is drawn once the next word would pass r.W, and
  // drawing stops when another row would pass the box's bottom by more than one unit. A word wider
  // than the box is still drawn whole on its own line.
  while (at < text.size() && y + LineHeight <= r.Y + r.H + 1) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(longer) > r.W) {
      DrawText(r.X, y, line, Text);
      y += LineHeight;
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  // The last, unfinished line is drawn only when it still fits.
  if (!line.empty() && y + LineHeight <= r.Y + r.H + 1) DrawText(r.X, y, line, Text);
}

// A single raised ring around a face-filled area.
void Panel(const Rect& r) {
  Fill(r.X, r.Y, r.W, r.H, Face);
  HLine(r.X, r.Y, r.W - 1, Highlight);
  VLine(r.X, r.Y, r.H - 1, Highlight);
  HLine(r.X, r.Y + r.H - 1, r.W, Shadow);
  VLine(r.X + r.W - 1, r.Y, r.H, Shadow);
}

// A gray line over a white one gives the etched look.
void EtchedLine(float x, float y, float w) {
  HLine(x, y, w, Shadow);
  HLine(x, y + 1, w, Highlight);
}

void TextBox(const Rect& r) {
  Fill(r.X, r.Y, r.W, r.H, Highlight);
  Sunken(r);
}

int ListBox(const char* id, const Rect& r, const std::vector<std::string>& items, int selected, bool focused) {
  TextBox(r);
  // At least one row, even in a box shorter than one line.
  const int rows = std::max(1, int((r.H - 4) / LineHeight));
  // The first row shown keeps the selected one in view.
  const int first = std::clamp(selected - rows + 1, 0, std::max(0, int(items.size()) - rows));
  int clicked = -1;
  ImGui::PushID(id);
  // The clip keeps long item text inside the sunken frame.
  Draw().PushClipRect(ImVec2(r.X + 2, r.Y + 2), ImVec2(r.X + r.W - 2, r.Y + r.H - 2), true);
  for (int i = first; i < int(items.size()) && i < first + rows; ++i) {
    const Rect row{r.X + 2, r.Y + 2 + float(i - first) * LineHeight, r.W - 4, LineHeight};
    ImGui::PushID(i);
    // Gives the index of the clicked row, or -1 when no row was clicked; the selection itself
    // stays with the caller.
    if (Hit("##row", row)) clicked = i;
    ImGui::PopID();
    const bool lit = i == selected;
    if (lit) Fill(row.X, row.Y, row.W, row.H, focused ? Selection : Face);
    DrawText(row.X + 2, row.Y, items[std::size_t(i)], lit && focused ? Highlight : Text);
    if (lit && focused) FocusFrame(row.X, row.Y, row.W, row.H);
  }
  // With the focus but no selection, the frame goes on the first row.
  if (focused && (selected < 0 || items.empty())) FocusFrame(r.X + 2, r.Y + 2, r.W - 4, LineHeight);
  Draw().PopClipRect();
  ImGui::PopID();
  return clicked;
}

bool DropDownList(const char* id, const Rect& r, const char* const* items, int count, int& chosen, bool focused,
                  bool& clicked, bool enabled) {
  // The popup opened here is keyed by the same id that BeginPopup uses below.
  clicked = Hit(id, r) && enabled;
  if (clicked) ImGui::OpenPopup(id);
  Fill(r.X, r.Y, r.W, r.H, enabled ? Highlight : Face);
  Sunken(r);
  const Rect button{r.X + r.W - 2 - 16, r.Y + 2, 16, r.H - 4};
  Fill(button.X, button.Y, button.W, button.H, Face);
  Raised(button);
  const float ax = button.X + 5, ay = button.Y + button.H / 2 - 1;
  Draw().AddTriangleFilled(ImVec2(ax, ay), ImVec2(ax + 7, ay), ImVec2(ax + 3.5f, ay + 4), enabled ? Text : GrayText);
  // Only an index within the list is drawn; -1 shows an empty box.
  const bool has = chosen >= 0 && chosen < count;
  const Rect text{r.X + 3, r.Y + 3, button.X - r.X - 4, r.H - 6};
  if (focused) Fill(text.X, text.Y, text.W, text.H, Selection);
  if (focused) FocusFrame(text.X, text.Y, text.W, text.H);
  if (has) DrawText(text.X + 2, r.Y + (r.H - LineHeight) / 2, items[chosen], focused ? Highlight : enabled ? Text : GrayText);

  // The list drops down, or up where the window has no room below it; a long
  // one shows some rows at a time and scrolls.
  bool changed = false;
  const int rows = std::min(count, MaxDropDownRows);
  const float listHeight = float(rows) * LineHeight + 2;
  const float below = r.Y + r.H;
  // The list goes below when it fits in the window's height and above otherwise: 8 rows need 106
  // units, so a box whose bottom is at 300 in a window 380 high opens upward.
  const float y = below + listHeight <= ImGui::GetWindowHeight() ? below : r.Y - listHeight;
  const bool scrolls = count > rows;
  ImGui::SetNextWindowPos(ImVec2(r.X, y));
  ImGui::SetNextWindowSize(ImVec2(r.W, listHeight));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(1, 1));
  // The scrollbar is turned off only when every row fits.
  if (ImGui::BeginPopup(id, ImGuiWindowFlags_NoMove | (scrolls ? 0 : ImGuiWindowFlags_NoScrollbar))) {
    const float scroll = ImGui::GetScrollY();
    const float width = r.W - 2 - (scrolls ? ImGui::GetStyle().ScrollbarSize : 0);
    for (int i = 0; i < count; ++i) {
      // Rows are placed by hand and shifted up by the popup's scroll, so a scrolled list hits and
      // draws the right row.
      const Rect row{r.X + 1, y + 1 + float(i) * LineHeight - scroll, width, LineHeight};
      ImGui::PushID(i);
      const bool picked = Hit("##item", row);
      // The lit row is the hovered one, or the chosen one while nothing is hovered.
      const bool lit = ImGui::IsItemHovered() || (!ImGui::IsAnyItemHovered() && i == chosen);
      ImGui::PopID();
      if (lit) Fill(row.X, row.Y, row.W, row.H, Selection);
      DrawText(row.X + 2, row.Y, items[i], lit ? Highlight : Text);
      if (picked) {
        chosen = i;
        changed = true;
        ImGui::CloseCurrentPopup();
      }
    }
    ImGui::EndPopup();
  }
  ImGui::PopStyleVar();
  // True only on the frame a row is picked; `clicked` separately reports a click on the box
  // itself.
  return changed;
}

}  // namespace tl::ui
