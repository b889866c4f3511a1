#include <iostream>

#include "drive/Commands.h"
#include "platform/desktop/launch/QuitSignals.h"

namespace ember {
namespace {

void Drive(const Options& options) {
  CatchQuitSignals();
  Driver driver(options);
  // The first frame reads the save, so that even the first command finds a record.
  driver.Step();
  Commands commands(driver);
  for (std::string line; !commands.AreOver() && !QuitWasSignalled() && std::getline(std::cin, line);) {
    std::cout << commands.Answer(line) << std::endl;
  }
  driver.Quit();
  for (const std::string& error : driver.Close()) std::cerr << "error: " << error << '\n';
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::RunProgram("drive", "Emberhost without a window: one command a line in, one line of JSON out.", argc,
                           argv, ember::Drive);
}
