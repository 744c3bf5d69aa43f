/*
 * Counts the frames sent and received on one connection. After Resumable, it also keeps the sent
 * frames in order so they can be sent again. While resuming, keptFrom_ plus the number of kept
 * frames always equals sent_.
 */
#include "media/net/message_link.h"

namespace tl {

void MessageLink::Resumable() {
  if (resumes_) return;
  resumes_ = true;
  keptFrom_ = sent_;
}

void MessageLink::Sent(const Frame& frame) {
  ++sent_;
  if (!resumes_) return;
  kept_.push_back(frame);
  keptBytes_ += frame.size();
  if (keptBytes_ <= KeepLimit) return;
  // The other side confirms nothing: no drop could be made good.
  resumes_ = false;
  kept_.clear();
  keptBytes_ = 0;
}

std::optional<std::uint32_t> MessageLink::ConfirmationDue() {
  if (received_ == told_) return std::nullopt;
  told_ = received_;
  return received_;
}

void MessageLink::Confirmed(std::uint32_t count) {
  if (!resumes_ || count > sent_ || count < keptFrom_) return;
  while (keptFrom_ < count) {
    keptBytes_ -= kept_.front().size();
    kept_.pop_front();
    ++keptFrom_;
  }
}

std::optional<std::vector<MessageLink::Frame>> MessageLink::Since(std::uint32_t count) const {
  if (!resumes_ || count < keptFrom_ || count > sent_) return std::nullopt;
  // Example: with keptFrom_ 10 and count 13, the first three kept frames are skipped and the rest
  // are returned.
  return std::vector<Frame>(kept_.begin() + std::ptrdiff_t(count - keptFrom_), kept_.end());
}

}  // namespace tl
