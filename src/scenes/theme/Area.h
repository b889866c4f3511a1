#pragma once

#include "engine/rig/Rig.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "scenes/theme/Look.h"

namespace ember {

/// An object on a canvas, seen as a box to put things in. Every Rect is in pixels from the area's top left, so that a
/// layout reads like its picture; the objects themselves stand at their centres, and so pop and spin about them.
struct Area {
  Object& object;
  Vec2 size;

  Rect Whole() const { return {0, 0, size.x, size.y}; }
  Rect Inset(float margin) const { return {margin, margin, size.x - 2 * margin, size.y - 2 * margin}; }
  /// A box that is centred sideways.
  Rect Centred(float y, float width, float height) const { return {(size.x - width) / 2, y, width, height}; }

  Area Child(std::string name, Rect box) const;
  /// A child made by a template, so that it can be copied. `build` is kept: it must not capture locals by reference.
  Area Child(std::string name, Rect box, std::function<void(Area)> build) const;
  /// An empty object at a point: an anchor or a holder.
  Object& Point(std::string name, Vec2 at) const { return Child(std::move(name), {at.x, at.y, 0, 0}).object; }

  /// A picture that fills this area, behind its children. "white" and "round" make plain boxes.
  Sprite& Back(std::string_view sprite, Color color = kWhite) const;
  /// A child with a Back.
  Area Plate(std::string name, Rect box, std::string_view sprite, Color color = kWhite) const;
  Sprite& Image(std::string name, Rect box, std::string_view sprite = {}, Color color = kWhite) const;
  Label& Text(std::string name, Rect box, const look::Type& type, std::string_view text = {}) const;
  /// A rig with its origin at a point; a looping animation may be started with it.
  Rig& Figure(std::string name, Vec2 at, const std::string& rig, const std::string& loop = {}) const;

  /// Makes the whole area take touches, which then go no deeper.
  Control& Cover(Action onClick = {}) const;
  /// Cuts off what reaches outside the area.
  const Area& Clip() const;
  /// Starts it switched off.
  const Area& Hide() const;

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) const {
    return object.Add<T>(std::forward<Arguments>(arguments)...);
  }
};

/// Gives a label the look of a type, in a box; for labels out on the field too.
Label& SetType(Label& label, const look::Type& type, Vec2 box = {0, 0});

}  // namespace ember
