#include "core/CoreManagers.h"

#include "core/Core.h"
#include "core/cloud/ServerManger.h"
#include "engine/sound/SoundPlayer.h"

namespace ember {

// The order is that of the first frame: music needs the record, and the cloud reader lifts the overlay last.
void BuildCoreManagers(Object& object) {
  object.Add<JsonManager>();
  DataManager& manager = object.Add<DataManager>();
  manager.svTime = object.Add<ServerTime>();
  AudioManager& sound = object.Add<AudioManager>();
  sound.bgmSource = object.Add<SoundPlayer>();
  object.Add<ServerManger>();
}

}  // namespace ember
