#pragma once

#include "core/cloud/CloudValues.h"
#include "core/lib/SingleTon.h"
#include "core/manager/CorePopUp.h"
#include "core/manager/Grades.h"
#include "core/manager/Grants.h"
#include "core/manager/RecordStore.h"
#include "core/manager/Wallet.h"

namespace ember {

class Control;
class Label;
class ServerTime;

/// Starts the app and lives as long as it does. Its bases do one job each: the record and its file, paying and
/// crediting, grants, the looks of grades, and what the cloud has said.
class DataManager : public SingleTon<DataManager>,
                    public RecordStore,
                    public Wallet,
                    public Grants,
                    public Grades,
                    public CloudValues {
 public:
  DataManager() : Wallet(data_1), Grants(data_1, *this) {}

  Ref<ServerTime> svTime;
  // Of the start scene; each may be left empty.
  Ref<Label> lb_Tit;
  Ref<Control> coll;
  Ref<Object> confiBtn;

  /// A start button has acted.
  bool isStarted = false;
  bool isAccountLogin = false;
  std::string curScene = "startSc";
  CorePopUp popUp;

  void LoadingOnOff(bool isOn);
  /// Runs `ac` if there is a network. Otherwise a pop-up offers another check, which does not run it.
  void CheckInternet(Action ac = {});
  void CheckVersion();
  void ShowLable();
  /// Sets "lastcon" to now, unless the clock has had no answer yet: that would later pay for an absence that never was.
  void StampLastConnection();

  void StartAccount();
  void StartGuest();
  void StartData();
  void GoToConfi();

  /// `isNeed` shows the loading overlay meanwhile.
  void SaveDataToServer(bool isNeed);
  void LoadDataToServer();
  /// Takes a cloud payload as the record of the next start, and asks for that restart.
  void LoadDataClick(std::string_view bytes);
  void ShowSucFail(bool isSuc);
  void ConfirmExit();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ReadyToSc();
  void ReadyToGo();
  /// False when a start button has acted before.
  bool Start(const char* sceneAfterPrologue);
  void SaveCloudRecord() { SaveJsonData(); }
};

inline DataManager& data() { return DataManager::Get(); }
inline Player& player() { return data().data_1; }

}  // namespace ember
