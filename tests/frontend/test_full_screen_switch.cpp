// Alt+Enter from the main window's side: the frame timer, the back surface
// and the error box around the display's full-screen toggle.
#include <gtest/gtest.h>

#include "frontend/full_screen_switch.h"
#include "support/doubles.h"

namespace tl {
namespace {

// A screen that offers the given modes and records what was asked of it.
class FakeScreen : public ScreenModes {
 public:
  std::vector<DisplayMode> Offered;
  std::vector<std::string> Calls;
  bool Full = false, Ready = true;

  bool FullScreen() const override { return Full; }
  std::vector<DisplayMode> Modes() const override { return Offered; }
  void EnterFullScreen(const DisplayMode&) override {
    Calls.push_back("enter");
    Full = true;
  }
  void LeaveFullScreen() override {
    Calls.push_back("leave");
    Full = false;
  }
  bool Initialize() override {
    Calls.push_back("initialize");
    return Ready = true;
  }
  void Finalize() override {
    Calls.push_back("finalize");
    Ready = false;
  }
  bool Initialized() const override { return Ready; }
};

struct FullScreenRig : test::Rig {
  FakeScreen Screen;
  FullScreenRig() { Form.DXDraw.Display = {16, true, true, true}; }  // "Fixed Size" ticked
  void AltEnter() {
    SwitchFullScreen(Form, Screen, [this](bool ready) { Display.Ready = ready; });
  }
  // Frames painted by the next ticks of the frame timer.
  int FramesIn(int ticks) {
    const int before = Display.Flips;
    Ticks(ticks);
    return Display.Flips - before;
  }
};

TEST(SwitchFullScreen, GoesFullScreenAndBackWithTheFrameTimerRunningAfterEach) {
  FullScreenRig rig;
  rig.Screen.Offered = {{640, 480, 16}};
  rig.AltEnter();
  EXPECT_TRUE(rig.Screen.Full);
  EXPECT_EQ(rig.Screen.Calls, (std::vector<std::string>{"finalize", "enter", "initialize"}));
  EXPECT_GT(rig.FramesIn(3), 0);
  rig.AltEnter();
  EXPECT_FALSE(rig.Screen.Full);
  EXPECT_GT(rig.FramesIn(3), 0);
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

TEST(SwitchFullScreen, WithoutAFittingModeTheBoxShowsAndTheGamePlaysOnInItsWindow) {
  FullScreenRig rig;
  rig.Screen.Offered = {{800, 600, 16}, {1024, 768, 16}};  // no 640 x 480 mode
  rig.AltEnter();
  EXPECT_EQ(rig.Boxes.Errors, (std::vector<std::string>{"Display mode cannot be changed (640x480 16bit)"}));
  EXPECT_FALSE(rig.Screen.Full);
  EXPECT_TRUE(rig.Screen.Ready) << "the window is shown again";
  EXPECT_TRUE(rig.Display.Ready);
  EXPECT_GT(rig.FramesIn(3), 0) << "the game is not frozen";

  // The next Alt+Enter tries full screen again, and gets it once a mode fits.
  rig.Screen.Offered.push_back({640, 480, 16});
  rig.Screen.Calls.clear();
  rig.AltEnter();
  EXPECT_EQ(rig.Screen.Calls, (std::vector<std::string>{"finalize", "enter", "initialize"}));
  EXPECT_TRUE(rig.Screen.Full);
  EXPECT_EQ(rig.Boxes.Errors.size(), 1u);
  EXPECT_GT(rig.FramesIn(3), 0);
}

}  // namespace
}  // namespace tl
