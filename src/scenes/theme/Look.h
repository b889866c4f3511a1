/*
 * Holds the palette, the sprite names of the button skins and the text types that the scenes
 * share. A Type is a plain value: With copies it and changes one field, and the named helpers wrap
 * With, so that calls chain and the constants at the end stay as they are.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/widgets/TextLayout.h"

/// The game's colours, type and button skins.
namespace ember::look {

inline constexpr Color kInk = Color::Hex(0x1a1226);
inline constexpr Color kNight = Color::Hex(0x221936);
inline constexpr Color kPlumDark = Color::Hex(0x2c2145);
inline constexpr Color kPlum = Color::Hex(0x41335f);
inline constexpr Color kPlumLight = Color::Hex(0x5d4a86);
inline constexpr Color kEmber = Color::Hex(0xffb03a);
inline constexpr Color kGreen = Color::Hex(0x7fd45a);
inline constexpr Color kMint = Color::Hex(0xa5f07a);
inline constexpr Color kRed = Color::Hex(0xff5d6c);
inline constexpr Color kCream = Color::Hex(0xfff6e3);
inline constexpr Color kLilac = Color::Hex(0xc4b5e6);
/// Dims what lies behind a window.
inline constexpr Color kBackdrop = Color::Hex(0x0d0914, 0.72f);

inline constexpr const char* kBuyButton = "btn_2";
inline constexpr const char* kMainButton = "btn_3";
inline constexpr const char* kGreyButton = "btn_d_3";
inline constexpr const char* kPlainButton = "btn_plum";
inline constexpr const char* kIdleButton = "btn_dim";
inline constexpr const char* kDangerButton = "btn_red";

/// A way to set text: `kBody.Left().In(kMint)`. A text that is too long for its box shrinks.
struct Type {
  // The fields are filled by position, as in kTitle{32, kCream, 3.5f}, so their order must not
  // change. Size alone has no default of its own.
  float size;
  Color color = kCream;
  float outline = 0;
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;
  bool wraps = false;

  // T is deduced from both the field and the value, so the two must have exactly the same type: an
  // int given for size does not compile.
  template <class T>
  constexpr Type With(T Type::*field, T value) const {
    // Works on a copy: kBody.Sized(24).Left().Wrapped() has size 24, starts at the left and wraps,
    // while kBody stays at 22, centred and unwrapped.
    Type changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr Type Sized(float pixels) const { return With(&Type::size, pixels); }
  constexpr Type In(Color ink) const { return With(&Type::color, ink); }
  constexpr Type Outlined(float pixels = 3) const { return With(&Type::outline, pixels); }
  constexpr Type Left() const { return With(&Type::align, Align::Start); }
  constexpr Type Right() const { return With(&Type::align, Align::End); }
  // Sets the vertical align, where Left and Right set the horizontal one, so kBody.Left().Top()
  // keeps both.
  constexpr Type Top() const { return With(&Type::verticalAlign, Align::Start); }
  constexpr Type Wrapped() const { return With(&Type::wraps, true); }
};

inline constexpr Type kTitle{32, kCream, 3.5f};
inline constexpr Type kHeading{25, kCream, 2};
/// On buttons and over pictures.
inline constexpr Type kCaption{22, kCream, 3};
// Names only a size, so it is cream and centred, with no outline.
inline constexpr Type kBody{22};
inline constexpr Type kValue{22, kMint};
inline constexpr Type kNote{19, kLilac};

}  // namespace ember::look
