#pragma once
#include <string>

namespace tl {

// The window system's standard message and error boxes.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace tl
