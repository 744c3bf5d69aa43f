#pragma once
// The settings dialog's Controls page, drawn in the dialog's client area.
#include <SDL.h>

#include <array>
#include <string>

#include "frontend/play_type.h"
#include "frontend/ui/classic_look.h"

namespace tl::ui {

// Where each place of the page's focus was drawn, for the pad's focus frame.
using PagePlaces = std::array<Rect, ControlsPage::Places>;

void DrawControlsPage(PlayType& d, PagePlaces& at);

// What the key at a place is called in the keyboard's layout ("Z" at W's
// place on a French keyboard), as the page shows it.
std::string KeyLabel(KeyPlace place);

}  // namespace tl::ui
