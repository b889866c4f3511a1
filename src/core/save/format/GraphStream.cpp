/*
 * Lays down the bytes of an MS-NRBF stream, record by record. The constructor puts the header and
 * the library, and Finish the end mark. In between, the caller opens instances and arrays and must
 * follow each with exactly the values it declared, in that order, since nothing here counts them.
 */
#include "core/save/format/GraphStream.h"

namespace ember::nrbf {
namespace {

constexpr std::string_view kGameLibrary = "Emberhost, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr int kNoHeaders = -1;

}  // namespace

Type Type::OfPrimitive(Primitive primitive) {
  const char* name = primitive == Primitive::Boolean  ? "System.Boolean"
                     : primitive == Primitive::Int32  ? "System.Int32"
                     : primitive == Primitive::Single ? "System.Single"
                                                      : "System.DateTime";
  return {BinaryType::Primitive, name, primitive};
}

Type Type::OfGeneric(std::string_view className, std::initializer_list<Type> arguments) {
  std::string name = std::string(className) + '[';
  for (const Type& argument : arguments) {
    const std::string_view library = argument.binary == BinaryType::Class ? kGameLibrary : kSystemLibrary;
    name += '[' + argument.name + ", " + std::string(library) + "],";
  }
  // Each argument ends in a comma, and the last comma becomes the closing bracket: "X[[A, L],[B,
  // L]," turns into "X[[A, L],[B, L]]". There must be at least one argument, or the opening
  // bracket would be replaced.
  name.back() = ']';
  return {BinaryType::SystemClass, std::move(name)};
}

Type Type::Array() const {
  // The primitive is carried over, because an array of primitives has to declare that of its
  // elements.
  Type array{binary, name + "[]", primitive};
  if (binary == BinaryType::Primitive) array.binary = BinaryType::PrimitiveArray;
  if (binary == BinaryType::String) array.binary = BinaryType::StringArray;
  return array;
}

GraphStream::GraphStream() {
  Begin(RecordType::Header, kRootId);
  for (const int number : {kNoHeaders, kMajorVersion, kMinorVersion}) Put(number);
  Begin(RecordType::Library, kLibraryId);
  PutText(kGameLibrary);
}

std::string GraphStream::Finish() {
  Put(RecordType::End);
  // The bytes are moved out, so the stream is finished for good.
  return std::move(bytes_);
}

void GraphStream::BeginInstance(int id, const Type& type, const std::vector<Member>& members) {
  // The number of members belongs to the key because a map is written with three members when
  // empty and four otherwise. One description cannot serve both.
  const auto [described, isNew] = describedAt_.try_emplace({type.name, members.size()}, id);
  if (!isNew) {
    Begin(RecordType::ClassWithId, id);
    return Put(described->second);
  }
  const bool isOurs = type.binary == BinaryType::Class;
  Begin(isOurs ? RecordType::Class : RecordType::SystemClass, id);
  PutText(type.name);
  Put(static_cast<int>(members.size()));
  for (const Member& member : members) PutText(member.name);
  // The format wants all names, then all type bytes, then all details, hence three passes.
  for (const Member& member : members) Put(member.type.binary);
  for (const Member& member : members) PutTypeDetail(member.type);
  if (isOurs) Put(kLibraryId);
}

void GraphStream::BeginArray(int id, const Type& element, int length) {
  if (element.binary == BinaryType::Primitive || element.binary == BinaryType::String) {
    Begin(element.binary == BinaryType::String ? RecordType::StringArray : RecordType::PrimitiveArray, id);
    Put(length);
  } else {
    constexpr std::uint8_t kSimpleRow = 0;
    constexpr int kRank = 1;
    Begin(RecordType::Array, id);
    Put(kSimpleRow);
    Put(kRank);
    Put(length);
    Put(element.binary);
  }
  // This adds the primitive's byte or the class name, and nothing for an array of strings.
  PutTypeDetail(element);
}

void GraphStream::PutReference(int id) { Begin(RecordType::Reference, id); }

void GraphStream::PutString(std::string_view text) {
  Begin(RecordType::String, NewId());
  PutText(text);
}

void GraphStream::Begin(RecordType type, int id) {
  Put(type);
  Put(id);
}

void GraphStream::PutText(std::string_view text) {
  std::size_t length = text.size();
  // The format stores a length seven bits at a time, lowest first, with the top bit set while more
  // follow: 300 becomes the bytes 172 and 2.
  for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<std::uint8_t>(length | kMoreLength));
  Put(static_cast<std::uint8_t>(length));
  bytes_ += text;
}

void GraphStream::PutTypeDetail(const Type& type) {
  if (type.primitive != Primitive::None) Put(type.primitive);
  if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) PutText(type.name);
  if (type.binary == BinaryType::Class) Put(kLibraryId);
}

}  // namespace ember::nrbf
