/*
 * Turns a graph of plain objects into MS-NRBF bytes and back. Encoder writes a header, one library
 * record, the objects in graph order with ids from 1, and an end mark; objects point to each other
 * by id and are not nested. Decoder accepts more than that: it consumes its input from the front,
 * also takes objects nested in their owners, collects them by stored id, and finally renumbers
 * what the root reaches, so that an id is again a place in the graph. Input that fails a check
 * throws FormatError.
 */
#include "foundation/serializer/object_graph.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace voidlark::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The one-byte underlying type is part of the format, because Put and Take copy as many bytes as
// the value has.
enum class Record : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  TypedPrimitive = 8,
  MemberReference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  ObjectArray = 16,
};
enum class BinaryType : uint8_t { Primitive = 0, Object = 2, SystemClass = 3, Class = 4, PrimitiveArray = 7 };
enum class Primitive : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

constexpr std::string_view kLibraryName = "Voidlark";
constexpr int32_t kMajorVersion = 1;

/// Empty for null and for a reference.
std::optional<Primitive> PrimitiveOf(const Slot& slot) {
  using enum Primitive;
  // Follows the order of Slot's alternatives and must change with it: an int64_t has index 3,
  // which gives Int64.
  constexpr std::optional<Primitive> kByAlternative[] = {{}, Boolean, Int32, Int64, Single, Double, {}};
  return kByAlternative[slot.index()];
}

class Encoder {
 public:
  std::string Run(const Graph& graph) {
    // The objects use the ids from 1 to the graph's size, so the next one is free: three objects
    // leave 4 for the library.
    library_id_ = static_cast<int32_t>(graph.size()) + 1;
    // The root's id is 1, or 0 for an empty graph, which Decoder::Run turns back into an empty
    // one.
    Put(Record::StreamHeader, int32_t{!graph.empty()}, int32_t{-1}, kMajorVersion, int32_t{0});
    Put(Record::Library, library_id_);
    PutText(kLibraryName);
    int32_t id = 0;
    for (const Object& object : graph) PutObject(++id, object);
    Put(Record::MessageEnd);
    return bytes_;
  }

 private:
  // Writes the values in argument order without padding. The argument's type sets the width, so a
  // changed type changes the file.
  template <class... T>
  void Put(T... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  /// Its length comes first, seven bits to a byte.
  void PutText(std::string_view text) {
    size_t length = text.size();
    // The top bit says that more bytes follow: 300 becomes 0xAC 0x02, the low seven bits first. A
    // length below 128 takes one byte.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    bytes_ += text;
  }

  void PutObject(int32_t id, const Object& object) {
    const auto count = static_cast<int32_t>(object.slots.size());
    switch (object.kind) {
      case Object::Kind::String: Put(Record::String, id); return PutText(object.text);
      case Object::Kind::Array:
        Put(Record::ObjectArray, id, count);
        for (const Slot& slot : object.slots) {
          // An array lists no element types up front, so each number brings its own.
          if (const auto primitive = PrimitiveOf(slot)) Put(Record::TypedPrimitive, *primitive);
          PutSlot(slot);
        }
        return;
      case Object::Kind::Class:
        Put(Record::ClassWithMembersAndTypes, id);
        PutText(object.text);
        Put(count);
        for (const std::string& name : object.names) PutText(name);
        // All type bytes come first, then the details of the primitive members alone, then the
        // library and the values. TakeLayout and TakeMembers read in this same order.
        for (const Slot& slot : object.slots) Put(PrimitiveOf(slot) ? BinaryType::Primitive : BinaryType::Object);
        for (const Slot& slot : object.slots) {
          if (const auto primitive = PrimitiveOf(slot)) Put(*primitive);
        }
        Put(library_id_);
        for (const Slot& slot : object.slots) PutSlot(slot);
    }
  }

  void PutSlot(const Slot& slot) {
    std::visit([this](auto value) { PutValue(value); }, slot);
  }
  void PutValue(std::monostate) { Put(Record::Null); }
  void PutValue(Reference reference) { Put(Record::MemberReference, reference.id); }
  void PutValue(auto number) { Put(number); }

  std::string bytes_;
  int32_t library_id_ = 0;
};

// Reads from a view, so the bytes must outlive the decoder; the resulting graph holds its own
// copies of the texts.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : rest_(bytes) {}

