/*
 * Does sums on decimal text: each operand is read into Digits, the length of the result is bounded
 * beforehand, and Compute picks 64 bits, 128 bits or GMP from that bound. The bound is what rules
 * out overflow, so an operation that passes too small a width would give wrong digits without an
 * Error. Digits only views the caller's text, while the results are fresh strings.
 */
#include "core/lib/Amount.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "core/lib/Digits.h"
#include "engine/base/Error.h"

namespace ember::qzLib::Lib {

namespace {

using Int128 = __int128;

// The largest 64-bit value has 19 digits but is below nineteen nines, so 18 is the most that fits
// whatever the digits are.
constexpr size_t kDigitsIn64Bits = 18;
constexpr size_t kDigitsIn128Bits = 38;

template <class Int>
Int ValueOf(const Digits& digits) {
  Int value = 0;
  for (const char digit : digits.magnitude) value = value * 10 + (digit - '0');
  return digits.negative ? -value : value;
}

/// Written in two halves, since each 128-bit division is a library call.
std::string TextOf(Int128 value) {
  constexpr std::uint64_t kHalf = 10'000'000'000'000'000'000u;
  constexpr size_t kHalfDigits = 19;
  // Negating cannot overflow, because Compute lets at most 38 digits get here.
  if (value < 0) return '-' + TextOf(-value);
  std::string low = std::to_string(static_cast<std::uint64_t>(value % kHalf));
  if (value < kHalf) return low;
  // The low half loses its leading zeros as text, so they are put back: 10^19 + 5 splits into "1"
  // and "5", with 18 zeros between them.
  return std::to_string(static_cast<std::uint64_t>(value / kHalf)).append(kHalfDigits - low.size(), '0').append(low);
}

/// Computes in the narrowest integer that holds `width` digits, which bounds both operands and the result.
template <class Operation>
std::string Compute(const Digits& a, const Digits& b, size_t width, Operation operation) {
  if (width <= kDigitsIn64Bits) return std::to_string(operation(ValueOf<std::int64_t>(a), ValueOf<std::int64_t>(b)));
  if (width <= kDigitsIn128Bits) return TextOf(operation(ValueOf<Int128>(a), ValueOf<Int128>(b)));
  const mpz_class wideA(a.Text()), wideB(b.Text());
  // GMP's operators return an unevaluated expression; making an mpz_class of it runs the
  // calculation.
  return mpz_class(operation(wideA, wideB)).get_str();
}

size_t Longer(const Digits& a, const Digits& b) { return std::max(a.magnitude.size(), b.magnitude.size()); }

template <class Operation>
std::string Divide(std::string_view a, std::string_view b, Operation operation) {
  const Digits x = Digits::Read(a), y = Digits::Read(b);
  // Has to come before Compute, since dividing a built-in integer by zero is undefined.
  if (y.IsZero()) throw Error("cannot divide \"" + std::string(a) + "\" by \"" + std::string(b) + '"');
  return Compute(x, y, Longer(x, y), operation);
}

}  // namespace

std::string PlusBiginteger(std::string_view a, std::string_view b) {
  const Digits x = Digits::Read(a), y = Digits::Read(b);
  // The extra digit is for the carry: 999 + 1 needs four.
  return Compute(x, y, Longer(x, y) + 1, std::plus());
}

std::string MinusBiginteger(std::string_view a, std::string_view b) {
  const Digits x = Digits::Read(a), y = Digits::Read(b);
  // Operands of opposite sign add up here, as in 5 - -7 = 12, so a difference needs the carry
  // digit too.
  return x.IsAtLeast(y) ? Compute(x, y, Longer(x, y) + 1, std::minus()) : "0";
}

std::string TimesBiginteger(std::string_view a, std::string_view b) {
  const Digits x = Digits::Read(a), y = Digits::Read(b);
  // A product has at most as many digits as both operands together: 99 * 99 = 9801.
  return Compute(x, y, x.magnitude.size() + y.magnitude.size(), std::multiplies());
}

std::string DevideBiginteger(std::string_view a, std::string_view b) { return Divide(a, b, std::divides()); }

std::string RemainderBiginteger(std::string_view a, std::string_view b) { return Divide(a, b, std::modulus()); }

bool CompareTwoFigures(std::string_view mine, std::string_view target) {
  return Digits::Read(mine).IsAtLeast(Digits::Read(target));
}

std::string CanonicalAmount(std::string_view amount) { return Digits::Read(amount).Text(); }

}  // namespace ember::qzLib::Lib
