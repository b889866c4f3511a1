/*
 * Rebuilds a Player from the bytes of an object graph. ObjectGraph parses them first, then Value
 * makes an empty value and the Read overload for its type fills it, calling Value or Read again
 * for what lies inside. Every step to another object goes through Visit, which also charges it
 * against a budget. A wrong type or class ends in Reject, whereas a record member that is absent
 * leaves its field as it was.
 */
#include <algorithm>
#include <span>

#include "core/save/RecordGraph.h"
#include "core/save/format/Limits.h"
#include "core/save/format/ObjectGraph.h"
#include "core/save/record/Fields.h"

namespace ember {
namespace nrbf {
namespace {

/// Fills the record's types from a parsed graph. The types lead and none holds itself, so a cycle cannot trap it.
class GraphReader {
 public:
  // An input of 1,000 bytes may spend 8,000 units, and Visit sets the price of each object.
  explicit GraphReader(std::string_view bytes) : graph_(bytes), effortLeft_(bytes.size() * kEffortPerByte) {}

  Player ReadRoot() { return Value<Player>(graph_.Root()); }

 private:
  /// A shared object is built anew for each reference to it, so a small graph could unfold into a huge record.
  static constexpr std::size_t kEffortPerByte = 8;

  void Read(Slot slot, bool& flag) { flag = Bits<bool>(slot) != 0; }
  // The cast keeps the low 32 bits, so 0xFFFFFFFF becomes -1.
  void Read(Slot slot, int& number) { number = static_cast<int>(Bits<int>(slot)); }
  // The low 32 bits are a bit pattern, not a number to convert: 0x3F800000 is 1.0.
  void Read(Slot slot, float& number) { number = std::bit_cast<float>(static_cast<std::uint32_t>(Bits<float>(slot))); }

  void Read(Slot slot, DateTime& time) {
    // The kind sits above the low kTickBits bits, which hold the ticks.
    const std::uint64_t bits = Bits<DateTime>(slot);
    // The fourth kind is a local time in the hour that the end of summer time repeats.
    const auto kind = std::min(static_cast<DateTimeKind>(bits >> kTickBits), DateTimeKind::Local);
    time = DateTime::FromTicks(static_cast<std::int64_t>(bits % (1ULL << kTickBits)), kind);
  }

  void Read(Slot slot, std::string& text) { text = Visit(slot, Object::Kind::Text).text; }

  template <class T, SavedAs kAs>
  void Read(Slot slot, Saved<T, kAs>& saved) {
    // Null leaves the field absent, which is not the same as present but empty.
    if (slot.kind == Slot::Kind::Null) return;
    if constexpr (kAs == SavedAs::Array) {
      ReadElements(Visit(slot, Object::Kind::Array).slots, saved.Reset());
    } else {
      Read(slot, saved.Reset());
    }
  }

  template <class T>
  void Read(Slot slot, std::shared_ptr<T>& shared) {
    shared = std::make_shared<T>(Value<T>(slot));
  }

  /// A list's array has spare room at its end.
  template <class Element>
  void Read(Slot slot, CheckedVector<Element>& list) {
    const Object& instance = Instance(slot, kListClass);
    const std::span<const Slot> items = Visit(Member(instance, "_items"), Object::Kind::Array).slots;
    // A negative size turns into a huge unsigned number here, so the comparison below refuses it
    // too.
    const std::size_t size = Value<int>(Member(instance, "_size"));
    if (size > items.size()) Reject("holds a list that is longer than its array");
    ReadElements(items.first(size), list);
  }

  template <class Key, class Mapped>
  void Read(Slot slot, OrderedMap<Key, Mapped>& map) {
    const Slot pairs = Member(Instance(slot, kMapClass), "KeyValuePairs");
    // Null pairs mean an empty map, not an error.
    if (pairs.kind == Slot::Kind::Null) return;
    for (const Slot entry : Visit(pairs, Object::Kind::Array).slots) {
      const Object& pair = Instance(entry, kPairClass);
      const Key key = Value<Key>(Member(pair, "key"));
      if (map.contains(key)) Reject("holds a key twice");
      // The test comes before the insertion, so a map may hold exactly kMostMapEntries entries and
      // the next one is refused.
      if (map.Count() == kMostMapEntries) Reject("holds a map of an unlikely size");
      map.Set(key, Value<Mapped>(Member(pair, "value")));
    }
  }

  template <Record T>
  void Read(Slot slot, T& record) {
    const Object& instance = Instance(slot, T::kName);
    ForEachField(record, [&](std::string_view name, auto& field) {
      if (const Slot* member = FindMember(instance, MemberName<T>(name))) Read(*member, field);
    });
  }

  template <class Element>
  void ReadElements(std::span<const Slot> slots, CheckedVector<Element>& list) {
    for (const Slot slot : slots) list.push_back(Value<Element>(slot));
  }

  template <class T>
  T Value(Slot slot) {
    T value{};
    Read(slot, value);
    return value;
  }

  template <class T>
  static std::uint64_t Bits(Slot slot) {
    // Nothing is converted: an int where a float belongs is refused.
    if (slot.primitive != kPrimitiveOf<T>) Reject("holds a value of the wrong type");
    return slot.bits;
  }

  const Object& Visit(Slot slot, Object::Kind kind) {
    const Object& object = graph_.Follow(slot, kind);
    // The 1 makes even an empty object cost something, so repeated references to it cannot go on
    // for free. The comparison precedes the subtraction because an unsigned remainder would wrap
    // round.
    const std::size_t effort = 1 + object.text.size() + object.slots.size();
    if (effort > effortLeft_) Reject("unfolds into far more than it holds");
    effortLeft_ -= effort;
    return object;
  }

  /// A generic class's arguments are not compared: they name libraries, and each element is checked by itself.
  const Object& Instance(Slot slot, std::string_view className) {
    const Object& instance = Visit(slot, Object::Kind::Instance);
    const std::string_view name = instance.layout->name;
    // For a class "Box`1", the names "Box`1" and "Box`1[[..." match but "Box`10" does not. The
    // prefix test comes first, so substr never starts beyond the end.
    const bool matches = name.starts_with(className) && (name == className || name.substr(className.size(), 2) == "[[");
    if (!matches) Reject("holds another class in place of " + std::string(className));
    return instance;
  }

  static const Slot* FindMember(const Object& instance, std::string_view name) {
    const auto& names = instance.layout->memberNames;
    // A name's position among the members is also the position of its slot. If a name occurs
    // twice, the first one counts.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &instance.slots[found - names.begin()];
  }

  static Slot Member(const Object& instance, std::string_view name) {
    const Slot* member = FindMember(instance, name);
    return member ? *member : Slot();
  }

  ObjectGraph graph_;
  std::size_t effortLeft_;
};

}  // namespace
}  // namespace nrbf

Player ByteArrayToObject(std::string_view bytes) { return nrbf::GraphReader(bytes).ReadRoot(); }

}  // namespace ember
