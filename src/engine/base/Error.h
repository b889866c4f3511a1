#pragma once

#include <stdexcept>

namespace ember {

/// A fault in data or in a rule. It ends the callback in which it is thrown; the engine logs it and plays on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ember
