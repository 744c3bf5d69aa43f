#include "frontend/ui/imgui_software.h"

#include <imgui.h>

#include <cmath>
#include <vector>

namespace tl::ui {

namespace {

struct Backend {
  SDL_Renderer* Renderer = nullptr;
  SDL_Texture* Font = nullptr;
  std::vector<float> Corners;  // a list's corners in window pixels, when the window is scaled
};

Backend* Current() { return static_cast<Backend*>(ImGui::GetIO().BackendRendererUserData); }

}  // namespace

bool InitSoftwareImGui(SDL_Renderer* renderer) {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  // ImGui's colours are bytes R, G, B, A in memory, as SDL's RGBA32 names them.
  SDL_Texture* font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!font) return false;
  SDL_UpdateTexture(font, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(font, SDL_ScaleModeNearest);
  auto* backend = new Backend{renderer, font, {}};
  io.BackendRendererUserData = backend;
  io.BackendRendererName = "tamberlock_software";
  // Long lists are drawn in parts of fewer than 65536 corners each.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.Fonts->SetTexID(static_cast<ImTextureID>(font));
  return true;
}

namespace {

// The corners of a list in the window's pixels. ImGui places things in the
// dialog's own units; at a scale each corner is moved to the nearest whole
// pixel, so that edges stay sharp and the glyphs, rasterised at the scaled
// size, meet the screen pixel for pixel.
const float* CornersInPixels(const ImDrawList& list, ImVec2 scale, std::vector<float>& out, int& stride) {
  stride = int(sizeof(ImDrawVert));
  if (scale.x == 1 && scale.y == 1) return &list.VtxBuffer.Data[0].pos.x;
  out.resize(std::size_t(list.VtxBuffer.Size) * 2);
  for (int i = 0; i < list.VtxBuffer.Size; ++i) {
    out[std::size_t(2 * i)] = std::round(list.VtxBuffer.Data[i].pos.x * scale.x);
    out[std::size_t(2 * i + 1)] = std::round(list.VtxBuffer.Data[i].pos.y * scale.y);
  }
  stride = int(2 * sizeof(float));
  return out.data();
}

}  // namespace

void RenderSoftwareImGui(ImDrawData* data) {
  Backend* backend = Current();
  if (!backend || !data) return;
  SDL_Renderer* renderer = backend->Renderer;
  const ImVec2 origin = data->DisplayPos, scale = data->FramebufferScale;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    if (list->VtxBuffer.Size == 0) continue;
    int positionStride = 0;
    const float* positions = CornersInPixels(*list, scale, backend->Corners, positionStride);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      const int left = int(std::floor((cmd.ClipRect.x - origin.x) * scale.x));
      const int top = int(std::floor((cmd.ClipRect.y - origin.y) * scale.y));
      const SDL_Rect clip{left, top, int(std::ceil((cmd.ClipRect.z - origin.x) * scale.x)) - left,
                          int(std::ceil((cmd.ClipRect.w - origin.y) * scale.y)) - top};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      const ImDrawVert* corners = list->VtxBuffer.Data + cmd.VtxOffset;
      const float* at = reinterpret_cast<const float*>(reinterpret_cast<const char*>(positions) +
                                                       std::size_t(positionStride) * cmd.VtxOffset);
      const int count = list->VtxBuffer.Size - int(cmd.VtxOffset);
      constexpr int Stride = int(sizeof(ImDrawVert));
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), at, positionStride,
                            reinterpret_cast<const SDL_Color*>(&corners->col), Stride, &corners->uv.x, Stride, count,
                            list->IdxBuffer.Data + cmd.IdxOffset, int(cmd.ElemCount), int(sizeof(ImDrawIdx)));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void ShutdownSoftwareImGui() {
  Backend* backend = Current();
  if (!backend) return;
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->SetTexID(nullptr);
  SDL_DestroyTexture(backend->Font);
  io.BackendRendererUserData = nullptr;
  io.BackendRendererName = nullptr;
  io.BackendFlags &= ~ImGuiBackendFlags_RendererHasVtxOffset;
  delete backend;
}

}  // namespace tl::ui
