#include "platform/desktop/Desktop.h"
#include "scenes/Game.h"

int main(int argc, char** argv) {
  using namespace ember;
  return RunProgram("emberhost", "Forge swords, merge them, and let your host do the fighting.", argc, argv,
                    [](const Options& options) { PlayOnDesktop(options, InstallGame); });
}
