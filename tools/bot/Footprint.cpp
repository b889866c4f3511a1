/*
 * Keeps the lowest value of each count between two calls of Take, and prints these together with
 * the memory that the process holds at that moment.
 */
#include "bot/Footprint.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace ember {
namespace {

long ResidentKilobytes() {
  long mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // The kernel counts in pages: 1000 resident pages of 4096 bytes make 4000 kilobytes.
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace

void Footprint::Sample(const Census& now) {
  if (!lowest_) lowest_ = now;
  for (const auto count : {&Census::objects, &Census::listeners, &Census::timers, &Census::routines, &Census::tweens}) {
    *lowest_.*count = std::min(*lowest_.*count, now.*count);
  }
}

std::string Footprint::Take() {
  // Emptying the optional starts a new period. At least one Sample must come before each Take, or
  // value() throws.
  const Census least = std::exchange(lowest_, {}).value();
  return fmt::format(R"("least": {{"objects": {}, "listeners": {}, "timers": {}, "routines": {}, "tweens": {}}}, )"
                     R"("resident_kb": {})",
                     least.objects, least.listeners, least.timers, least.routines, least.tweens, ResidentKilobytes());
}

}  // namespace ember
