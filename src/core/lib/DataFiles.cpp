/*
 * Moves text, tables and player records between memory and disk; text and tables are named within
 * the host's data directory, records by full path.
 */
#include "core/lib/DataFiles.h"

#include <filesystem>

#include "core/save/RecordGraph.h"
#include "engine/Host.h"
#include "engine/base/Files.h"

namespace ember::qzLib::Lib {

void SaveTxtFile(const std::string& name, std::string_view contents) {
  // Taking the error code keeps create_directories from throwing; without a directory the write
  // below fails.
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(host().dataDir, reportedByTheWrite);
  WriteFileAtomically(host().dataDir + '/' + name, contents);
}

Table LoadJson(const std::string& name) { return Table::Parse(ReadWholeFile(host().dataDir + '/' + name), name); }

void BinarySerialize(const Player& record, const std::string& path) {
  WriteFileAtomically(path, ObjectToByteArray(record));
}

Player BinaryDeserialize(const std::string& path) { return ByteArrayToObject(ReadWholeFile(path)); }

}  // namespace ember::qzLib::Lib
