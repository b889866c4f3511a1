/*
 * Reads the source files in the order given, then bakes them into one atlas; a failure is printed
 * and ends the program with 1.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "baker/art/AtlasBaker.h"
#include "engine/base/Error.h"

namespace {

// The program's own name, the folder and the atlas come first.
constexpr int kFirstSource = 3;

std::string Contents(const std::string& file) {
  std::ifstream stream(file);
  if (!stream) throw ember::Error("cannot read " + file);
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, but the result is still an empty string.
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

int main(int count, char** arguments) try {
  if (count < kFirstSource) throw ember::Error("usage: bake_art FOLDER ATLAS SOURCE...");
  ember::art::Sources sources;
  for (int i = kFirstSource; i < count; ++i) sources.Add(arguments[i], Contents(arguments[i]));
  ember::art::AtlasBaker(sources).Save(arguments[1], arguments[2]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
