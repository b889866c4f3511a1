#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "core/save/format/Nrbf.h"

namespace ember::nrbf {

/// The content of one member or array element.
struct Slot {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  Primitive primitive = Primitive::None;
  std::uint64_t bits = 0;  // the primitive's bytes, or the object's id
};

/// A class as the stream describes it.
struct Layout {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<Primitive> memberPrimitives;  // None where a record stands
};

struct Object {
  enum class Kind { Text, Array, Instance };

  Kind kind = Kind::Text;
  std::string_view text;
  const Layout* layout = nullptr;
  std::vector<Slot> slots;
};

[[noreturn]] void Reject(std::string_view reason);

/// An MS-NRBF stream taken apart into plain data; no class that it names is ever made. The bytes must outlive it.
class ObjectGraph {
 public:
  /// Throws an Error when the stream is malformed, nests deeply, or claims more slots than it has bytes.
  explicit ObjectGraph(std::string_view bytes);

  Slot Root() const { return root_; }
  const std::deque<Layout>& Layouts() const { return layouts_; }
  /// The object that a slot refers to; an Error unless there is one of that kind.
  const Object& Follow(Slot slot, Object::Kind kind) const;

 private:
  std::string_view Take(std::size_t count);
  template <class Number>
  Number Read();
  std::string_view ReadText();
  std::size_t ReadCount();
  Slot ReadPrimitive(Primitive type);
  Primitive ReadTypeDetail(BinaryType type);
  RecordType ReadRecordType();

  void ReadHeader();
  const Layout& ReadLayout(bool hasLibrary);
  Slot ReadRecord(RecordType type, int depth);
  Object ReadObject(RecordType type, std::uint32_t id, int depth);
  Object ReadInstance(const Layout& layout, int depth);
  Object ReadArray(RecordType type, int depth);
  void ReadSlots(std::vector<Slot>& slots, std::size_t count, Primitive primitive, int depth);
  void SpendSlots(std::size_t count);

  std::string_view rest_;
  std::size_t slotsLeft_;
  Slot root_;
  std::deque<Layout> layouts_;
  std::unordered_map<std::uint32_t, const Layout*> layoutsById_;
  std::unordered_map<std::uint32_t, Object> objects_;
};

}  // namespace ember::nrbf
