#include "core/save/SaveFile.h"

#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "engine/base/Files.h"

namespace ember {

bool SaveFile::Exists() const { return FileExists(Path()); }

std::optional<Player> SaveFile::Read() const { return JsonToOject(cipher_.AESDecrypt128(ReadWholeFile(Path()))); }

void SaveFile::Write(const Player& player) const {
  WriteFileAtomically(Path(), cipher_.AESEncrypt128(ObjectToJson(player)));
}

std::string SaveFile::SetAside() const { return ember::SetAside(Path(), Path() + ".unreadable-"); }

bool SaveFile::OlderExists() const { return FileExists(OlderPath()); }

Player SaveFile::ReadOlder() const { return ByteArrayToObject(ReadWholeFile(OlderPath())); }

void SaveFile::DeleteOlder() const { RemoveFile(OlderPath()); }

std::string SaveFile::SetOlderAside() const {
  return ember::SetAside(OlderPath(), dataDir_ + "/data_1.dat.unreadable-");
}

}  // namespace ember