  Graph Run() {
    if (Take<Record>() != Record::StreamHeader) throw FormatError("no stream header");
    const auto root = Take<int32_t>();
    Take<int32_t>();
    if (Take<int32_t>() != kMajorVersion || Take<int32_t>() != 0) throw FormatError("unknown format version");
    while (!rest_.starts_with(static_cast<char>(Record::MessageEnd))) TakeRecord(0);
    // References are resolved only now, since one may point to an object stored after it.
    return root == 0 ? Graph() : Renumbered(root);
  }

 private:
  // Bounds the recursion of TakeRecord, so deeply nested data cannot exhaust the stack. Encoder's
  // own output gets no deeper than 1.
  static constexpr int kMaxDepth = 32;

  struct Member {
    std::string name;
    /// Empty if its value is a record of its own.
    std::optional<Primitive> primitive;
  };
  struct Layout {
    std::string name;
    std::vector<Member> members;
  };

  std::string_view TakeBytes(size_t count) {
    // Comes before the substr below, which would throw std::out_of_range instead of a FormatError.
    if (count > rest_.size()) throw FormatError("the data ends too early");
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  /// Whatever is counted takes at least a byte each.
  size_t TakeCount() {
    // Read as unsigned, so that a negative count turns into a huge one and fails the check: -1
    // becomes 4294967295.
    const auto count = Take<uint32_t>();
    if (count > rest_.size()) throw FormatError("a count exceeds the data");
    return count;
  }

  std::string TakeText() {
    size_t length = 0;
    // At most five bytes, with shifts from 0 to 28. For 0xAC 0x02 this adds 44 and 2 << 7, which
    // is 300.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Take<uint8_t>();
      length |= size_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return std::string(TakeBytes(length));
    }
    throw FormatError("a text's length never ends");
  }

  Slot TakePrimitive(Primitive primitive) {
    switch (primitive) {
      // Taken as a byte because a bool may not hold other bit patterns than its two values.
      case Primitive::Boolean: return Take<uint8_t>() != 0;
      case Primitive::Double: return Take<double>();
      case Primitive::Int32: return Take<int32_t>();
      case Primitive::Int64: return Take<int64_t>();
      case Primitive::Single: return Take<float>();
    }
    throw FormatError("unsupported primitive type");
  }

  // Gives the value that stands in the owner's slot. A nested object goes into objects_ and leaves
  // a Reference, so it looks the same as one stored elsewhere.
  Slot TakeRecord(int depth) {
    if (depth > kMaxDepth) throw FormatError("objects are nested too deeply");
    switch (const auto record = Take<Record>()) {
      case Record::Null: return {};
      case Record::MemberReference: return Reference{Take<int32_t>()};
      case Record::TypedPrimitive: return TakePrimitive(Take<Primitive>());
      case Record::Library:
        Take<int32_t>();
        TakeText();
        // Inside an object, a library record may precede the real value, so reading goes on; at
        // the top level it stands alone. The added depth limits a chain of them too.
        return depth == 0 ? Slot() : TakeRecord(depth + 1);
      case Record::String: {
        // Needs its own statement: the order in which call arguments are evaluated is not fixed,
        // and the id comes before the text.
        const auto id = Take<int32_t>();
        return Keep(id, {.kind = Object::Kind::String, .text = TakeText()});
      }
      case Record::ObjectArray: {
        const auto id = Take<int32_t>();
        Object array{.kind = Object::Kind::Array};
        for (size_t left = TakeCount(); left > 0; --left) array.slots.push_back(TakeRecord(depth + 1));
        return Keep(id, std::move(array));
      }
      case Record::ClassWithMembersAndTypes:
      case Record::SystemClassWithMembersAndTypes: {
        const auto id = Take<int32_t>();
        const auto [layout, is_new] = layouts_.emplace(id, TakeLayout());
        if (!is_new) throw FormatError("an id is used twice");
        if (record == Record::ClassWithMembersAndTypes) Take<int32_t>();  // Its library.
        // Nested objects may add layouts while this one is in use; a std::map keeps references to
        // its entries valid.
        return TakeMembers(id, layout->second, depth);
      }
      case Record::ClassWithId: {
        const auto id = Take<int32_t>();
        // The second id is that of an earlier object whose names and types apply here again.
        const auto layout = layouts_.find(Take<int32_t>());
        if (layout == layouts_.end()) throw FormatError("an object's class was never described");
        return TakeMembers(id, layout->second, depth);
      }
      default: throw FormatError("unsupported record");
    }
  }

