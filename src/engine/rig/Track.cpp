/*
 * Parses the text of one channel and applies its value at a given time to a joint. The text is
 * either a wave, computed from a formula, or a list of keys, between which ValueAt interpolates.
 * The constructor settles the channel first, because it decides whether a wave is allowed and how
 * the keys' values are read. Apply then adds to, multiplies or replaces the joint's value,
 * depending on the channel.
 */
#include "engine/rig/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/rig/Notation.h"
#include "engine/tween/Ease.h"

namespace ember {
namespace {

using notation::Number;

/// In the order of Track::Channel.
constexpr std::string_view kChannels[] = {"x", "y", "rot", "scale", "sx", "sy", "alpha", "tint", "sprite"};

// Gives each ease a plain function of its own, so that the table below can hold them beside
// Elastic.
template <Ease kEase>
float Bend(float t) {
  return Eased(kEase, t);
}

float Elastic(float t) {
  // The swings must end on a quarter: the cosine is then 0 at t = 1, and the curve arrives exactly
  // at its target.
  constexpr float kDamping = 10, kSwings = 3.25f;
  return 1 - std::exp2(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

// "step" stays at 0, so the value holds until the next key is reached and then jumps.
constexpr std::pair<std::string_view, float (*)(float)> kCurves[] = {
    {"linear", Bend<Ease::Linear>}, {"smooth", Bend<Ease::InOutSine>},  {"in", Bend<Ease::InQuad>},
    {"out", Bend<Ease::OutQuad>},   {"back", Bend<Ease::OutBack>},      {"bounce", Bend<Ease::OutBounce>},
    {"elastic", Elastic},           {"step", [](float) { return 0.f; }}};

auto CurveNamed(std::string_view name) -> float (*)(float) {
  const auto found = std::ranges::find(kCurves, name, [](const auto& curve) { return curve.first; });
  return found == std::end(kCurves) ? nullptr : found->second;
}

}  // namespace

Track::Track(std::string_view channel, std::string_view text, float length, const PictureFinder& findPicture) {
  const auto known = std::ranges::find(kChannels, channel);
  if (known == std::end(kChannels)) throw Error("there is no channel \"" + std::string(channel) + "\"");
  channel_ = static_cast<Channel>(known - kChannels);

  const std::vector<std::string_view> words = notation::Split(text);
  if (words.size() > 1 && (words[0] == "sin" || words[0] == "hop") && channel_ < Channel::Tint) {
    ReadWave(words, length);
  } else {
    ReadKeys(words, findPicture);
  }
}

// The words are shape, amplitude, cycles per motion, phase in cycles and centre, the last three
// optional. "sin 5 2" in a motion of 4 s makes half a cycle per second and reaches 5 at 0.5 s.
void Track::ReadWave(const std::vector<std::string_view>& words, float length) {
  const auto number = [&](std::size_t i, float fallback) { return i < words.size() ? Number(words[i]) : fallback; };
  shape_ = words[0] == "sin" ? Shape::Sine : Shape::Hop;
  amplitude_ = Number(words[1]);
  cyclesPerSecond_ = number(2, 1) / length;
  phase_ = number(3, 0);
  // From Scale on, the channels multiply or replace, so their neutral value is 1; the ones before
  // add, and rest at 0.
  centre_ = number(4, channel_ >= Channel::Scale ? 1 : 0);
}

void Track::ReadKeys(const std::vector<std::string_view>& words, const PictureFinder& findPicture) {
  Curve curve = Bend<Ease::Linear>;
  int times = 1;
  for (const std::string_view word : words) {
    // Words without a colon ahead of the first key set the curve or the number of repeats, as in
    // "smooth x2 0:0 1:10". A word on its own is always a key: a constant value.
    const bool isPrefix = keys_.empty() && words.size() > 1 && word.find(':') == std::string_view::npos;
    if (!isPrefix) {
      keys_.push_back(ReadKey(word, curve, findPicture));
    } else if (const Curve named = CurveNamed(word)) {
      curve = named;
    } else {
      times = static_cast<int>(Number(word.substr(word.starts_with('x'))));
    }
  }
  // Equal times pass, which allows a sudden jump between two keys.
  if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::time)) throw Error("keys must be there, and in order");
  Repeat(times);
}

Track::Key Track::ReadKey(std::string_view word, Curve curve, const PictureFinder& findPicture) const {
  std::vector<std::string_view> fields = notation::Split(word, ':');
  if (fields.size() < 2) fields = {"0", word};
  // A key's curve shapes the stretch that leads up to it, not the one after it.
  Key key{Number(fields[0]), fields.size() > 2 ? CurveNamed(fields[2]) : curve};
  if (!key.curve) throw Error("there is no ease \"" + std::string(fields[2]) + "\"");
  if (channel_ == Channel::Sprite) {
    key.picture = findPicture(fields[1]);
  } else if (channel_ == Channel::Tint) {
    const Color tint = notation::Tint(fields[1]);
    key.value = {tint.r, tint.g, tint.b};
  } else {
    key.value.x = Number(fields[1]);
  }
  return key;
}

void Track::Repeat(int times) {
  // A copy, because keys_ grows in the loop. Each round begins at the time where the last one
  // ended: keys at 0, 0.5 and 1 repeated twice give 0, 0.5, 1, 1, 1.5 and 2.
  const std::vector<Key> once = keys_;
  for (int i = 1; i < times; ++i) {
    for (Key key : once) {
      key.time += i * (once.back().time - once.front().time);
      keys_.push_back(key);
    }
  }
}

// The last key that is not later than the time, or the first key if all are later. The reference
// points into keys_, and ValueAt relies on that to reach the following key.
const Track::Key& Track::KeyAt(float time) const {
  const Key* key = keys_.data();
  while (key != &keys_.back() && key[1].time <= time) ++key;
  return *key;
}

Vec3 Track::ValueAt(float time) const {
  const float cycles = time * cyclesPerSecond_ + phase_;
  if (shape_ == Shape::Sine) return Vec3(centre_ + amplitude_ * std::sin(2 * kPi * cycles));
  if (shape_ == Shape::Hop) return Vec3(centre_ + amplitude_ * std::abs(std::sin(kPi * cycles)));
  const Key& from = KeyAt(time);
  // Outside the keys the nearest value holds. Past this line the next key is strictly later than
  // the time, so the division below is never by 0, even with keys at equal times.
  if (&from == &keys_.back() || time <= from.time) return from.value;
  const Key& to = (&from)[1];
  return Lerp(from.value, to.value, to.curve((time - from.time) / (to.time - from.time)));
}

// clang-format off
void Track::Apply(Joint& joint, float time) const {
  const Vec3 value = ValueAt(time);
  // Position, rotation and scale build on what the joint has, so several tracks combine; alpha,
  // tint and sprite replace it, so the last track applied wins.
  switch (channel_) {
    case Channel::X: joint.at.x += value.x; break;
    case Channel::Y: joint.at.y += value.x; break;
    case Channel::Rot: joint.rot += value.x; break;
    case Channel::Scale: joint.scale *= value.x; break;
    case Channel::ScaleX: joint.scale.x *= value.x; break;
    case Channel::ScaleY: joint.scale.y *= value.x; break;
    // Curves such as "elastic" overshoot, and waves can leave the range too.
    case Channel::Alpha: joint.color.a = std::clamp(value.x, 0.f, 1.f); break;
    // Keeps the alpha, so tint and alpha tracks do not disturb each other.
    case Channel::Tint: joint.color = {value.x, value.y, value.z, joint.color.a}; break;
    // Pictures cannot be blended, so the one of the latest key reached shows until the next.
    case Channel::Sprite: joint.picture = KeyAt(time).picture; break;
  }
}
// clang-format on

}  // namespace ember
