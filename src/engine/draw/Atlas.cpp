/*
 * Builds a lookup from picture names to atlas pages out of the text indexes in one folder. The
 * constructor gathers the index names, reads each index, and links pictures to their small copies
 * last, when every name is known. Nothing changes the map after that, so a pointer from Find holds
 * as long as the atlas does.
 */
#include "engine/draw/Atlas.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace ember {
namespace {

/// A line of an index holds a picture's fields in the order in which they are declared.
std::istream& operator>>(std::istream& line, Picture& p) {
  line >> p.name >> p.page >> p.u0 >> p.v0 >> p.u1 >> p.v1 >> p.left >> p.top >> p.width >> p.height;
  line >> p.inkLeft >> p.inkTop >> p.inkWidth >> p.inkHeight;
  return line >> p.sliceLeft >> p.sliceTop >> p.sliceRight >> p.sliceBottom;
}

}  // namespace

Atlas::Atlas(const std::string& assetDir) {
  const std::filesystem::path folder = std::filesystem::absolute(assetDir + "/atlas");
  if (!std::filesystem::is_directory(folder)) return;
  // The set sorts the names. A directory is listed in no fixed order, and page numbers depend on
  // the order of reading.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".index") names.insert(entry.path().stem());
  }
  for (const std::string& name : names) ReadIndex(folder / name);
  for (auto& [name, picture] : pictures_) picture.small = Find(name + Picture::kSmallSuffix);
}

const Picture* Atlas::Find(std::string_view name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? nullptr : &found->second;
}

void Atlas::ReadIndex(const std::string& stem) {
  std::ifstream index(stem + ".index");
  const int firstPage = PageCount();
  int pages = 0;
  index >> pages;
  for (int i = 0; i < pages; ++i) pageFiles_.push_back(stem + "/" + std::to_string(i) + ".png");
  for (Picture picture; index >> picture;) {
    // An index numbers its pages from zero. With 3 pages already listed, its page 1 becomes page
    // 4.
    picture.page += firstPage;
    // The sprite that was read first stays.
    if (!pictures_.emplace(picture.name, picture).second) LogError("two atlases hold the sprite " + picture.name);
  }
  // Reading that stops before the end of the file met a field that does not parse.
  if (!index.eof()) throw Error(stem + ".index is damaged");
}

}  // namespace ember
