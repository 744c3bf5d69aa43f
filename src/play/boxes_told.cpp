/*
 * Each box is bracketed by BoxOpened and BoxClosed on the events, so the game hears while it is
 * shown.
 */
#include "play/boxes_told.h"

namespace tl {

void BoxesTold::ShowMessage(const std::string& text) {
  events_.BoxOpened(Doing::ReadingMessage);
  boxes_.ShowMessage(text);
  events_.BoxClosed();
}

void BoxesTold::ShowError(const std::string& text) {
  events_.BoxOpened(Doing::ReadingMessage);
  boxes_.ShowError(text);
  events_.BoxClosed();
}

}  // namespace tl
