/*
 * Shows the pack of the level in hand as a scrolling strip of thumbnails, with the buttons that
 * change its order. Refresh works out the folder and number from the editor's path and lists the
 * folder's level numbers. Draw calls Refresh when the path changes or every LookAgainMs. Each
 * item's picture comes from ThumbOf, which reads a file again only when it changes, or, for the
 * level in hand, from the editor's level as it is now. Draw only returns requests; the caller
 * opens files and changes the order.
 */
#include "editor/ui/pack_strip.h"

#include <imgui.h>

#include <algorithm>

#include "editor/editor_layout.h"
#include "editor/level_file_io.h"
#include "editor/ui/canvas.h"
#include "frontend/startup/pack_folder.h"
#include "frontend/ui/classic_look.h"

namespace tl::ui {

namespace {

namespace fs = std::filesystem;

// An item's height includes a 4-pixel gap below its picture and caption; ButtonsHeight is kept
// clear at the strip's foot for the buttons.
constexpr float ItemHeight = 82, ButtonsHeight = 148;
// The same 80 by 60 rectangle DrawItem draws the picture in, so it is shown without further
// scaling.
constexpr PixelSize ThumbSize{80, 60};
// How long, in milliseconds, Draw waits before it looks at the folder again.
constexpr std::uint32_t LookAgainMs = 2000;

// The numbers to show: the folder's, with the level in hand put in its sorted place when its file
// is not there yet. For example {1, 2, 4} with 3 in hand gives {1, 2, 3, 4}. With 0 in hand
// nothing is added. The numbers must be sorted for the binary search.
std::vector<std::int32_t> Shown(std::vector<std::int32_t> numbers, std::int32_t inHand) {
  if (inHand > 0 && !std::binary_search(numbers.begin(), numbers.end(), inHand))
    numbers.insert(std::upper_bound(numbers.begin(), numbers.end(), inHand), inHand);
  return numbers;
}

}  // namespace

void PackStrip::Refresh() {
  path_ = editor_.Path();
  const fs::path p(path_);
  // A path whose file name carries no level number leaves the folder empty, and the strip shows
  // only the hint to save.
  const auto n = path_.empty() ? std::nullopt : LevelFileNumber(p.filename().string());
  // A bare file name stands for the current directory.
  folder_ = n ? FolderWithSlash(p.has_parent_path() ? p.parent_path().string() : ".") : std::string();
  number_ = n.value_or(0);
  numbers_ = folder_.empty() ? std::vector<std::int32_t>{} : ListPackFolder(folder_).Numbers;
  // The time of this look, from which Draw counts the next.
  lookedAt_ = SDL_GetTicks();
}

// Whether the level in hand has a file in the folder; the order buttons need one.
bool PackStrip::HasFile() const { return std::binary_search(numbers_.begin(), numbers_.end(), number_); }

// A file is read again only when its write time or size differs from the last read. A file that
// cannot be looked at gives size 0 and the same time each frame, so it is read once and not again
// until that changes.
PackStrip::Thumb& PackStrip::ThumbOf(SDL_Renderer* renderer, std::int32_t n) {
  Thumb& t = thumbs_[n];
  const std::string path = folder_ + LevelFileNameOf(n);
  std::error_code ec;
  const auto written = fs::last_write_time(path, ec);
  const std::uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  if (t.Read && written == t.Written && size == t.Size) return t;
  t.Read = true;
  t.Written = written;
  t.Size = size;
  OpenedLevel opened = OpenLevelFile(path);
  // A file that does not read is named "(no level)".
  t.Name = opened.Result == OpenedLevel::Status::Read ? opened.Level.Name : "(no level)";
  t.Texture.Upload(renderer, resizer_.Resize(pictures_.Paint(opened.Level), ThumbSize));
  return t;
}

void PackStrip::DrawItem(SDL_Renderer* renderer, std::int32_t n, float x, float y, StripRequests& asked,
                         std::string& hover) {
  const bool inHand = n == number_;
  Thumb* thumb = nullptr;
  if (inHand) {
    // The level in hand as it is now, saved or not.
    if (!inHand_.Read || inHandShown_ != editor_.Level()) {
      inHand_.Texture.Upload(renderer, resizer_.Resize(pictures_.Paint(editor_.Level()), ThumbSize));
      inHandShown_ = editor_.Level();
      inHand_.Read = true;
    }
    inHand_.Name = editor_.Level().Name;
    thumb = &inHand_;
  } else {
    thumb = &ThumbOf(renderer, n);
  }
  ImGui::SetCursorScreenPos(ImVec2(x, y));
  const std::string id = "##level" + std::to_string(n);
  // A click on the level in hand asks for nothing.
  if (ImGui::InvisibleButton(id.c_str(), ImVec2(96, ItemHeight - 4)) && !inHand)
    asked.Open = folder_ + LevelFileNameOf(n);
  if (ImGui::IsItemHovered())
    hover = "Level " + std::to_string(n) + ": " + thumb->Name + (inHand ? " (in hand)" : " (click to open it)");
  if (inHand) Canvas().AddRectFilled(ImVec2(x, y), ImVec2(x + 96, y + ItemHeight - 4), IM_COL32(10, 36, 106, 255));
  Canvas().AddImage(thumb->Texture.Id(), ImVec2(x + 8, y + 3), ImVec2(x + 88, y + 63));
  const std::string caption = std::to_string(n) + " " + thumb->Name;
  // The caption is cut at the item's edges so a long name does not run into its neighbours.
  Canvas().PushClipRect(ImVec2(x + 2, y), ImVec2(x + 94, y + ItemHeight), true);
  Canvas().AddText(ImVec2(x + 4, y + 64), inHand ? IM_COL32(255, 255, 255, 255) : IM_COL32(0, 0, 0, 255),
                 caption.c_str(), caption.c_str() + caption.size());
  Canvas().PopClipRect();
}

StripRequests PackStrip::Draw(SDL_Renderer* renderer, const PixelRect& strip, std::string& hover) {
  // Unsigned subtraction gives the elapsed time even when the tick counter wraps.
  if (editor_.Path() != path_ || SDL_GetTicks() - lookedAt_ > LookAgainMs) Refresh();
  StripRequests asked;
  const float x = float(strip.X), y = float(strip.Y), w = float(strip.W), h = float(strip.H);
  // folder_ ends with a slash, so its parent path is the folder itself and the name is the
  // folder's own.
  const std::string name = folder_.empty() ? "no pack" : fs::path(folder_).parent_path().filename().string();
  GroupBox({x, y, w, h}, EndThatFits(name, w - 24, [](const std::string& t) { return TextWidth(t); }));
  const std::vector<std::int32_t> shown = Shown(numbers_, number_);
  const auto gap = FirstGap(numbers_);

  ImGui::SetCursorScreenPos(ImVec2(x + 4, y + 16));
  ImGui::BeginChild("##strip", ImVec2(w - 6, h - 20 - ButtonsHeight), false);
  if (folder_.empty()) Label(x + 8, y + 20, "Save the level as");
  if (folder_.empty()) Label(x + 8, y + 34, "levelN.tlv to see");
  if (folder_.empty()) Label(x + 8, y + 48, "its pack here.");
  float at = ImGui::GetCursorScreenPos().y;
  const float left = ImGui::GetCursorScreenPos().x;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0 && shown[i] != shown[i - 1] + 1) {
      // Where the numbering breaks off, the game stops.
      const std::string missing = "level " + std::to_string(shown[i - 1] + 1) + " missing";
      Canvas().AddText(ImVec2(left + 4, at), IM_COL32(200, 0, 0, 255), missing.c_str(), missing.c_str() + missing.size());
      at += 16;
    }
    ImGui::SetCursorScreenPos(ImVec2(left, at));
    // Items out of the child's view are skipped, so only visible files are read; the position
    // still advances past them.
    if (ImGui::IsRectVisible(ImVec2(96, ItemHeight))) DrawItem(renderer, shown[i], left, at, asked, hover);
    at += ItemHeight;
  }
  ImGui::SetCursorScreenPos(ImVec2(left, at));
  // The dummy stretches the child's content down to the last item, so the strip can scroll to it.
  ImGui::Dummy(ImVec2(1, 1));
  ImGui::EndChild();

  const float by = y + h - ButtonsHeight + 2;
  const bool file = HasFile();
  using C = StripRequests::Change;
  const auto button = [&](const char* id, Rect r, const char* caption, bool enabled, C change) {
    if (PushButton(id, r, caption, false, false, false, enabled)) asked.Asked = change;
  };
  // When file is true number_ is in numbers_, so shown is never empty here and front and back are
  // safe to read.
  button("##up", {x + 8, by, 46, 25}, "Up", file && shown.front() != number_, C::Up);
  button("##down", {x + 58, by, 46, 25}, "Down", file && shown.back() != number_, C::Down);
  button("##insert", {x + 8, by + 29, 96, 25}, "Insert", file, C::Insert);
  button("##duplicate", {x + 8, by + 58, 96, 25}, "Duplicate", file, C::Duplicate);
  button("##delete", {x + 8, by + 87, 96, 25}, "Delete", file, C::Delete);
  // The gap button appears only while the numbering has a gap.
  if (gap) {
    button("##gaps", {x + 8, by + 116, 96, 25}, "Close the gap", true, C::CloseGaps);
    if (ImGui::IsItemHovered()) hover = "Level " + std::to_string(*gap) + " is missing: renumbers the levels from 1";
  }
  return asked;
}

}  // namespace tl::ui
