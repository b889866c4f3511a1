/*
 * Turns a Player into the object graph that GraphReader reads. Declared derives the type that the
 * stream states for each field, and GraphWriter puts the values, queueing objects that are only
 * referred to. The queued jobs hold references into the Player, so it must stay alive and
 * unchanged until WriteRoot returns.
 */
#include <functional>
#include <queue>

#include "core/save/RecordGraph.h"
#include "core/save/format/GraphStream.h"
#include "core/save/record/Fields.h"

namespace ember {
namespace nrbf {
namespace {

constexpr std::string_view kComparerClass = "System.Collections.Generic.GenericEqualityComparer`1";

/// A reader sizes its hash table by this: a prime, with room for every entry.
int HashSize(int entries) {
  // The search ends at the number itself at the latest, provided that it is at least 2.
  const auto isPrime = [](int number) {
    int divisor = 2;
    while (number % divisor != 0) ++divisor;
    return divisor == number;
  };
  // Eight entries give 11. The floor of 3 also keeps 1 away from isPrime, which would find no
  // divisor for it and not stop.
  int size = std::max(entries, 3);
  while (!isPrime(size)) ++size;
  return size;
}

/// The declared type of each kind of field, which is passed for its type alone.
struct Declared {
  template <class T>
  static Type Of(const T&) {
    if constexpr (Record<T>) {
      return Type::OfRecord(T::kName);
    } else {
      return Type::OfPrimitive(kPrimitiveOf<T>);
    }
  }

  static Type Of(const std::string&) { return Type::OfText(); }

  template <class T, SavedAs kAs>
  static Type Of(const Saved<T, kAs>& saved) {
    if constexpr (kAs == SavedAs::Array) {
      return Of(typename T::value_type()).Array();
    } else {
      // The cast takes off the Saved wrapper; without it this overload would call itself.
      return Of(static_cast<const T&>(saved));
    }
  }

  template <class T>
  static Type Of(const std::shared_ptr<T>&) {
    // The pointer is never followed, which matters because lists pass a default element here, and
    // that is null. The stream shows no trace of the pointer and declares the record itself.
    return Type::OfRecord(T::kName);
  }

  template <class Element>
  static Type Of(const CheckedVector<Element>&) {
    return Type::OfGeneric(kListClass, {Of(Element())});
  }

  template <class Key, class Mapped>
  static Type Of(const OrderedMap<Key, Mapped>&) {
    return Type::OfGeneric(kMapClass, {Of(Key()), Of(Mapped())});
  }
};

/// Writes a record breadth first: a member holds a reference, and the object follows once its holder is complete.
class GraphWriter {
 public:
  std::string WriteRoot(const Player& player) {
    WriteObject(GraphStream::kRootId, player);
    // A job may push further jobs while it runs. The queue's deque does not move its front for
    // that, and the job is popped only once it has returned.
    for (; !waiting_.empty(); waiting_.pop()) waiting_.front()();
    return stream_.Finish();
  }

 private:
  void Write(bool flag) { stream_.Put(flag); }
  void Write(int number) { stream_.Put(number); }
  void Write(float number) { stream_.Put(number); }
  // The shift binds tighter than the bitwise or, so the kind lands above the ticks, where
  // GraphReader looks for it.
  void Write(DateTime time) { stream_.Put(time.Ticks() | static_cast<std::uint64_t>(time.Kind()) << kTickBits); }
  void Write(const std::string& text) { stream_.PutString(text); }
  // A position is stored inside its holder, so it is written on the spot and not queued.
  void Write(const qzLib::Vector3S& position) { WriteObject(stream_.NewInlineId(), position); }

  template <class T, SavedAs kAs>
  void Write(const Saved<T, kAs>& saved) {
    // An absent field becomes null, while an empty one is still written as an object.
    if (saved.IsAbsent()) return stream_.PutNull();
    if constexpr (kAs == SavedAs::Array) {
      WriteArray(saved);
    } else {
      Write(static_cast<const T&>(saved));
    }
  }

