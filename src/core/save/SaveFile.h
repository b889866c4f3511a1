#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/AESCrypto.h"
#include "core/save/Player.h"

namespace ember {

/// The save file of one data directory, and the older file that it replaced. Every failure is an Error.
class SaveFile {
 public:
  SaveFile(std::string dataDir, std::string_view passPhrase) : dataDir_(std::move(dataDir)), cipher_(passPhrase) {}

  std::string Path() const { return JsonPath(kName); }
  bool Exists() const;
  /// Nothing when the file holds no record. What is read may still be unplayable: see RequirePlayable.
  std::optional<Player> Read() const { return LoadJsonFile(kName); }
  /// Leaves the previous save whole unless it succeeds.
  void Write(const Player& player) const;
  /// Keeps a save that cannot be used under a new name in the data directory, and returns that path.
  std::string SetAside() const;

  /// There is no separator: older versions put the file beside the directory.
  std::string OlderPath() const { return dataDir_ + "data_1.dat"; }
  bool OlderExists() const;
  Player ReadOlder() const;
  void DeleteOlder() const;
  std::string SetOlderAside() const;

  /// Any enciphered file of the directory; `name` is without ".json".
  void CreateJsonFile(const std::string& name, const std::string& json) const;
  std::optional<Player> LoadJsonFile(const std::string& name) const;

 private:
  static constexpr const char* kName = "data";

  std::string JsonPath(const std::string& name) const { return dataDir_ + "/" + name + ".json"; }

  std::string dataDir_;
  AESCrypto cipher_;
};

}  // namespace ember
