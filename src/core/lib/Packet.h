#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Integers and UTF-8 texts in a byte buffer. `nPos` moves past what was written or read; leaving the buffer is an
/// Error.
namespace ember::qzLib::Lib {

/// Four bytes, the least significant first.
void setInt32Len(std::span<std::uint8_t> buffer, std::int32_t nData, int& nPos);
std::int32_t getInt32Len(std::span<const std::uint8_t> buffer, int& nPos);

/// Writes no length, whereas the getString that takes a position reads one first.
void setString(std::span<std::uint8_t> buffer, std::string_view str, int& nPos);
std::vector<std::uint8_t> setString(std::string_view str);
std::string getString(std::span<const std::uint8_t> buffer, int& nPos);
std::string getString(std::span<const std::uint8_t> buffer);

/// The default stands in for a missing text only; a bad one is an Error.
int getInt(std::optional<std::string_view> str, int nDefault);
std::int64_t getInt64(std::optional<std::string_view> str, std::int64_t n64Default);

}  // namespace ember::qzLib::Lib
