/*
 * Turns a picture and a box into textured quads. Draw paints once in the sprite's own blend and,
 * if the material shines, a second time additively with a pulsing strength. Paint chooses among
 * nine patches for a sliced picture, a fan of triangles for a clockwise fill, and one quad cut at
 * the right or the top. All of them end in Brush::Corners, which takes the same shares of the
 * target and of the page, so cutting a quad hides part of the picture instead of squeezing it.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Resources.h"
#include "engine/draw/Painter.h"
#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kShinePulsesPerSecond = 0.8f;

/// Paints parts of one picture, each given by where it goes and which part of the page it shows.
struct Brush {
  Painter& painter;
  int page;
  Color color;
  Blend blend;

  void Patch(const Rect& to, const Rect& uv) const {
    if (!to.IsEmpty()) Corners(to, uv, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
  }

  /// `shares` are points of the patch, from (0, 0) to (1, 1).
  void Corners(const Rect& to, const Rect& uv, const std::array<Vec2, 4>& shares) const {
    DrawQuad quad{.page = page, .blend = blend};
    for (int i = 0; i < 4; ++i) {
      quad.corners[i] = Vec2(to.x, to.y) + to.Size() * shares[i];
      quad.uvs[i] = Vec2(uv.x, uv.y) + uv.Size() * shares[i];
    }
    painter.Draw(quad, color);
  }
};

bool IsSliced(const Picture& picture) {
  return picture.sliceLeft + picture.sliceRight + picture.sliceTop + picture.sliceBottom > 0;
}

Rect UvsOf(const Picture& picture) {
  return {picture.u0, picture.v0, picture.u1 - picture.u0, picture.v1 - picture.v0};
}

/// The four edges of three slices; the outer two shrink when there is no room for them.
std::array<float, 4> Slices(float start, float length, float first, float last) {
  // With edges of 30 and 30 in a length of 40 the factor is 2/3: both become 20, and the middle
  // has no length left.
  const float squeeze = first + last > length ? length / (first + last) : 1;
  return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

void PaintSliced(const Brush& brush, const Picture& picture, const Rect& box) {
  const Rect uv = UvsOf(picture);
  const Vec2 perPixel = uv.Size() / Vec2(picture.width, picture.height);
  const auto xs = Slices(box.x, box.w, picture.sliceLeft, picture.sliceRight);
  const auto ys = Slices(box.y, box.h, picture.sliceTop, picture.sliceBottom);
  const auto us = Slices(uv.x, uv.w, picture.sliceLeft * perPixel.x, picture.sliceRight * perPixel.x);
  const auto vs = Slices(uv.y, uv.h, picture.sliceTop * perPixel.y, picture.sliceBottom * perPixel.y);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.Patch({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                  {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]});
    }
  }
}

/// A wedge from twelve o'clock, as one triangle for each eighth of the box.
void PaintWedge(const Brush& brush, const Rect& to, const Rect& uv, float amount) {
  const Vec2 middle(0.5f, 0.5f);
  const auto rim = [&](float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi));
    // Dividing by the longer component puts the point on the edge of the square: an eighth of a
    // turn gives (0.71, -0.71), which is scaled to (0.5, -0.5), the top right corner.
    return middle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // An amount of 0.3 is 2.4 eighths, so there are three triangles and the last ends at 0.3. Giving
  // the end twice folds the quad into a triangle.
  for (int eighth = 0; eighth < amount * 8; ++eighth) {
    const Vec2 end = rim(std::min(amount, (eighth + 1) / 8.f));
    brush.Corners(to, uv, {middle, rim(eighth / 8.f), end, end});
  }
}

}  // namespace

Sprite::Sprite(std::string_view name, Vec2 boxSize) : size(boxSize) { SetSprite(name); }

void Sprite::SetSprite(std::string_view name) {
  if (name != SpriteName() || name.empty()) picture_ = name.empty() ? nullptr : resources().PictureNamed(name);
}

std::string_view Sprite::SpriteName() const { return picture_ ? std::string_view(picture_->name) : std::string_view(); }

Rect Sprite::Box() const {
  // The width alone decides: at 0 the picture's own frame is used, which need not be centred on
  // the origin.
  if (size.x > 0 || !picture_) return Rect::Around({0, 0}, size);
  return {picture_->left, picture_->top, picture_->width, picture_->height};
}

void Sprite::Draw(Painter& painter) {
  if (!picture_ || fillAmount <= 0) return;
  Paint(painter, kWhite, blend);
  if (material.shine.a <= 0) return;
  // Swings between 0 and 1, with one full pulse in 1.25 seconds.
  const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(frameClock().realTime * kShinePulsesPerSecond * 2 * kPi));
  Paint(painter, material.shine.WithAlpha(material.shine.a * pulse), Blend::Additive);
}

void Sprite::Paint(Painter& painter, Color tint, Blend mode) const {
  const Rect box = Box();
  const bool isSmall = picture_->small && box.h <= picture_->height * Picture::kSmallScale;
  const Picture& picture = isSmall ? *picture_->small : *picture_;
  const Brush brush{painter, picture.page, tint, mode};
  const float amount = std::min(fillAmount, 1.f);
  // The box is shortened before it is sliced, so the end slices keep their size while there is
  // room. A sliced picture with another fill comes here only when full; until then it is stretched
  // in one piece below.
  if (IsSliced(picture) && (fill == Fill::Rightward || amount == 1)) {
    return PaintSliced(brush, picture, {box.x, box.y, box.w * amount, box.h});
  }

  const Rect whole{picture.left, picture.top, picture.width, picture.height};
  Vec2 scale = box.Size() / whole.Size();
  // A picture of 200 by 100 in a box of 100 by 100 gets the smaller scale, 0.5, both ways and so
  // keeps its proportions.
  if (!stretches && !IsSliced(picture)) scale = Vec2(std::min(scale.x, scale.y));
  // Only the inked part is drawn, but it is the centre of the whole frame, not of the ink, that
  // goes to the centre of the box.
  const Rect ink = Affine::Of(box.Centre() - whole.Centre() * scale, 0, scale)
                       .Bounds({picture.inkLeft, picture.inkTop, picture.inkWidth, picture.inkHeight});
  if (fill == Fill::Clockwise && amount < 1) return PaintWedge(brush, ink, UvsOf(picture), amount);
  const float right = fill == Fill::Rightward ? amount : 1;
  // The shares run downward, so an upward fill of 0.25 starts at 0.75.
  const float top = fill == Fill::Upward ? 1 - amount : 0;
  brush.Corners(ink, UvsOf(picture), {Vec2(0, top), Vec2(right, top), Vec2(right, 1), Vec2(0, 1)});
}

}  // namespace ember
