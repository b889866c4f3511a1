/*
 * Asks the cloud for its values on the first frame and passes them on. The sale flag and the
 * present's texts are read once each and stored in the CloudValues part of DataManager, which the
 * game reads later. The version comes through a listener that is stopped after its first answer
 * without an error, and a differing version opens a pop-up leading to the store page.
 */
#include "core/cloud/ServerManger.h"

#include "core/DataManager.h"
#include "core/JsonManager.h"
#include "core/Settings.h"
#include "engine/Host.h"
#include "engine/base/Log.h"
#include "engine/services/Services.h"

namespace ember {

namespace {

/// `store` runs on a worker thread.
void Read(const std::string& path, void (*store)(CloudValues&, const std::string&)) {
  // Fetched before the request, so the callback on the worker thread needs no lookup of the
  // manager.
  CloudValues& values = data();
  services().database.ReadOnce(path, [&values, store](const CloudDatabase::Snapshot& snapshot) {
    // Without a text nothing is stored, and the value stays as it was.
    if (!snapshot.text) return LogInfo("failed");
    LogInfo("snapshot ver ::;" + *snapshot.text);
    store(values, *snapshot.text);
  });
  data().LoadingOnOff(false);
}

}  // namespace

void ServerManger::OnFirstFrame() {
  services().push.Register({OnTokenReceived, OnMessageReceived});
  // The listener holds a Ref and tests it, since an answer may come when this object is gone.
  versionListener_ = services().database.Listen("version", [self = Ref(this)](const CloudDatabase::Snapshot& version) {
    if (self) self->HandleValueChanged(version);
  });
  ReadSale();
  ReadPresent();
  ReadPresentCaption();
}

void ServerManger::ReadSale() {
  Read("saleinfo", [](CloudValues& values, const std::string& text) {
    // Only the exact text "true" starts a sale; any other text leaves the flag alone.
    if (text == "true") values.isSale = true;
  });
}

void ServerManger::ReadPresent() {
  Read("present", [](CloudValues& values, const std::string& text) { values.dailyNumber.Store(text); });
}

void ServerManger::ReadPresentCaption() {
  Read("presentcaption", [](CloudValues& values, const std::string& text) { values.dailyCaption.Store(text); });
}

void ServerManger::HandleValueChanged(const CloudDatabase::Snapshot& version) {
  // Returns before DeleteVersion, so the listener stays registered after an error.
  if (version.error) return LogError(*version.error);
  // A missing text becomes an empty one, which IsOtherVersion never takes for a version, so no
  // pop-up opens.
  if (IsOtherVersion(version.text.value_or(""), host().version)) {
    data().popUp.Open(CommonText("difversion"), LeaveForUpdate);
  }
  data().LoadingOnOff(false);
  DeleteVersion();
}

void ServerManger::DeleteVersion() { services().database.StopListening(versionListener_); }

void ServerManger::SeperatBase(const CloudDatabase::Snapshot& sp) {
  LogInfo(sp.error ? "error: " + *sp.error : sp.text.value_or("no value"));
}

void ServerManger::OnTokenReceived(const std::string&) { LogInfo("Received Registration Token"); }

void ServerManger::OnMessageReceived(const PushMessages::Data& message) {
  if (message.contains("key_1")) LogInfo(" ---- RECIEVED Tittle value : " + message.at("key_1"));
  if (message.contains("key_2")) LogInfo(" ---- RECIEVED body value : " + message.at("key_2"));
}

}  // namespace ember
