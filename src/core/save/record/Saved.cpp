/*
 * Turns a failed lookup in a save record into an Error whose text names the missing key, or the
 * index and the list's length.
 */
#include "core/save/record/Saved.h"

#include "engine/base/Error.h"

namespace ember {

void ThrowMissingKey(std::string_view key) { throw Error("the save record has no entry \"" + std::string(key) + "\""); }

void ThrowMissingKey(int key) { ThrowMissingKey(std::to_string(key)); }

void ThrowMissingIndex(long index, std::size_t count) {
  throw Error("the save record has no [" + std::to_string(index) + "] in a list of " + std::to_string(count));
}

}  // namespace ember
