/*
 * Collects the string literals of the game's sources, each with the call or subscript it stands
 * in, by scanning characters instead of parsing C++. ReadCode() keeps the code read so far and a
 * stack of the open brackets, and ReadString() judges each literal by both.
 */
#include "content/SourceLiterals.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine/base/Files.h"

namespace ember {
namespace {

/// Reads one file, keeping track of the brackets that are open.
class Scanner {
 public:
  Scanner(const std::filesystem::path& file, std::vector<SourceLiteral>& found)
      : name_(file.filename()), source_(ReadWholeFile(file)), found_(found) {}

  void Run() {
    while (at_ < source_.size()) {
      const std::string_view next = std::string_view(source_).substr(at_);
      if (next.starts_with("//") || next.starts_with("#include")) {
        // The newline is left for ReadCode(), which counts the lines.
        at_ = source_.find('\n', at_);
      } else if (next[0] == '"') {
        ReadString();
      } else if (next[0] == '\'' && !std::isalnum(source_[at_ - 1])) {
        // Characters are skipped whole, so a bracket or quote in one is not taken for code. The
        // separator in 1'000 follows a digit and never gets here.
        ReadQuoted();
      } else {
        ReadCode(source_[at_++]);
      }
    }
  }

 private:
  std::string ReadQuoted() {
    const std::size_t first = at_ + 1;
    for (const char quote = source_[at_++]; source_.at(at_) != quote;) at_ += source_[at_] == '\\' ? 2 : 1;
    return source_.substr(first, at_++ - first);
  }

  void ReadCode(char c) {
    if (c == '(') uses_.push_back(code_.substr(code_.find_last_not_of(kLetters) + 1));
    // A brace hides the call around it, so a literal in an initializer list gets an empty use.
    if (c == '[' || c == '{') uses_.push_back(c == '[' ? "[]" : "");
    if (c == ',') uses_.back().clear();
    if (c == ')' || c == ']' || c == '}') uses_.pop_back();
    line_ += c == '\n';
    if (!std::isspace(static_cast<unsigned char>(c)) || std::isalpha(source_[at_ - 2])) code_ += c;
  }

  void ReadString() {
    // ReadQuoted() moves `at_` past the closing quote, which is where `rest` begins.
    SourceLiteral literal{.text = ReadQuoted(), .place = name_ + ":" + std::to_string(line_), .use = uses_.back()};
    literal.rest = source_.substr(at_, source_.find('\n', at_) - at_);
    literal.isPiece = literal.text.starts_with('_') || code_.ends_with('+') || literal.rest.starts_with(" +");
    if (code_.ends_with("==") || code_.ends_with("!=")) literal.use = code_.ends_with("event ==") ? "event ==" : "";
    if (code_.ends_with("lang()[")) literal.textPath = literal.text;
    // In lang()["option"]["type"] the second key finds the first as the last literal found and
    // extends its path to "option/type".
    if (code_.ends_with("[\"][") && !found_.back().textPath.empty()) {
      literal.textPath = found_.back().textPath + "/" + literal.text;
    }
    found_.push_back(std::move(literal));
    // Added last, since the checks above need the code as it stood before this literal.
    code_ += '"';
  }

  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

  std::string name_, source_;
  std::vector<SourceLiteral>& found_;
  std::size_t at_ = 0;
  int line_ = 1;
  /// What has been read, with a literal as one '"', and with blanks only after words.
  std::string code_;
  std::vector<std::string> uses_{""};
};

std::vector<SourceLiteral> ScanSources() {
  std::vector<SourceLiteral> found;
  for (const auto& folder : std::filesystem::directory_iterator(EMBER_SOURCE_DIR "/src")) {
    if (folder.path().filename() == "engine" || folder.path().filename() == "platform") continue;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (file.is_regular_file()) Scanner(file.path(), found).Run();
    }
  }
  return found;
}

}  // namespace

const std::vector<SourceLiteral>& SourceLiterals() {
  // Scanned on the first call only; later calls return the same vector.
  static const std::vector<SourceLiteral> all = ScanSources();
  return all;
}

}  // namespace ember
