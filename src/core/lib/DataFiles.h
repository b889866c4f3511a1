#pragma once

#include <string>
#include <string_view>

#include "core/save/Player.h"
#include "engine/data/Node.h"

/// Loose files beside the save. A write is atomic, and every failure is an Error.
namespace ember::qzLib::Lib {

/// These four take a name inside the private data directory, which a write creates when it is missing.
void SaveTxtFile(const std::string& name, std::string_view contents);
inline void SaveJsonData(Node node, const std::string& name) { SaveTxtFile(name, node.ToJson()); }
Table LoadJson(const std::string& name);
inline Table LoadTxtFile(const std::string& name) { return LoadJson(name); }

/// A record as an object graph, at a full path.
void BinarySerialize(const Player& record, const std::string& path);
inline void SaveData(const Player& record, const std::string& path) { BinarySerialize(record, path); }
Player BinaryDeserialize(const std::string& path);

}  // namespace ember::qzLib::Lib
