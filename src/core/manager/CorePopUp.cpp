/*
 * Passes pop-ups on to the window hooks, but holds back opening and closing while an insisted
 * notice is up.
 */
#include "core/manager/CorePopUp.h"

#include "core/Hooks.h"
#include "engine/scene/Scenes.h"

namespace ember {

void CorePopUp::Insist(const std::string& text) {
  insistingIn_ = scenes().Root();
  hooks().windows.openCon(text, [this] {
    insistingIn_ = nullptr;
    hooks().windows.closeCon();
    // Runs after closeCon, which would otherwise close the pop-up opened here.
    RunIfSet(std::exchange(waiting_, {}));
  });
}

void CorePopUp::Open(const std::string& text, Action pressed) {
  if (!insistingIn_) return hooks().windows.openCon(text, std::move(pressed));
  // Only the latest request is kept.
  waiting_ = [=, this] { Open(text, pressed); };
}

void CorePopUp::Close() {
  if (!insistingIn_) hooks().windows.closeCon();
}

}  // namespace ember
