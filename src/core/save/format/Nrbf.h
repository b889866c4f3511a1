#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/save/Player.h"

/// The codes and names of the MS-NRBF object-graph format.
namespace ember::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class Primitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// The format's code for a type of the record; None for those that are stored as objects.
template <class T>
inline constexpr Primitive kPrimitiveOf = std::is_same_v<T, bool>       ? Primitive::Boolean
                                          : std::is_same_v<T, int>      ? Primitive::Int32
                                          : std::is_same_v<T, float>    ? Primitive::Single
                                          : std::is_same_v<T, DateTime> ? Primitive::DateTime
                                                                        : Primitive::None;

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;
/// A date-time is its ticks with its kind in the two bits above them.
inline constexpr int kTickBits = 62;
/// A text's length is written seven bits to a byte; the eighth says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr unsigned kMoreLength = 1U << kLengthBits;

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kMapClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";

/// The root's members are properties, which the format stores under the names of their hidden fields.
template <class Owner>
std::string MemberName(std::string_view field) {
  return std::is_same_v<Owner, Player> ? "<" + std::string(field) + ">k__BackingField" : std::string(field);
}

}  // namespace ember::nrbf