  template <class T>
  void Write(const std::shared_ptr<T>& shared) {
    // No identity is remembered: a soldier held in two places is written twice, under two ids. The
    // pointer must not be null.
    Write(*shared);
  }

  template <class T>
  void Write(const T& object) {
    Refer([this, &object](int id) { WriteObject(id, object); });
  }

  template <Record T>
  void WriteObject(int id, const T& record) {
    std::vector<Member> members;
    ForEachField(record, [&](std::string_view name, const auto& field) {
      members.push_back({MemberName<T>(name), Declared::Of(field)});
    });
    stream_.BeginInstance(id, Declared::Of(record), members);
    // The second walk must visit the fields in the order of the first, because values are matched
    // to the declared members by position alone.
    ForEachField(record, [&](std::string_view, const auto& field) { Write(field); });
  }

  template <class Element>
  void WriteObject(int id, const CheckedVector<Element>& list) {
    stream_.BeginInstance(id, Declared::Of(list),
                          {{"_items", Declared::Of(Element()).Array()}, {"_size", int_}, {"_version", int_}});
    WriteArray(list);
    // The array is written without spare room, so _size equals its length. The second count fills
    // _version.
    Write(list.Count());
    Write(list.Count());
  }

  /// An empty map has no member for its pairs.
  template <class Key, class Mapped>
  void WriteObject(int id, const OrderedMap<Key, Mapped>& map) {
    const Type comparer = Type::OfGeneric(kComparerClass, {Declared::Of(Key())});
    const Type pair = Type::OfGeneric(kPairClass, {Declared::Of(Key()), Declared::Of(Mapped())});
    std::vector<Member> members = {{"Version", int_}, {"Comparer", comparer}, {"HashSize", int_}};
    if (!map.empty()) members.push_back({"KeyValuePairs", pair.Array()});
    stream_.BeginInstance(id, Declared::Of(map), members);
    Write(map.Count());
    // The job runs after this method has returned, so it copies the local types. The map is held
    // by reference, as it belongs to the Player.
    Refer([this, comparer](int comparerId) { stream_.BeginInstance(comparerId, comparer, {}); });
    Write(map.empty() ? 0 : HashSize(map.Count()));
    if (!map.empty()) Refer([this, pair, &map](int pairsId) { WritePairs(pairsId, pair, map); });
  }

  template <class Key, class Mapped>
  void WritePairs(int id, const Type& pair, const OrderedMap<Key, Mapped>& map) {
    const std::vector<Member> members = {{"key", Declared::Of(Key())}, {"value", Declared::Of(Mapped())}};
    stream_.BeginArray(id, pair, map.Count());
    for (const auto& [key, value] : map) {
      // Pairs are values inside their array, hence the inline ids, and each is followed at once by
      // its key and value.
      stream_.BeginInstance(stream_.NewInlineId(), pair, members);
      Write(key);
      Write(value);
    }
  }

  template <class Element>
  void WriteArray(const CheckedVector<Element>& elements) {
    Refer([this, &elements](int id) {
      stream_.BeginArray(id, Declared::Of(Element()), elements.Count());
      for (const Element& element : elements) Write(element);
    });
  }

  void Refer(std::function<void(int id)> writeObject) {
    // The id is fixed and referred to now, while the object itself is written only when its turn
    // comes. Writing it here would put it in the middle of its holder's values.
    const int id = stream_.NewId();
    stream_.PutReference(id);
    waiting_.push([id, writeObject = std::move(writeObject)] { writeObject(id); });
  }

  const Type int_ = Type::OfPrimitive(Primitive::Int32);
  GraphStream stream_;
  std::queue<std::function<void()>> waiting_;
};

}  // namespace
}  // namespace nrbf

std::string ObjectToByteArray(const Player& player) { return nrbf::GraphWriter().WriteRoot(player); }

}  // namespace ember