  Layout TakeLayout() {
    Layout layout{.name = TakeText()};
    for (size_t left = TakeCount(); left > 0; --left) layout.members.push_back({.name = TakeText()});
    const std::string_view types = TakeBytes(layout.members.size());
    for (size_t i = 0; i < types.size(); ++i) {
      // Extra details must be consumed even where they are not kept, or the next read would start
      // in the wrong place. Types without a test here have none, and their members are read as
      // records.
      const auto type = static_cast<BinaryType>(types[i]);
      if (type == BinaryType::Primitive) layout.members[i].primitive = Take<Primitive>();
      if (type == BinaryType::PrimitiveArray) Take<Primitive>();
      if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
      if (type == BinaryType::Class) Take<int32_t>();
    }
    return layout;
  }

  Slot TakeMembers(int32_t id, const Layout& layout, int depth) {
    Object object{.text = layout.name};
    for (const Member& member : layout.members) {
      object.names.push_back(member.name);
      object.slots.push_back(member.primitive ? TakePrimitive(*member.primitive) : TakeRecord(depth + 1));
    }
    return Keep(id, std::move(object));
  }

  Reference Keep(int32_t id, Object object) {
    if (!objects_.emplace(id, std::move(object)).second) throw FormatError("an id is used twice");
    return {id};
  }

  /// Lists what the root reaches, breadth first, with places for ids.
  Graph Renumbered(int32_t root) {
    Graph graph;
    std::map<int32_t, int32_t> places;
    const auto place_of = [&](int32_t id) {
      if (!objects_.contains(id)) throw FormatError("a reference leads nowhere");
      const auto [place, is_new] = places.emplace(id, graph.size() + 1);
      // Each object is moved out once, on first sight; later references find its place in
      // `places`, so shared objects stay shared and cycles end.
      if (is_new) graph.push_back(std::move(objects_[id]));
      return place->second;
    };
    place_of(root);
    // The graph grows during the loop. With root 5 pointing to 9, they become 1 and 2; objects
    // that nothing reaches are dropped.
    for (size_t i = 0; i < graph.size(); ++i) {
      // Moved out first, because place_of may enlarge the graph and so relocate its objects while
      // the slots are being walked.
      std::vector<Slot> slots = std::move(graph[i].slots);
      for (Slot& slot : slots) {
        if (auto* reference = std::get_if<Reference>(&slot)) reference->id = place_of(reference->id);
      }
      graph[i].slots = std::move(slots);
    }
    return graph;
  }

  std::string_view rest_;
  std::map<int32_t, Layout> layouts_;
  std::map<int32_t, Object> objects_;
};

}  // namespace

std::string Encode(const Graph& graph) { return Encoder().Run(graph); }

Graph Decode(std::string_view bytes) { return Decoder(bytes).Run(); }

}  // namespace voidlark::nrbf
