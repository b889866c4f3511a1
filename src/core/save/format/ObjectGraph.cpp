/*
 * Takes an MS-NRBF stream apart in one forward pass. The constructor reads the header, then
 * records up to the end mark. ReadRecord files each object in objects_ under its id, and instances
 * and arrays come back to it through ReadSlots for what they contain. Slots hold ids, not
 * pointers, so an object may be referred to before it is read; Follow resolves the id afterwards.
 * Bytes leave rest_ only through Take, so the order of the reads is the order of the format.
 */
#include "core/save/format/ObjectGraph.h"

#include <algorithm>
#include <cstring>

#include "core/save/format/Limits.h"
#include "engine/base/Error.h"

namespace ember::nrbf {
namespace {

constexpr int kDeepest = 16;  // a record nests two objects deep
constexpr int kLongestLengthBytes = 5;

std::size_t SizeOf(Primitive type) {
  using enum Primitive;
  if (type == Boolean || type == Byte || type == SByte) return 1;
  if (type == Int16 || type == UInt16) return 2;
  if (type == Int32 || type == UInt32 || type == Single) return 4;
  if (type == Int64 || type == UInt64 || type == Double || type == TimeSpan || type == DateTime) return 8;
  Reject("holds an unknown primitive");
}

Slot ReferenceTo(std::uint32_t id) { return {.kind = Slot::Kind::Reference, .bits = id}; }

}  // namespace

void Reject(std::string_view reason) { throw Error("the stored object graph " + std::string(reason)); }

ObjectGraph::ObjectGraph(std::string_view bytes) : rest_(bytes), slotsLeft_(bytes.size()) {
  ReadHeader();
  for (RecordType type = ReadRecordType(); type != RecordType::End; type = ReadRecordType()) ReadRecord(type, 0);
}

const Object& ObjectGraph::Follow(Slot slot, Object::Kind kind) const {
  if (slot.kind != Slot::Kind::Reference) Reject("has no object where one belongs");
  const auto object = objects_.find(static_cast<std::uint32_t>(slot.bits));
  if (object == objects_.end()) Reject("refers to an object that it does not hold");
  if (object->second.kind != kind) Reject("has an object of the wrong kind");
  return object->second;
}

std::string_view ObjectGraph::Take(std::size_t count) {
  if (count > rest_.size()) Reject("is cut short");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

template <class Number>
Number ObjectGraph::Read() {
  Number number;
  // Copied, because a number may start at any byte and be misaligned for a direct read. An enum
  // can receive a byte that none of its names has, so its users must check it.
  std::memcpy(&number, Take(sizeof number).data(), sizeof number);
  return number;
}

std::string_view ObjectGraph::ReadText() {
  std::uint64_t length = 0;
  for (int index = 0; index < kLongestLengthBytes; ++index) {
    const std::uint64_t byte = Read<std::uint8_t>();
    // The low bits come first: the bytes AC 02 give 44 + (2 << 7) = 300. Five bytes carry up to 35
    // bits, which is why the length is gathered in 64.
    length |= (byte % kMoreLength) << (index * kLengthBits);
    if (byte >= kMoreLength) continue;
    const std::string_view text = Take(length);
    if (!IsUtf8(text)) Reject("holds a text that is not UTF-8");
    return text;
  }
  Reject("holds a text without a length");
}

/// A negative count reads as a huge one, which no input can pay for.
std::size_t ObjectGraph::ReadCount() { return Read<std::uint32_t>(); }

Slot ObjectGraph::ReadPrimitive(Primitive type) {
  Slot slot{Slot::Kind::Primitive, type};
  if (type == Primitive::Decimal) {
    ReadText();
  } else if (type == Primitive::Char) {
    // The lead byte tells how many bytes follow: none after 41, which has no leading ones, and two
    // after E2, which has three. The character itself is dropped and bits stays 0.
    Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0));
  } else {
    const std::string_view bytes = Take(SizeOf(type));
    // Fills the low bytes and leaves the others 0, without sign extension: an Int32 of -1 becomes
    // 0x00000000FFFFFFFF.
    std::memcpy(&slot.bits, bytes.data(), bytes.size());
  }
  return slot;
}

/// Passes over what follows a member's type, and answers the primitive if the member is a bare one.
Primitive ObjectGraph::ReadTypeDetail(BinaryType type) {
  if (type > BinaryType::PrimitiveArray) Reject("holds a member of an unknown type");
  if (type == BinaryType::SystemClass || type == BinaryType::Class) ReadText();
  if (type == BinaryType::Class) Read<std::int32_t>();
  if (type == BinaryType::PrimitiveArray) Read<Primitive>();
  if (type != BinaryType::Primitive) return Primitive::None;
  const auto primitive = Read<Primitive>();
  if (primitive == Primitive::None) Reject("holds an unknown primitive");
  return primitive;
}

/// Libraries may be named before any record. Their names differ from build to build and say nothing of the data.
RecordType ObjectGraph::ReadRecordType() {
  auto type = Read<RecordType>();
  for (; type == RecordType::Library; type = Read<RecordType>()) {
    Read<std::int32_t>();
    ReadText();
  }
  return type;
}

