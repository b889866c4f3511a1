#pragma once

#include <string>
#include <vector>

namespace ember {

/// What would make the interface hard to read or to tap right now, one line a fault: a label that is cut off, too small
/// or on top of another, and a control too small for a thumb. Rows that are scrolled away count too.
std::vector<std::string> LegibilityFaults();

/// The words in Latin letters on the interface, each with its label's path. An amount's suffix is no word.
std::vector<std::pair<std::string, std::string>> LatinWords();

}  // namespace ember
