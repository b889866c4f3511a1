#pragma once

#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

/// `from` moved at most `step` towards `to`; it never passes it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

/// An upright box, from its corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y + h; }
  constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  constexpr Vec2 Size() const { return {w, h}; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// The reference picture: every screen coordinate is one of its pixels, from the top left.
inline constexpr Rect kScreen{0, 0, 720, 1280};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A transform of the plane: where the two unit vectors and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  /// Scales, then turns from the x axis towards the y axis, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  /// The inverse, or a transform that sends everything to the origin when this one flattens the plane.
  Affine Inverse() const;
  /// The upright box around a transformed box.
  Rect Bounds(const Rect& box) const;
};

}  // namespace ember
