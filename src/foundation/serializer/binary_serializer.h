// Writes a record to a file and reads it back. A record names itself and lists its members:
//
//     struct Lap {
//       static constexpr std::string_view kStoredName = "Lap";
//       static void Members(auto& self, auto& member) {
//         member("seconds", self.seconds);
//         member("splits", self.splits);
//       }
//       float seconds = 0;
//       std::vector<int> splits;
//     };
//
// Members may be bool, int, int64_t, float, double, enums, strings, other records and vectors of these. A record must
// not contain its own type.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>

#include "foundation/serializer/object_graph.h"
#include "platform/storage/files.h"

namespace voidlark {
namespace nrbf {

template <class T>
concept StoredRecord = requires {
  T::kStoredName;
};

/// Adds a value to a graph, and gives what stands for it in its owner.
template <class T>
Slot Pack(Graph& graph, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int32_t>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else {
    const size_t place = graph.size();
    graph.emplace_back();
    Object object;
    if constexpr (StoredRecord<T>) {
      object.text = T::kStoredName;
      auto add = [&](std::string_view name, const auto& member) {
        object.names.emplace_back(name);
        object.slots.push_back(Pack(graph, member));
      };
      T::Members(value, add);
    } else if constexpr (std::is_same_v<T, std::string>) {
      object = {.kind = Object::Kind::String, .text = value};
    } else {
      object.kind = Object::Kind::Array;
      for (const auto& element : value) object.slots.push_back(Pack(graph, element));
    }
    graph[place] = std::move(object);
    return Reference{static_cast<int32_t>(place + 1)};
  }
}

/// The file never chooses what is created: whatever is not the type expected here is an error. Null leaves `value`.
template <class T>
void Unpack(const Graph& graph, const Slot& slot, T& value) {
  const auto expect = [](bool holds) {
    if (!holds) throw FormatError("a value has an unexpected type");
  };
  if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
    using Stored = std::conditional_t<std::is_enum_v<T>, int32_t, T>;
    expect(std::holds_alternative<Stored>(slot));
    value = static_cast<T>(std::get<Stored>(slot));
  } else if (!std::holds_alternative<std::monostate>(slot)) {
    expect(std::holds_alternative<Reference>(slot));
    const Object& object = graph.at(std::get<Reference>(slot).id - 1);
    if constexpr (StoredRecord<T>) {
      expect(object.kind == Object::Kind::Class && object.text == T::kStoredName);
      auto read = [&](std::string_view name, auto& member) {
        const auto found = std::ranges::find(object.names, name);
        expect(found != object.names.end());
        Unpack(graph, object.slots[found - object.names.begin()], member);
      };
      T::Members(value, read);
    } else if constexpr (std::is_same_v<T, std::string>) {
      expect(object.kind == Object::Kind::String);
      value = object.text;
    } else {
      expect(object.kind == Object::Kind::Array);
      value.clear();
      for (const Slot& element : object.slots) Unpack(graph, element, value.emplace_back());
    }
  }
}

}  // namespace nrbf

class BinarySerializer {
 public:
  /// Replaces the file whole or not at all. Throws `std::system_error` if it cannot.
  template <nrbf::StoredRecord T>
  static void Serialize(const T& record, const std::filesystem::path& path) {
    nrbf::Graph graph;
    nrbf::Pack(graph, record);
    ReplaceFile(path, nrbf::Encode(graph));
  }

  /// Empty for a stored null. Throws `nrbf::FormatError` for a file that is missing, damaged or holds no T.
  template <nrbf::StoredRecord T>
  static std::optional<T> Deserialize(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw nrbf::FormatError(path.string() + " cannot be read");
    const nrbf::Graph graph = nrbf::Decode(*bytes);
    if (graph.empty()) return std::nullopt;
    T record;
    nrbf::Unpack(graph, nrbf::Reference{1}, record);
    return record;
  }
};

}  // namespace voidlark
