#pragma once
// Dear ImGui's frames painted by SDL's software renderer into a window's own
// surface. The dialogs are flat grey boxes of a few hundred pixels: painting
// them needs no 3D library, so none is ever loaded into the game.
#include <SDL.h>

struct ImDrawData;

namespace tl::ui {

// Gives the current ImGui context its font texture on the renderer; false
// when the texture cannot be made.
bool InitSoftwareImGui(SDL_Renderer* renderer);
// Paints ImGui's draw lists of the current context.
void RenderSoftwareImGui(ImDrawData* data);
// Releases what InitSoftwareImGui made for the current context.
void ShutdownSoftwareImGui();

}  // namespace tl::ui
