/*
 * Reads a motion by laying it over the one it is "like", then takes the length and the events from
 * the merged layers. The keys stay unread in source until a clip is built.
 */
#include "engine/rig/Motion.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/rig/Notation.h"

namespace ember {
namespace {

constexpr int kMaxLikeness = 8;

// The model goes in first and so lies underneath. The depth limit stops motions that are like each
// other in a circle.
Layers OverItsModel(const Layers& motions, const std::string& name, int depth) {
  const Layers own = motions[name];
  if (!own.Exists() || depth == kMaxLikeness) throw Error("there is no motion \"" + name + "\" to be like");
  Layers layers = own["like"].Exists() ? OverItsModel(motions, own["like"].Top().Text(), depth + 1) : Layers();
  layers.Add(own);
  return layers;
}

}  // namespace

Motion Motion::Read(const Layers& motions, const std::string& name) {
  Motion motion;
  motion.source = OverItsModel(motions, name, 0);
  motion.length = motion.source["time"].Top().FloatOr(0);
  if (motion.length <= 0) throw Error("the motion \"" + name + "\" needs a time");

  // Held in a local because the words are views into it.
  const std::string events = motion.source["events"].Top().TextOr("");
  for (const std::string_view word : notation::Split(events)) {
    const auto fields = notation::Split(word, ':');
    if (fields.size() != 2 || notation::Number(fields[0]) > motion.length) {
      throw Error("\"" + std::string(word) + "\" is no event within the motion \"" + name + "\"");
    }
    motion.events.push_back({notation::Number(fields[0]), std::string(fields[1])});
  }
  // Playhead walks the events by index and needs them in order of time; those at the same time
  // keep their written order.
  std::ranges::stable_sort(motion.events, {}, &Event::time);
  return motion;
}

bool Motion::Raises(std::string_view event) const { return std::ranges::count(events, event, &Event::name) > 0; }

}  // namespace ember
