#pragma once

#include <string>
#include <string_view>

#include "core/save/Player.h"

namespace ember {

/// The record as an MS-NRBF object graph: the form of the cloud copy and of the older save file.
std::string ObjectToByteArray(const Player& player);

/// Reads that form. It builds nothing but the record's own types, and its time and memory are bounded by the size of
/// the input. Unknown members are skipped and missing ones stay empty; anything else amiss is an Error.
Player ByteArrayToObject(std::string_view bytes);

}  // namespace ember
