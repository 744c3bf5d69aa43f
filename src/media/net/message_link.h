#pragma once
// What one side keeps of its connection to another player so that a short
// drop loses nothing: how many messages went each way, and the messages sent
// that the other side has not yet said it received. Once the other side has
// said it can resume, what is sent is kept until confirmed; after a drop, both
// sides tell their counts and send again what the other lacks.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tl {

class MessageLink {
 public:
  using Frame = std::vector<std::uint8_t>;
  // What may be kept unconfirmed, far more than the seconds of a drop hold:
  // beyond it the link can no longer resume.
  static constexpr std::size_t KeepLimit = 1024 * 1024;

  // The other side can resume: what is sent from now on is kept.
  void Resumable();
  bool Resumes() const { return resumes_; }

  void Sent(const Frame& frame);
  void Received() { ++received_; }
  std::uint32_t ReceivedCount() const { return received_; }
  // The count to tell the other side, when it has grown since last told.
  std::optional<std::uint32_t> ConfirmationDue();

  // The other side has received `count` of this side's messages: those need
  // not be kept. A count that cannot be true is ignored.
  void Confirmed(std::uint32_t count);
  // What to send again when the other side has `count` of this side's
  // messages; nothing when some of them are no longer kept.
  std::optional<std::vector<Frame>> Since(std::uint32_t count) const;

  std::size_t KeptBytes() const { return keptBytes_; }

 private:
  bool resumes_ = false;
  std::uint32_t sent_ = 0, received_ = 0, told_ = 0;
  std::uint32_t keptFrom_ = 0;  // the number of the first kept frame
  std::deque<Frame> kept_;
  std::size_t keptBytes_ = 0;
};

}  // namespace tl
