/*
 * Runs the start-up and the transfers of the record to and from the cloud. The first frame sets up
 * the game services, opens the record and what depends on it, then checks the network; after that
 * a start button leads through Start to the next scene. The loading overlay is shared by these
 * paths and the cloud code, so a step that turns it on relies on a later step or callback to turn
 * it off. A record taken from the cloud is meant for the next start, hence the prompt to quit.
 */
#include "core/DataManager.h"

#include "core/Core.h"
#include "core/Hooks.h"
#include "core/Settings.h"
#include "core/cloud/CGameServiceManager.h"
#include "core/lib/SceneTools.h"
#include "engine/Host.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace ember {

namespace {

constexpr int kFrameRate = 60;
constexpr float kCloudSaveDelay = 0.2f;
constexpr float kRestartPromptDelay = 5;

}  // namespace

void DataManager::OnCreate() {
  scenes().KeepAlive(object());
  host().keepsScreenAwake = true;
  host().targetFrameRate = kFrameRate;
  LoadingOnOff(true);
}

void DataManager::OnFirstFrame() {
  CGameServiceManager::Init();
  ReadyToSc();
  ReadyToGo();
}

void DataManager::ReadyToGo() {
  CheckInternet([this] { CheckVersion(); });
}

void DataManager::ReadyToSc() {
  LoadingOnOff(true);
  // The record must be open first: SetLang reads the chosen language from it, and the texts below
  // come from the table that SetLang loads.
  const Origin origin = OpenRecord();
  tables().SetLang();
  SetPresent();
  ShowLable();
  GetAllStatOfRune();
  // A record read from the save file is not written again. The older file goes only after the new
  // save has succeeded, so a failed write keeps it.
  if (origin != Origin::SaveFile && SaveJsonData() && origin == Origin::OlderFile) DeleteOlderFile();
  if (origin == Origin::Replacement) popUp.Insist(CommonText("savebroken"));
  if (confiBtn) confiBtn->SetActive(data_1.baseData.selLang == "Korean");
}

void DataManager::LoadingOnOff(bool isOn) { hooks().showLoading(isOn); }

void DataManager::CheckInternet(Action ac) {
  if (services().network.IsReachable()) {
    if (scenes().ActiveName() == "startSc") popUp.Close();
    return RunIfSet(std::move(ac));
  }
  // The clock asks before there is a language to say it in; the check of the first frame says it then.
  if (!lang().Exists()) return;
  popUp.Open(CommonText("notinternet"), [this] {
    // Only the main scene has a back key to close it with.
    CheckInternet([this] {
      if (scenes().ActiveName() != "mainSc") popUp.Close();
    });
  });
  LoadingOnOff(false);
}

void DataManager::CheckVersion() {
  LogInfo("CheckVersion");
  LoadingOnOff(true);
}

void DataManager::ShowLable() {
  if (lb_Tit) lb_Tit->SetText(CommonText("title"));
}

void DataManager::StampLastConnection() {
  if (HasRecord() && svTime && svTime->HasAnswer()) data_1.dic_Time.Set("lastcon", svTime->Now);
}

void DataManager::StartAccount() {
  if (Start("loadingSc")) LoadingOnOff(false);
}

void DataManager::StartGuest() {
  if (Start("loadingSc")) isAccountLogin = false;
}

void DataManager::StartData() {
  if (Start("mainSc") && coll) coll->SetEnabled(false);
}

bool DataManager::Start(const char* sceneAfterPrologue) {
  // Refuses a second press, and a press before there is a record; the callers then skip their own
  // changes too.
  if (isStarted || !HasRecord()) return false;
  isStarted = true;
  audio().EffSound("btn");
  StartRoutine(Lib::Load(data_1.baseData.isPrologue ? "proSc" : sceneAfterPrologue));
  return true;
}

void DataManager::GoToConfi() { services().web.Open(Setting("confi_page_url")); }

void DataManager::SaveDataToServer(bool isNeed) {
  if (isNeed) LoadingOnOff(true);
  CGameServiceManager::SaveToCloud(CGameServiceManager::kRecordName);
}

void DataManager::LoadDataToServer() {
  LoadingOnOff(true);
  CGameServiceManager::LoadFromCloud(CGameServiceManager::kRecordName);
}

void DataManager::LoadDataClick(std::string_view bytes) {
  const bool taken = TakeCloudRecord(bytes);
  ShowSucFail(taken);
  if (!taken) return LoadingOnOff(false);
  // The save comes after 0.2 seconds and the prompt after 5, so the save runs before the player is
  // asked to quit.
  CallAfter(&DataManager::ConfirmExit, kRestartPromptDelay);
  CallAfter(&DataManager::SaveCloudRecord, kCloudSaveDelay);
}

void DataManager::ShowSucFail(bool isSuc) { hooks().windows.toast(CommonText(isSuc ? "suc" : "fail")); }

void DataManager::ConfirmExit() {
  popUp.Open(CommonText("regame"), QuitApp);
  LoadingOnOff(false);
}

}  // namespace ember
