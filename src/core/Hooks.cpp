/*
 * Gives every caller the same Hooks, one for each engine.
 */
#include "core/Hooks.h"

#include "engine/base/PerEngine.h"

namespace ember {

Hooks& hooks() { return PerEngine<Hooks>(); }

}  // namespace ember
