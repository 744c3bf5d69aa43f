// The dialog windows on SDL's dummy video driver: they paint in software,
// hold their ImGui context only while they exist, and fit their captions.
#include <gtest/gtest.h>

#include <imgui.h>

#include <array>
#include <cstdlib>

#include "frontend/storage/high_scores.h"
#include "frontend/ui/classic_look.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/modal_window.h"
#include "dialog_video.h"

namespace tl::ui {
namespace {

using test::DialogVideo;

TEST_F(DialogVideo, AWindowPaintsTheClassicFaceInSoftwareAndTakesItsContextAlong) {
  ASSERT_EQ(ImGui::GetCurrentContext(), nullptr);
  {
    DialogWindow window("Tamberlock", 193, 349, WindowKind::Dialog);
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_OPENGL, 0u) << "no 3D pipeline";
    EXPECT_EQ(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_RESIZABLE, 0u) << "a dialog keeps its size";
    window.BeginFrame(193, 349);
    Label(8, 8, "Choose Play Mode");
    window.EndFrame();
    SDL_Surface* surface = SDL_GetWindowSurface(window.Window());
    ASSERT_NE(surface, nullptr);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[100 * (surface->pitch / 4) + 100], surface->format, &r, &g,
               &b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{212, 208, 200})) << "the dialog face";
  }
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr) << "the context went with its window";
}

TEST_F(DialogVideo, BoxesAreAsWideAsTheirCaptionsNeed) {
  DialogWindow window("Tamberlock", 300, 100, WindowKind::Dialog);
  ASSERT_TRUE(window.Open());
  InContext in(window.Context());
  for (const std::string& caption : {HighScoreCaption, CheaterCaption, std::string(60, 'W')}) {
    const float text = TextWidth(caption);
    EXPECT_GT(text, 0);
    EXPECT_GE(float(InputBoxWidth(caption)), text + TitleBarRoom) << caption;
    EXPECT_GE(WidthForCaption(caption), text + TitleBarRoom);
  }
  EXPECT_EQ(InputBoxWidth("Tamberlock"), 270) << "a short caption keeps the usual width";
}

TEST_F(DialogVideo, TheFontDrawsTheSymbolsPlayersPutInNames) {
  DialogWindow window("Tamberlock", 300, 100, WindowKind::Dialog);
  ASSERT_TRUE(window.Open());
  InContext in(window.Context());
  ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  // A tick, a star, an arrow, a box corner, a dash, the euro and a few letters beyond ASCII.
  for (const ImWchar c : {0x2713, 0x2605, 0x2192, 0x250C, 0x2014, 0x20AC, 0x00E9, 0x03A9, 0x0416})
    EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << int(c) << " would show as '?'";
}

// A chat line wider than the log goes on below; none is cut at the edge.
TEST_F(DialogVideo, ALogLineWiderThanItsSpaceGoesOnBelow) {
  DialogWindow window("Chat window", 300, 200, WindowKind::Normal);
  ASSERT_TRUE(window.Open());
  const std::string words = "Anna > the enemies come from the left, watch the bridge and the forest on the right";
  const std::string word(120, 'x');
  struct Case {
    std::string Text;
    int Lines;
  };
  for (const Case& c : {Case{"Bert > hi", 1}, Case{words, 4}, Case{"Bert > " + word, 5}}) {
    window.BeginFrame(300, 200);
    ImGui::BeginChild("##log", ImVec2(120, 180));
    LogLine(c.Text);
    const ImVec2 size = ImGui::GetItemRectSize();
    ImGui::EndChild();
    window.EndFrame();
    EXPECT_LE(size.x, 120) << c.Text;
    EXPECT_GE(size.y, float(c.Lines) * ImGui::GetFontSize()) << c.Text;
    if (c.Lines == 1) {
      EXPECT_LT(size.y, 2 * ImGui::GetFontSize());
    }
  }
}

TEST_F(DialogVideo, WhatABoxUncoversOfTheGameWindowIsPaintedAgain) {
  SDL_Window* game = SDL_CreateWindow("Tamberlock", 0, 0, 640, 480, 0);
  ASSERT_NE(game, nullptr);
  int repaints = 0, frames = 0;
  {
    ModalWindow box("CHEATER - CHEATER", 300, 100, Owner{game, [&] { ++repaints; }});
    ASSERT_TRUE(box.Open());
    box.SetIdleRepaint(1);
    box.Run([&](const ModalInput&) {
      if (++frames == 1) {
        // The box before this one has just closed over the game window.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = SDL_GetWindowID(game);
        SDL_PushEvent(&e);
      }
      return repaints == 0 && frames < 20;
    });
  }
  EXPECT_EQ(repaints, 1);
  SDL_DestroyWindow(game);
}

// While a box is up, what must go on (the session's receiving) runs after
// every batch of events, and the network's wake-ups alone do not paint the box.
TEST_F(DialogVideo, WhatMustGoOnRunsWhileABoxIsUp) {
  SDL_Window* game = SDL_CreateWindow("Tamberlock", 0, 0, 640, 480, 0);
  ASSERT_NE(game, nullptr);
  const Uint32 wake = SDL_RegisterEvents(1);
  const auto wakeUp = [wake] {
    SDL_Event e{};
    e.type = wake;
    SDL_PushEvent(&e);
  };
  int frames = 0, meanwhile = 0;
  {
    ModalWindow box("Tamberlock", 300, 100, Owner{game, [] {}, [&] {
                      ++meanwhile;
                      SDL_Delay(5);
                      wakeUp();
                    }});
    ASSERT_TRUE(box.Open());
    box.SetIdleRepaint(400);
    box.Run([&](const ModalInput&) {
      if (++frames == 1) wakeUp();
      return meanwhile < 30;
    });
  }
  EXPECT_GE(meanwhile, 30);
  EXPECT_LT(frames, 10) << "painted as it was shown, then when its idle time was up, not at every wake-up";
  SDL_DestroyWindow(game);
}

}  // namespace
}  // namespace tl::ui
