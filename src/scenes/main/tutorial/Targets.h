#pragma once

#include <string_view>

namespace ember {

class Control;
class Object;

/// The active object at a path, each of whose names may lie at any depth below the one before it; or null.
Object* FindShowing(Object& from, std::string_view path);
/// The control on the main screen that a tutorial target stands for; null while it is not showing.
Control* FindTutorialTarget(Object& root, std::string_view target);

}  // namespace ember
