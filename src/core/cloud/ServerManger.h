#pragma once

#include "core/lib/SingleTon.h"
#include "engine/services/CloudDatabase.h"
#include "engine/services/PushMessages.h"

namespace ember {

/// Reads the cloud once at start-up: the published version, the sale flag and the daily present.
class ServerManger : public SingleTon<ServerManger> {
 public:
  void ReadSale();
  void ReadPresent();
  void ReadPresentCaption();
  /// Writes a snapshot of the database to the log.
  static void SeperatBase(const CloudDatabase::Snapshot& sp);

 private:
  void OnFirstFrame() override;
  void HandleValueChanged(const CloudDatabase::Snapshot& version);
  void DeleteVersion();
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessages::Data& message);

  CloudDatabase::ListenerId versionListener_ = 0;
};

}  // namespace ember