void ObjectGraph::ReadHeader() {
  if (Read<RecordType>() != RecordType::Header) Reject("has no header");
  root_ = ReferenceTo(Read<std::uint32_t>());
  Read<std::int32_t>();  // the id of a remote call's headers
  if (Read<std::int32_t>() != kMajorVersion || Read<std::int32_t>() != kMinorVersion) Reject("has an unknown version");
}

const Layout& ObjectGraph::ReadLayout(bool hasLibrary) {
  // A deque leaves its elements in place as it grows at the end, so the pointers kept in
  // layoutsById_ and in the objects stay valid.
  Layout& layout = layouts_.emplace_back(Layout{.name = ReadText()});
  const std::size_t count = ReadCount();
  while (layout.memberNames.size() < count) layout.memberNames.push_back(ReadText());
  // The type codes stand together ahead of the details, so Take must remove them all before the
  // first ReadTypeDetail runs.
  for (const char type : Take(count)) layout.memberPrimitives.push_back(ReadTypeDetail(static_cast<BinaryType>(type)));
  if (hasLibrary) Read<std::int32_t>();
  return layout;
}

Slot ObjectGraph::ReadRecord(RecordType type, int depth) {
  if (type == RecordType::Null) return {};
  if (type == RecordType::TypedPrimitive) return ReadPrimitive(Read<Primitive>());
  const auto id = Read<std::uint32_t>();
  if (type == RecordType::Reference) return ReferenceTo(id);
  // Bounds the recursion. Records of the stream itself come in at depth 0, so 16 levels of objects
  // are accepted and a seventeenth is not.
  if (depth == kDeepest) Reject("is nested too deeply");
  // ReadObject finishes before emplace stores anything, so contained objects are filed ahead of
  // their container.
  if (!objects_.emplace(id, ReadObject(type, id, depth + 1)).second) Reject("uses an id twice");
  return ReferenceTo(id);
}

Object ObjectGraph::ReadObject(RecordType type, std::uint32_t id, int depth) {
  switch (type) {
    case RecordType::String:
      return {.text = ReadText()};
    case RecordType::Class:
    case RecordType::SystemClass: {
      const Layout& layout = ReadLayout(type == RecordType::Class);
      // Registered before the members are read, so that a member of the same class can already
      // name this id.
      layoutsById_.emplace(id, &layout);
      return ReadInstance(layout, depth);
    }
    case RecordType::ClassWithId: {
      const auto layout = layoutsById_.find(Read<std::uint32_t>());
      if (layout == layoutsById_.end()) Reject("uses a class before describing it");
      return ReadInstance(*layout->second, depth);
    }
    case RecordType::Array:
    case RecordType::PrimitiveArray:
    case RecordType::ObjectArray:
    case RecordType::StringArray:
      return ReadArray(type, depth);
    default:
      Reject("holds a record that no save has");
  }
}

Object ObjectGraph::ReadInstance(const Layout& layout, int depth) {
  Object instance{.kind = Object::Kind::Instance, .layout = &layout};
  const std::size_t count = layout.memberPrimitives.size();
  SpendSlots(count);
  while (instance.slots.size() < count) {
    // The type is looked up afresh each round, because a run of nulls can fill several members at
    // once: after a run of 3 from slot 2, slot 5 is next.
    ReadSlots(instance.slots, count, layout.memberPrimitives[instance.slots.size()], depth);
  }
  return instance;
}

Object ObjectGraph::ReadArray(RecordType type, int depth) {
  const bool isGeneral = type == RecordType::Array;
  if (isGeneral && (Read<std::uint8_t>() != 0 || ReadCount() != 1)) Reject("holds an array that is not a simple row");
  const std::size_t count = ReadCount();
  Primitive primitive = Primitive::None;
  if (isGeneral) primitive = ReadTypeDetail(Read<BinaryType>());
  if (type == RecordType::PrimitiveArray) primitive = ReadTypeDetail(BinaryType::Primitive);
  SpendSlots(count);
  Object array{.kind = Object::Kind::Array};
  while (array.slots.size() < count) ReadSlots(array.slots, count, primitive, depth);
  return array;
}

/// Appends one slot, or a run of nulls, to `slots`, which ends at `count`.
void ObjectGraph::ReadSlots(std::vector<Slot>& slots, std::size_t count, Primitive primitive, int depth) {
  if (primitive != Primitive::None) return slots.push_back(ReadPrimitive(primitive));
  const RecordType type = ReadRecordType();
  if (type != RecordType::NullRun && type != RecordType::ShortNullRun) return slots.push_back(ReadRecord(type, depth));
  const std::size_t run = type == RecordType::NullRun ? ReadCount() : Read<std::uint8_t>();
  // Callers come here only while `slots` is shorter than `count`, so the subtraction cannot wrap.
  // With 3 of 5 places filled, a run of 2 fits and a run of 3 is refused.
  if (run > count - slots.size()) Reject("holds more nulls than places for them");
  slots.resize(slots.size() + run);
}

/// Runs of nulls cost next to no bytes, so the slots of the whole stream are counted against its size.
void ObjectGraph::SpendSlots(std::size_t count) {
  // In a stream of 100 bytes, an array of 60 leaves 40 slots for all later arrays and instances.
  if (count > slotsLeft_) Reject("claims more than it can hold");
  slotsLeft_ -= count;
}

}  // namespace ember::nrbf
