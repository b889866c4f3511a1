/*
 * Turns a Player into JSON in one pass, appending to a single string. The Write overloads call
 * each other for nested values, and Member writes name and value for records and maps alike. A
 * comma follows each element or member, and Close takes back the last one, so a list, map or
 * record must end through Close.
 */
#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

#include "core/save/RecordJson.h"
#include "core/save/format/Limits.h"
#include "core/save/record/Fields.h"

namespace ember {
namespace {

/// Writes the record's types as JSON. Whatever they hold, the text can be read again.
class JsonWriter {
 public:
  std::string Take() { return std::move(json_); }

  void Write(bool flag) { json_ += flag ? "true" : "false"; }
  void Write(int number) { json_ += std::to_string(number); }
  void Write(DateTime time) { Write(time.ToIso()); }

  // JSON has no NaN or infinity, so those become 0. The fixed form of a float needs fewer than 64
  // characters. A whole number gets a fraction: 3 is written as 3.0.
  void Write(float number) {
    std::array<char, 64> buffer;
    const float finite = std::isfinite(number) ? number : 0;
    const std::string_view text(buffer.begin(),
                                std::to_chars(buffer.begin(), buffer.end(), finite, std::chars_format::fixed).ptr);
    json_ += text;
    if (text.find('.') == std::string_view::npos) json_ += ".0";
  }

  void Write(std::string_view text) {
    const bool isSound = IsUtf8(text);
    json_ += '"';
    // One malformed sequence costs the text all its bytes from 0x80 up: 41 FF 42 comes out as A?B.
    for (const unsigned char byte : text) Escape(isSound || byte < 0x80 ? byte : '?');
    json_ += '"';
  }

  template <class T, SavedAs kAs>
  void Write(const Saved<T, kAs>& saved) {
    if (!saved.IsAbsent()) return Write(static_cast<const T&>(saved));
    json_ += "null";
  }

  template <class T>
  void Write(const std::shared_ptr<T>& shared) {
    Write(*shared);
  }

  template <class Element>
  void Write(const CheckedVector<Element>& list) {
    json_ += '[';
    for (const Element& element : list) {
      Write(element);
      json_ += ',';
    }
    Close(']');
  }

  template <class Key, class Value>
  void Write(const OrderedMap<Key, Value>& map) {
    json_ += '{';
    for (const auto& [key, value] : map) Member(fmt::format("{}", key), value);
    Close('}');
  }

  template <Record T>
  void Write(const T& record) {
    json_ += '{';
    ForEachField(record, [&](std::string_view name, const auto& field) { Member(name, field); });
    Close('}');
  }

 private:
  void Member(std::string_view name, const auto& value) {
    Write(name);
    json_ += ':';
    Write(value);
    json_ += ',';
  }

  void Close(char bracket) {
    // An empty list ends in its opening bracket here and loses nothing. A text ends in a quote, so
    // its own commas are not mistaken for separators.
    if (json_.back() == ',') json_.pop_back();
    json_ += bracket;
  }

  void Escape(unsigned char byte) {
    if (byte == '"' || byte == '\\') json_ += '\\';
    if (byte < ' ') {
      json_ += fmt::format("\\u{:04x}", byte);
    } else {
      json_ += static_cast<char>(byte);
    }
  }

  std::string json_;
};

}  // namespace

std::string ObjectToJson(const Player& player) {
  JsonWriter writer;
  writer.Write(player);
  return writer.Take();
}

}  // namespace ember
