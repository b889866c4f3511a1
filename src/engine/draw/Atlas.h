#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Where one baked sprite lies on its page, and how it stands about its pivot (reference pixels, y down).
struct Picture {
  /// A small copy is baked under its picture's name and this suffix, at this many texels to a pixel.
  static constexpr char kSmallSuffix[] = "@small";
  static constexpr float kSmallScale = 0.75f;

  std::string name;
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  /// The box as it was drawn.
  float left = 0, top = 0, width = 0, height = 0;
  /// The part of the box that the texture coordinates cover; of no size when the sprite is blank.
  float inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;
  /// Nine-slice borders. A picture that has any is never trimmed.
  float sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
  /// Or null. Shrinking a texture to less than half skips texels, which frays an icon's outline.
  const Picture* small = nullptr;
};

/// The index of every baked sprite. It reads no pixels: whoever draws loads a page when it is first needed.
class Atlas {
 public:
  using Pictures = std::map<std::string, Picture, std::less<>>;

  /// Reads `<assetDir>/atlas`; without that folder the atlas is empty. Two sprites of one name are logged.
  explicit Atlas(const std::string& assetDir);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  const Picture* Find(std::string_view name) const;
  const Pictures& All() const { return pictures_; }
  /// The full path of a page's PNG, which has straight alpha.
  const std::string& PageFile(int page) const { return pageFiles_.at(page); }
  int PageCount() const { return static_cast<int>(pageFiles_.size()); }

 private:
  void ReadIndex(const std::string& stem);

  Pictures pictures_;
  std::vector<std::string> pageFiles_;
};

}  // namespace ember
