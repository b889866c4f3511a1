/*
 * Moves records between memory and disk. A record becomes JSON, is enciphered and then written,
 * and reading undoes these steps in reverse, while the older file is read as an object graph
 * without the cipher.
 */
#include "core/save/SaveFile.h"

#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "engine/base/Files.h"

namespace ember {

bool SaveFile::Exists() const { return FileExists(Path()); }

void SaveFile::Write(const Player& player) const { CreateJsonFile(kName, ObjectToJson(player)); }

void SaveFile::CreateJsonFile(const std::string& name, const std::string& json) const {
  // The encryption is complete before the file is touched.
  WriteFileAtomically(JsonPath(name), cipher_.AESEncrypt128(json));
}

std::optional<Player> SaveFile::LoadJsonFile(const std::string& name) const {
  return JsonToOject(cipher_.AESDecrypt128(ReadWholeFile(JsonPath(name))));
}

// The qualifier is needed because the member hides the free function of the same name.
std::string SaveFile::SetAside() const { return ember::SetAside(Path(), Path() + ".unreadable-"); }

bool SaveFile::OlderExists() const { return FileExists(OlderPath()); }

Player SaveFile::ReadOlder() const { return ByteArrayToObject(ReadWholeFile(OlderPath())); }

void SaveFile::DeleteOlder() const { RemoveFile(OlderPath()); }

std::string SaveFile::SetOlderAside() const {
  return ember::SetAside(OlderPath(), dataDir_ + "/data_1.dat.unreadable-");
}

}  // namespace ember
