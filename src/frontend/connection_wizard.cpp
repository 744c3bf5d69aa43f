/*
 * Runs the communication-setup dialog as a state machine over four pages; a window or a script
 * feeds it keys or pad buttons. Input moves Focus along the page's tab stops or presses Back, Next
 * or Cancel. PressNext does the work: it creates the chosen provider's service, lists sessions
 * when joining, and on the last page creates or joins a session, ending in Complete, which moves
 * the service into opened_. Back from a session page and Cancel drop the service, so every attempt
 * starts fresh. Selecting a session schedules a player list that Idle fills after a delay.
 */
#include "frontend/connection_wizard.h"

#include <algorithm>

#include "media/clock.h"
#include "media/machinery/dx_play.h"
#include "media/message_box.h"

namespace tl {

using WC = WizardControl;

ConnectionWizard::ConnectionWizard(std::vector<SessionProvider*> providers, MessageBoxes& errors, Clock& clock)
    : providers_(std::move(providers)), errors_(errors), clock_(clock) {}

std::vector<std::string> ConnectionWizard::ProviderNames() const {
  std::vector<std::string> names;
  for (const SessionProvider* p : providers_) names.push_back(p->Name());
  return names;
}

bool ConnectionWizard::NextEnabled() const {
  switch (Page) {
    // Provider stays -1 until SelectProvider gets an index in range, so Next stays off on the
    // first page until then.
    case WizardPage::SelectProvider: return Provider >= 0 && Provider < std::int32_t(providers_.size());
    case WizardPage::SessionType: return GameType == 0 || GameType == 1;
    case WizardPage::SessionNew: return !SessionName.empty() && !NewPlayerName.empty();
    case WizardPage::SessionJoin:
      return Session >= 0 && Session < std::int32_t(Sessions.size()) && !JoinPlayerName.empty();
  }
  return false;
}

std::string ConnectionWizard::NextCaption() const {
  return Page == WizardPage::SessionNew || Page == WizardPage::SessionJoin ? "Complete" : "Next >";
}

void ConnectionWizard::GoTo(WizardPage page) {
  Page = page;
  switch (page) {
    case WizardPage::SelectProvider: Focus = WC::ProviderList; break;
    case WizardPage::SessionType: Focus = WC::GameType; break;
    case WizardPage::SessionNew: Focus = WC::SessionName; break;
    case WizardPage::SessionJoin: Focus = WC::SessionList; break;
  }
}

bool ConnectionWizard::EnsureService() {
  // An existing service is kept and no new one is made; Provider is valid here because the first
  // page's Next requires it.
  if (!service_) service_ = providers_[std::size_t(Provider)]->CreateService();
  if (!service_) errors_.ShowError("DirectPlay cannot be initialized");
  return service_ != nullptr;
}

void ConnectionWizard::PressNext() {
  if (Done() || !NextEnabled()) return;
  switch (Page) {
    case WizardPage::SelectProvider:
      // Dropping the service first means that after going Back and picking another provider, the
      // service always comes from the new choice.
      service_.reset();
      if (EnsureService()) GoTo(WizardPage::SessionType);
      return;
    case WizardPage::SessionType: {
      // Back from a session page released the service: both ways start a new one.
      if (!EnsureService()) return;
      if (GameType == 0) {
        GoTo(WizardPage::SessionNew);
        return;
      }
      // The old selection and any pending player fill are cleared first, so neither can point into
      // the freshly listed sessions.
      Sessions.clear();
      Session = -1;
      Players.clear();
      playersDue_.reset();
      const ServiceResult listed = service_->ListSessions(DXPlay::GUID, Sessions);
      // A cancel in the provider's own question leaves the page as it is.
      if (listed == ServiceResult::Failed) errors_.ShowError("Session list cannot be acquired");
      if (listed == ServiceResult::Done) GoTo(WizardPage::SessionJoin);
      return;
    }
    case WizardPage::SessionNew: {
      const SessionDescription session{SessionName, DXPlay::GUID, DXPlay::MaxPlayers, true, true};
      const ServiceResult made = service_->CreateSession(session, NewPlayerName);
      if (made == ServiceResult::Failed) errors_.ShowError("Session " + SessionName + " cannot be opened");
      // Only Done completes; after Failed the page stays, so the names can be changed and Next
      // pressed again on the same service.
      if (made == ServiceResult::Done) Complete(NewPlayerName, SessionName);
      return;
    }
    case WizardPage::SessionJoin: {
      // Session is in range here: NextEnabled checked it before the switch.
      const FoundSession& chosen = Sessions[std::size_t(Session)];
      const ServiceResult joined = service_->JoinSession(chosen, DXPlay::GUID, JoinPlayerName);
      if (joined == ServiceResult::Failed) errors_.ShowError("Session " + chosen.Name + " cannot be opened");
      if (joined == ServiceResult::Done) Complete(JoinPlayerName, chosen.Name);
      return;
    }
  }
}

void ConnectionWizard::Complete(const std::string& player, const std::string& session) {
  // After this move service_ is empty. Further Back or Cancel presses return early, because Done()
  // now holds.
  opened_.Service = std::move(service_);
  opened_.PlayerName = player;
  opened_.ProviderName = providers_[std::size_t(Provider)]->Name();
  opened_.SessionName = session;
  result_ = Result::Completed;
}

void ConnectionWizard::PressBack() {
  if (Done() || !BackEnabled()) return;
  // The service is kept here. PressNext on the provider page resets it anyway before creating one.
  if (Page == WizardPage::SessionType) {
    GoTo(WizardPage::SelectProvider);
    return;
  }
  // The service starts afresh for the next attempt.
  service_.reset();
  // Clearing the due time stops Idle from filling Players for a session of the list being dropped.
  playersDue_.reset();
  GoTo(WizardPage::SessionType);
}

void ConnectionWizard::PressCancel() {
  if (Done()) return;
  service_.reset();
  result_ = Result::Cancelled;
}

void ConnectionWizard::SelectProvider(std::int32_t index) {
  if (index >= 0 && index < std::int32_t(providers_.size())) Provider = index;
}

void ConnectionWizard::SelectSession(std::int32_t index) {
  if (index < 0 || index >= std::int32_t(Sessions.size())) return;
  Session = index;
  // Each new selection pushes the due time back, so moving quickly through the list fetches
  // players only where the selection comes to rest.
  playersDue_ = clock_.Milliseconds() + PlayerListDelayMs;
}

void ConnectionWizard::Idle() {
  // The subtraction is done unsigned and then read as signed, which stays correct when the
  // millisecond counter wraps: due 100 at now 4294967290 gives -106, so it is not yet time.
  if (!playersDue_ || std::int32_t(clock_.Milliseconds() - *playersDue_) < 0) return;
  playersDue_.reset();
  Players.clear();
  if (service_ && Session >= 0 && Session < std::int32_t(Sessions.size()))
    service_->ListPlayers(Sessions[std::size_t(Session)], DXPlay::GUID, Players);
}

std::vector<WizardControl> ConnectionWizard::TabStops() const {
  std::vector<WC> stops;
  switch (Page) {
    case WizardPage::SelectProvider: stops = {WC::ProviderList}; break;
    case WizardPage::SessionType: stops = {WC::GameType}; break;
    case WizardPage::SessionNew: stops = {WC::SessionName, WC::NewPlayerName}; break;
    case WizardPage::SessionJoin: stops = {WC::SessionList, WC::JoinPlayerName}; break;
  }
  // Back and Next join the tab order only while enabled, so Tab never lands on a disabled button;
  // Cancel is always there, so stops is never empty.
  if (BackEnabled()) stops.push_back(WC::Back);
  if (NextEnabled()) stops.push_back(WC::Next);
  stops.push_back(WC::Cancel);
  return stops;
}

void ConnectionWizard::MoveFocus(int step) {
  const std::vector<WC> stops = TabStops();
  const auto it = std::find(stops.begin(), stops.end(), Focus);
  const int n = int(stops.size());
  // If Focus is not among the stops (for example, Next just became disabled), forward starts at
  // the first stop and backward at the last. With three stops: at 0, step -1 gives (0-1+3)%3 = 2.
  const int at = it == stops.end() ? (step > 0 ? -1 : 0) : int(it - stops.begin());
  Focus = stops[std::size_t((at + step + n) % n)];
}

void ConnectionWizard::Enter() {
  switch (Focus) {
    case WC::Back: PressBack(); return;
    case WC::Next: PressNext(); return;
    case WC::Cancel: PressCancel(); return;
    default: break;
  }
  // On a field, list or choice, Enter acts as Next whenever Next is ready.
  if (NextEnabled()) {
    PressNext();
    return;
  }
  // Next is not ready: from a filled-in control to the required one still empty.
  if (Focus == WC::SessionName && !SessionName.empty() && NewPlayerName.empty()) Focus = WC::NewPlayerName;
  else if (Focus == WC::NewPlayerName && !NewPlayerName.empty() && SessionName.empty()) Focus = WC::SessionName;
  else if (Focus == WC::SessionList && Session >= 0 && JoinPlayerName.empty()) Focus = WC::JoinPlayerName;
  else if (Focus == WC::JoinPlayerName && !JoinPlayerName.empty() && Session < 0) Focus = WC::SessionList;
}

void ConnectionWizard::KeyDown(DialogKey key) {
  if (Done()) return;
  const int step = key == DialogKey::Up || key == DialogKey::Left ? -1 : 1;
  switch (key) {
    case DialogKey::Tab: MoveFocus(1); return;
    case DialogKey::ShiftTab: MoveFocus(-1); return;
    case DialogKey::Enter: Enter(); return;
    case DialogKey::Space:
      if (Focus == WC::Back || Focus == WC::Next || Focus == WC::Cancel) Enter();
      return;
    case DialogKey::Up:
    case DialogKey::Down:
    case DialogKey::Left:
    case DialogKey::Right:
      if (Focus == WC::GameType) {
        // Any arrow flips the choice between 0 and 1.
        GameType = 1 - GameType;
      } else if (Focus == WC::ProviderList && (key == DialogKey::Up || key == DialogKey::Down)) {
        // With nothing selected, the first arrow picks entry 0. Otherwise the step is clamped to
        // the list: with 3 providers at index 2, Down gives clamp(3,0,2) = 2.
        SelectProvider(Provider < 0 ? 0 : std::clamp(Provider + step, 0, std::int32_t(providers_.size()) - 1));
      } else if (Focus == WC::SessionList && (key == DialogKey::Up || key == DialogKey::Down) && !Sessions.empty()) {
        SelectSession(Session < 0 ? 0 : std::clamp(Session + step, 0, std::int32_t(Sessions.size()) - 1));
      }
      return;
    case DialogKey::Other: return;
  }
}

std::string* ConnectionWizard::FieldText(WizardControl control) {
  switch (control) {
    case WC::SessionName: return &SessionName;
    case WC::NewPlayerName: return &NewPlayerName;
    case WC::JoinPlayerName: return &JoinPlayerName;
    default: return nullptr;
  }
}

const char* ConnectionWizard::FieldLabel(WizardControl control) {
  return control == WC::SessionName ? SessionNameLabel : PlayerNameLabel;
}

ConnectionWizard::PadResult ConnectionWizard::PadDown(PadButton button) {
  if (Done()) return PadResult::Done;
  // In lists and the game-type choice, up and down choose an entry; on the buttons and fields they
  // move focus instead.
  const bool choosing = Focus == WC::ProviderList || Focus == WC::SessionList || Focus == WC::GameType;
  const bool pressing = Focus == WC::Back || Focus == WC::Next || Focus == WC::Cancel;
  switch (button) {
    case PadButton::Up:
    case PadButton::Down:
      if (choosing) KeyDown(button == PadButton::Up ? DialogKey::Up : DialogKey::Down);
      else MoveFocus(button == PadButton::Up ? -1 : 1);
      break;
    case PadButton::Left: MoveFocus(-1); break;
    case PadButton::Right: MoveFocus(1); break;
    case PadButton::A:
      // A on a text field changes nothing here and leaves the typing to the window.
      if (FieldText(Focus)) return PadResult::TypeText;
      Enter();
      break;
    case PadButton::Start:
      if (NextEnabled()) PressNext();
      else if (!pressing) Enter();
      break;
    case PadButton::B:
      if (BackEnabled()) PressBack();
      else PressCancel();
      break;
    case PadButton::X:
    case PadButton::Y: break;
  }
  return PadResult::Done;
}

OpenedSession ConnectionWizard::TakeSession() { return std::move(opened_); }

// Each Run builds a new wizard, so no choices carry over from an earlier open; opened is written
// only when the wizard completes.
bool WizardOpener::Run(OpenedSession& opened) {
  ConnectionWizard wizard(providers_, errors_, clock_);
  runner_.Run(wizard);
  if (!wizard.Completed()) return false;
  opened = wizard.TakeSession();
  return true;
}

}  // namespace tl
