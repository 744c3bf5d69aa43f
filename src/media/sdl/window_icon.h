#pragma once
#include <SDL.h>

namespace tl {

// Gives the window the program's icon, for window managers that show the
// window's own picture (desktops that go by the desktop entry use the
// installed icon instead).
void SetWindowIcon(SDL_Window* window);

}  // namespace tl
