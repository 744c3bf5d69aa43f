#pragma once
// The connection wizard ("Setting of communication"): choose a provider, a new
// or an existing game, then create or join the session. This is the dialog's
// behaviour; the window that draws it lives in frontend/ui.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/play_type.h"
#include "media/session_opener.h"
#include "media/session_service.h"

namespace tl {
class Clock;
class MessageBoxes;

enum class WizardPage { SelectProvider, SessionType, SessionNew, SessionJoin };

// The controls, in tab order within their pages, then the buttons.
enum class WizardControl {
  ProviderList,
  GameType,  // the choice "New game" / "Join game"
  SessionName,
  NewPlayerName,
  SessionList,
  JoinPlayerName,
  Back,
  Next,
  Cancel,
};

class ConnectionWizard {
 public:
  static constexpr const char* Caption = "Setting of communication";
  static constexpr std::int32_t Width = 500, Height = 282;
  static constexpr const char* BackCaption = "< &Back";
  static constexpr const char* CancelCaption = "Cancel";
  static constexpr const char* ProviderText = "Please choose the communication method.";
  static constexpr const char* TypeText = "Please specify the method of beginning of the game.";
  static constexpr std::array<const char*, 2> GameTypes{"New game", "Join game"};
  static constexpr const char* NewText = "A new game is made . Please input the session name and the player name.";
  static constexpr const char* JoinText =
      "You participate in an existing game . Please choose the participation session,  and input the player name. ";
  static constexpr const char* SessionNameLabel = "&Session name";
  static constexpr const char* PlayerNameLabel = "&Player name";
  // The player list of a selected session is filled this long after the selection.
  static constexpr std::uint32_t PlayerListDelayMs = 200;

  ConnectionWizard(std::vector<SessionProvider*> providers, MessageBoxes& errors, Clock& clock);

  WizardPage Page = WizardPage::SelectProvider;
  WizardControl Focus = WizardControl::ProviderList;
  std::int32_t Provider = -1;  // the selected provider, -1 for none
  std::int32_t GameType = 0;   // 0 new game (preset), 1 join game
  std::string SessionName, NewPlayerName, JoinPlayerName;
  std::vector<FoundSession> Sessions;
  std::int32_t Session = -1;         // the selected session, -1 for none
  std::vector<std::string> Players;  // of the selected session, read-only

  std::vector<std::string> ProviderNames() const;
  bool BackEnabled() const { return Page != WizardPage::SelectProvider; }
  bool NextEnabled() const;
  // "Next >", or "Complete" on the last pages.
  std::string NextCaption() const;

  void PressBack();
  void PressNext();
  void PressCancel();
  void SelectProvider(std::int32_t index);
  void SelectSession(std::int32_t index);
  // The wizard's timer: fills the player list when its time has come.
  void Idle();

  // The keyboard: Tab and Shift+Tab move between controls, the arrows choose
  // in the lists and the choice, Space presses a button, Enter goes on.
  void KeyDown(DialogKey key);
  // A pad: up and down choose in the lists and the choice and move between
  // the other controls, left and right move between all of them, A presses a
  // button or goes on as Enter does, Start goes on, B goes back (cancels on
  // the first page). A on a text field is the window's to answer with a
  // letter picker: PadDown then says TypeText.
  enum class PadResult { Done, TypeText };
  PadResult PadDown(PadButton button);
  // The text of a field and its label; nothing for the other controls.
  std::string* FieldText(WizardControl control);
  static const char* FieldLabel(WizardControl control);

  bool Done() const { return result_ != Result::Open; }
  bool Completed() const { return result_ == Result::Completed; }
  // The service with the session open, and the names chosen (once, after completion).
  OpenedSession TakeSession();

 private:
  enum class Result { Open, Completed, Cancelled };
  bool EnsureService();
  void GoTo(WizardPage page);
  void Enter();
  void MoveFocus(int step);
  std::vector<WizardControl> TabStops() const;
  void Complete(const std::string& player, const std::string& session);

  std::vector<SessionProvider*> providers_;
  MessageBoxes& errors_;
  Clock& clock_;
  std::unique_ptr<SessionService> service_;
  std::optional<std::uint32_t> playersDue_;
  OpenedSession opened_;
  Result result_ = Result::Open;
};

// The wizard as the session component opens it: a real window in the
// program, a script in tests.
class WizardRunner {
 public:
  virtual ~WizardRunner() = default;
  // Shows the wizard until it is done.
  virtual void Run(ConnectionWizard& wizard) = 0;
};

// What DXPlay::Open shows: a fresh wizard over the providers, run by `runner`.
class WizardOpener : public SessionOpener {
 public:
  WizardOpener(std::vector<SessionProvider*> providers, MessageBoxes& errors, Clock& clock, WizardRunner& runner)
      : providers_(std::move(providers)), errors_(errors), clock_(clock), runner_(runner) {}
  bool Run(OpenedSession& opened) override;

 private:
  std::vector<SessionProvider*> providers_;
  MessageBoxes& errors_;
  Clock& clock_;
  WizardRunner& runner_;
};

}  // namespace tl
