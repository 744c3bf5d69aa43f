#include "virtual_pad.h"

#include <cstdlib>

#include "media/sdl/png_writer.h"

namespace tl::ui::test {

namespace {

// Updates of the pad with nothing in the event queue before the next press:
// the one that empties the queue, then a dialog's own waiting.
constexpr int QuietUpdates = 8;
// About three seconds of a dialog's waiting after the script's end.
constexpr int GiveUpAfter = 3000;

std::string MappingFor(int device) {
  char guid[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
  // Button k of the joystick is the controller's button k, axis k its axis k.
  return std::string(guid) +
         ",Tamberlock test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
         "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
         "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
}

}  // namespace

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Tamberlock test pad";
  desc.userdata = this;
  desc.Update = &VirtualPad::Update;
  device_ = SDL_JoystickAttachVirtualEx(&desc);
  if (device_ < 0) return;
  SDL_GameControllerAddMapping(MappingFor(device_).c_str());
  // Held open as the game holds its pad.
  pad_ = SDL_GameControllerOpen(device_);
}

VirtualPad::~VirtualPad() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
}

void VirtualPad::ShotBefore(int press, std::string caption, std::string file) {
  shotPress_ = press;
  shotCaption_ = std::move(caption);
  shotFile_ = std::move(file);
}

void VirtualPad::Release() {
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad_);
  if (const auto* button = std::get_if<SDL_GameControllerButton>(&held_))
    SDL_JoystickSetVirtualButton(stick, *button, SDL_RELEASED);
  else
    SDL_JoystickSetVirtualAxis(stick, std::get<Lean>(held_).Axis, 0);
  pressing_ = false;
}

void VirtualPad::Step() {
  if (pressing_) {
    Release();
    return;
  }
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
    quiet_ = 0;
    return;
  }
  ++quiet_;
  if (script_.empty()) {
    if (quiet_ == GiveUpAfter) {
      gaveUp_ = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    return;
  }
  if (quiet_ < QuietUpdates) return;
  if (pressed_ == shotPress_) Shoot();
  held_ = script_.front();
  script_.pop_front();
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad_);
  if (const auto* button = std::get_if<SDL_GameControllerButton>(&held_))
    SDL_JoystickSetVirtualButton(stick, *button, SDL_PRESSED);
  else
    SDL_JoystickSetVirtualAxis(stick, std::get<Lean>(held_).Axis, std::get<Lean>(held_).Value);
  pressing_ = true;
  quiet_ = 0;
  ++pressed_;
}

void VirtualPad::Shoot() {
  const char* folder = std::getenv("TL_DIALOG_SHOTS");
  if (!folder) return;
  // Windows are numbered as they are made: the newest with the caption.
  for (Uint32 id = 64; id > 0; --id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (!window || shotCaption_ != SDL_GetWindowTitle(window)) continue;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    Picture shot(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        Uint8 r, g, b;
        SDL_GetRGB(row[x], surface->format, &r, &g, &b);
        shot.Set(x, y, Rgb(r, g, b));
      }
    }
    WritePng(shot, std::string(folder) + "/" + shotFile_);
    return;
  }
}

}  // namespace tl::ui::test
