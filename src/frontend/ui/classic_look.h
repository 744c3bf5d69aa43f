#pragma once
// The dialogs' controls in the look of a classic desktop dialog, each placed
// at an exact pixel rectangle of the client area. Every control returns true
// when it was clicked; the caller decides what a click means.
#include <string>
#include <vector>

namespace tl::ui {

struct Rect {
  float X, Y, W, H;
};

// The dialog font (8 point, 13 pixels a line) and the colours. At a scale
// the font is rasterised at the scaled size, and the dialogs still place
// things in their own units: the renderer scales those (DialogPainter).
void ApplyClassicLook(float scale = 1);

void GroupBox(const Rect& r, const std::string& caption);
// The focus as a pad's player sees it from the sofa: a thick frame around the
// whole control, drawn where the dotted one of the keyboard is easy to miss.
void PadFocus(const Rect& r);
void Label(float x, float y, const std::string& text);
// The icons of the message boxes, 32 x 32: an error is a red disc with a
// white cross, a notice a white disc with a blue "i".
void ErrorIcon(float x, float y);
void InformationIcon(float x, float y);
// Width of a text in the dialog font; it needs the font, not a frame.
float TextWidth(const std::string& text);
// Room a window manager's title bar takes beside the caption: the window's
// icon, up to three buttons (some managers give every window all three) and
// the margins.
constexpr float TitleBarRoom = 160;
// The narrowest client area whose title bar shows the whole caption.
float WidthForCaption(const std::string& caption);
// Cuts a typed text to at most maxBytes bytes, whole characters at a time.
void CutToBytes(std::string& text, std::size_t maxBytes);
// The sunken edge around an edit line drawn by ImGui.
void EditFrame(const Rect& r);
bool CheckBox(const char* id, const Rect& r, const std::string& caption, bool checked, bool enabled, bool focused);
bool RadioButton(const char* id, const Rect& r, const std::string& caption, bool selected, bool focused);
// A push button; `isDefault` gives it the dark frame of the button that Enter
// presses. An "&" in the caption underlines the letter after it. A disabled
// button is grey and cannot be clicked.
bool PushButton(const char* id, const Rect& r, const std::string& caption, bool focused, bool isDefault,
                bool okGlyph = false, bool enabled = true);
// A key of the letter picker: a small raised button, or lit where the
// picker's cursor is.
bool PickerKey(const char* id, const Rect& r, const std::string& caption, bool lit);
// A label whose "&" underlines the letter after it.
void MnemonicLabel(float x, float y, const std::string& caption);
// Text broken at spaces into lines that fit the rectangle's width.
void WrappedLabel(const Rect& r, const std::string& text);
// One entry of a log in the space it is drawn in: a line wider than the
// space goes on below, broken at a space or, in a long word, anywhere.
void LogLine(const std::string& text);
// A raised panel, and the etched line that separates a dialog's buttons.
void Panel(const Rect& r);
void EtchedLine(float x, float y, float w);
// A list box: one row per item, the selected one highlighted, scrolled so that
// it shows. The row clicked, or -1.
int ListBox(const char* id, const Rect& r, const std::vector<std::string>& items, int selected, bool focused);
// The sunken white box of a multi-line text.
void TextBox(const Rect& r);
// A drop-down list without typing; the chosen item or -1. Returns true when an
// item was chosen. A disabled list is grey and does not open.
bool DropDownList(const char* id, const Rect& r, const char* const* items, int count, int& chosen, bool focused,
                  bool& clicked, bool enabled = true);

}  // namespace tl::ui
