/*
 * Opens SDL's audio device for 16-bit stereo at OutputRate and lets the mixer fill each buffer on
 * SDL's audio thread. With a WAV path set, the callback also copies output into a buffer sized in
 * advance and publishes the frame count atomically; Close writes those frames once the device has
 * stopped. If the subsystem or device fails, the object stays inert.
 */
#include "media/sdl/sdl_sound.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/machinery/wav.h"
#include "media/content/wave_list.h"

namespace tl {

std::string SdlSoundList::WavOutFromEnvironment() {
  const char* path = std::getenv("TAMBERLOCK_WAV_OUT");
  return path ? path : "";
}

SdlSoundList::SdlSoundList(std::string wavOut) : wavOut_(std::move(wavOut)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  mixer_ = std::make_unique<Mixer>(OutputRate, LoadWaveList());
  // Two samples per stereo frame: 44100 * 120 * 2 samples, made before the device starts.
  if (!wavOut_.empty()) capture_.resize(std::size_t(OutputRate) * CaptureSeconds * 2);
  SDL_AudioSpec want{};
  want.freq = OutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: the engine follows the steering without a noticeable lag
  want.callback = &SdlSoundList::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts to whatever the hardware wants, so the mixer always sees this format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // The mixer is dropped too, so Initialized is false and every call does nothing.
    Close();
    return;
  }
  // The device opens paused; this starts the callbacks.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSoundList::~SdlSoundList() { Close(); }

void SdlSoundList::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the callback to finish
  // Written only when a device ran, and after it closed, so the frame count no longer changes.
  if (device_ != 0 && !wavOut_.empty()) {
    const auto bytes = EncodeWav16(OutputRate, 2, capture_.data(), CapturedFrames() * 2);
    if (std::FILE* f = std::fopen(wavOut_.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
  }
  device_ = 0;
  mixer_.reset();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void SdlSoundList::Callback(void* self, Uint8* stream, int length) {
  auto* list = static_cast<SdlSoundList*>(self);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  // length counts bytes; a frame is two 16-bit samples, so 2048 bytes are 512 frames.
  const int frames = length / int(2 * sizeof(std::int16_t));
  list->mixer_->Render(out, frames);
  if (list->capture_.empty()) return;
  const std::size_t done = list->captured_.load(std::memory_order_relaxed);
  // Once the buffer is full, keep is 0 and later output is not kept.
  const std::size_t keep = std::min(std::size_t(frames), list->capture_.size() / 2 - done);
  std::memcpy(list->capture_.data() + done * 2, out, keep * 2 * sizeof(std::int16_t));
  // Release pairs with the acquire in CapturedFrames, so counted frames are already copied.
  list->captured_.store(done + keep, std::memory_order_release);
}

void SdlSoundList::Play(int item) {
  if (mixer_) mixer_->Play(item);
}
void SdlSoundList::Stop(int item) {
  if (mixer_) mixer_->Stop(item);
}
void SdlSoundList::SetFrequency(int item, std::int32_t hz) {
  if (mixer_) mixer_->SetFrequency(item, hz);
}
void SdlSoundList::SetPan(int item, std::int32_t pan) {
  if (mixer_) mixer_->SetPan(item, pan);
}
void SdlSoundList::SetVolume(int item, std::int32_t volume) {
  if (mixer_) mixer_->SetVolume(item, volume);
}
void SdlSoundList::SetLooped(int item, bool looped) {
  if (mixer_) mixer_->SetLooped(item, looped);
}

}  // namespace tl
