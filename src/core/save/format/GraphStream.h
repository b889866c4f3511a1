#pragma once

#include <map>
#include <vector>

#include "core/save/format/Nrbf.h"

namespace ember::nrbf {

/// A type as a stream declares it.
struct Type {
  BinaryType binary = BinaryType::Object;
  std::string name;
  Primitive primitive = Primitive::None;  // its own, or that of its elements

  static Type OfPrimitive(Primitive primitive);
  static Type OfText() { return {BinaryType::String, "System.String"}; }
  static Type OfRecord(std::string name) { return {BinaryType::Class, std::move(name)}; }
  static Type OfGeneric(std::string_view className, std::initializer_list<Type> arguments);
  Type Array() const;
};

struct Member {
  std::string name;
  Type type;
};

/// Puts out the records of an MS-NRBF stream, one after the other.
class GraphStream {
 public:
  static constexpr int kRootId = 1;

  GraphStream();
  std::string Finish();

  int NewId() { return ++lastId_; }
  /// For an object that is held by value and that nothing can refer to.
  int NewInlineId() { return -NewId(); }

  /// Each is followed by the values of the members or elements. A class is described the first time only.
  void BeginInstance(int id, const Type& type, const std::vector<Member>& members);
  void BeginArray(int id, const Type& element, int length);

  void PutNull() { Put(RecordType::Null); }
  void PutReference(int id);
  void PutString(std::string_view text);
  template <class Plain>
  void Put(Plain value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

 private:
  static constexpr int kLibraryId = 2;

  void Begin(RecordType type, int id);
  void PutText(std::string_view text);
  void PutTypeDetail(const Type& type);

  std::string bytes_;
  int lastId_ = kLibraryId;
  std::map<std::pair<std::string, std::size_t>, int> describedAt_;  // by class name and number of members
};

}  // namespace ember::nrbf
