/*
 * Packs and unpacks 32-bit numbers, lowest byte first, and raw text in a byte buffer. Take checks
 * the room and moves the position for both directions, so calls made one after another walk
 * through the packet. Reading text at a position expects its length in front, while setString
 * writes the characters alone; the length has to be written first with setInt32Len.
 */
#include "core/lib/Packet.h"

#include <algorithm>

#include "core/lib/Number.h"
#include "engine/base/Error.h"

namespace ember::qzLib::Lib {

namespace {

constexpr int kInt32Size = 4;
constexpr int kBitsPerByte = 8;

template <class Byte>
std::span<Byte> Take(std::span<Byte> buffer, std::ptrdiff_t count, int& position) {
  // Compares with the room left instead of adding to `position`, which a huge count could
  // overflow. A negative length read from a packet is refused here too.
  if (position < 0 || count < 0 || count > std::ssize(buffer) - position) {
    throw Error("no room for " + std::to_string(count) + " bytes at " + std::to_string(position));
  }
  position += static_cast<int>(count);
  return buffer.subspan(position - count, count);
}

}  // namespace

void setInt32Len(std::span<std::uint8_t> buffer, std::int32_t nData, int& nPos) {
  for (std::uint8_t& byte : Take(buffer, kInt32Size, nPos)) {
    byte = static_cast<std::uint8_t>(nData);
    nData >>= kBitsPerByte;
  }
}

std::int32_t getInt32Len(std::span<const std::uint8_t> buffer, int& nPos) {
  const auto bytes = Take(buffer, kInt32Size, nPos);
  // Unsigned, so that shifting into the top bit is well defined. Going from the last byte to the
  // first, 2C 01 00 00 reads as 300.
  std::uint32_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << kBitsPerByte | *byte;
  return static_cast<std::int32_t>(value);
}

void setString(std::span<std::uint8_t> buffer, std::string_view str, int& nPos) {
  std::copy(str.begin(), str.end(), Take(buffer, std::ssize(str), nPos).begin());
}

std::vector<std::uint8_t> setString(std::string_view str) { return {str.begin(), str.end()}; }

std::string getString(std::span<const std::uint8_t> buffer, int& nPos) {
  const int length = getInt32Len(buffer, nPos);
  return getString(Take(buffer, length, nPos));
}

std::string getString(std::span<const std::uint8_t> buffer) { return {buffer.begin(), buffer.end()}; }

// Only an absent text gives the default; one that is present but malformed is an Error from ToInt.
int getInt(std::optional<std::string_view> str, int nDefault) { return str ? ToInt(*str) : nDefault; }

std::int64_t getInt64(std::optional<std::string_view> str, std::int64_t n64Default) {
  return str ? ToInt64(*str) : n64Default;
}

}  // namespace ember::qzLib::Lib
