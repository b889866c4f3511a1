#pragma once

#include <string_view>

namespace ember {

class Control;
class Object;

/// The control on the main screen that a tutorial target stands for; null while it is not showing.
Control* FindTutorialTarget(Object& root, std::string_view target);

}  // namespace ember
