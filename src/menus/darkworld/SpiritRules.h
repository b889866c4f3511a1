#pragma once

#include <string>

// How the dark spirit grows.
namespace ember {

struct Spirit;

/// How many paid steps lead out of the spirit's level.
int GaugeSteps(const Spirit& spirit);
/// In souls, less the zerak's discount.
std::string SpiritStepPrice();
/// Steps that were paid beyond a full gauge go with it to the new level.
Spirit NextLevelOf(const Spirit& spirit);

}  // namespace ember
