#pragma once
// What opens a session for the session component: the connection wizard,
// shown modally, hands over the service with the session created or joined.
#include <memory>
#include <string>

#include "media/session_service.h"

namespace tl {

// What the connection wizard hands over when it completes: the service with
// the session created or joined, and the names chosen.
struct OpenedSession {
  std::unique_ptr<SessionService> Service;
  std::string PlayerName, ProviderName, SessionName;
};

// The connection wizard, shown modally. False when it was cancelled.
class SessionOpener {
 public:
  virtual ~SessionOpener() = default;
  virtual bool Run(OpenedSession& opened) = 0;
};

}  // namespace tl
