/*
 * Fills the data directory named in the options with a sample save of a late game, after an Error
 * has ruled out the default directory, where a player's own save would be.
 */
#include "engine/base/Error.h"
#include "harness/SampleSaves.h"
#include "platform/desktop/launch/Device.h"

int main(int argc, char** argv) {
  using namespace ember;
  return RunProgram("late_save", "Writes a save of a game that has been played for weeks.", argc, argv,
                    [](const Options& options) {
                      if (options.dataDir == DefaultDataDir())
                        throw Error("name a --data-dir that is not the player's");
                      WriteSampleSave(options, MakeUndisturbedLateGame);
                    });
}
