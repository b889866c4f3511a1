#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

struct Picture;

/// All that can be animated on a bone or slot, in its parent's space.
struct Joint {
  Vec2 at{0, 0};
  float rot = 0;
  Vec2 scale{1, 1};
  Color color;
  const Picture* picture = nullptr;
};

/// How one channel of a joint changes during a motion. The notation is in docs/art.md.
class Track {
 public:
  using PictureFinder = std::function<const Picture*(std::string_view)>;

  /// `length` is the motion's. Throws when the channel is unknown or the text malformed.
  Track(std::string_view channel, std::string_view text, float length, const PictureFinder& findPicture);

  void Apply(Joint& joint, float time) const;

 private:
  enum class Channel { X, Y, Rot, Scale, ScaleX, ScaleY, Alpha, Tint, Sprite };
  enum class Shape { Keys, Sine, Hop };
  using Curve = float (*)(float);

  struct Key {
    float time;
    Curve curve;
    /// A number is kept in x, a colour in all three.
    Vec3 value{0, 0, 0};
    const Picture* picture = nullptr;
  };

  void ReadWave(const std::vector<std::string_view>& words, float length);
  void ReadKeys(const std::vector<std::string_view>& words, const PictureFinder& findPicture);
  Key ReadKey(std::string_view word, Curve curve, const PictureFinder& findPicture) const;
  void Repeat(int times);
  /// The last key that is not later than `time`, or else the first.
  const Key& KeyAt(float time) const;
  Vec3 ValueAt(float time) const;

  Channel channel_;
  Shape shape_ = Shape::Keys;
  std::vector<Key> keys_;
  float amplitude_ = 0, cyclesPerSecond_ = 0, phase_ = 0, centre_ = 0;
};

}  // namespace ember
