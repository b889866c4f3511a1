#pragma once

#include <string>

#include "engine/base/Action.h"
#include "engine/base/Ref.h"

namespace ember {

class Object;

/// The core's way to the one-button pop-up. It keeps its own checks from wiping out a notice that must be read.
class CorePopUp {
 public:
  /// Stays until its button is pressed; what is opened meanwhile shows after that.
  void Insist(const std::string& text);
  void Open(const std::string& text, Action pressed);
  void Close();

 private:
  /// The scene that shows the notice: the pop-up goes with it.
  Ref<Object> insistingIn_;
  Action waiting_;
};

}  // namespace ember
