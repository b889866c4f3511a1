// The cloud's texts. Each input is tried as every text, and as the database file that holds them.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/cloud/CloudTexts.h"
#include "core/lib/Lib.h"
#include "engine/base/Mailbox.h"
#include "platform/services/LocalDatabase.h"
#include "platform/services/LocalNetwork.h"

using namespace ember;

namespace {

/// Nothing may throw, and a present that is accepted can be granted.
void HoldToPromises(std::string_view text) {
  // The result does not matter here, only that the call returns.
  IsOtherVersion(text, "1.0.0");
  for (const char* language : {"Korean", "Japanese", "English"}) PresentCaptionFor(text, language);
  const std::optional<DailyPresent> present = ParseDailyPresent(text);
  if (!present) return;
  // An accepted amount has to be free of anything but digits, and not `0`; the abort turns a
  // breach into a crash that the fuzzer reports.
  if (present->amount == "0" || present->amount.find_first_not_of("0123456789") != std::string::npos) std::abort();
  // For these two kinds the amount must also get through `ToInt` without throwing.
  if (present->kind == "free_char" || present->kind == "free_rune") Lib::ToInt(present->amount);
}

void ReadAsDatabase(std::string_view file) {
  // The temporary stream is closed at the end of this statement, so the file is written out before
  // the database is built.
  std::ofstream("cloud/database.json") << file;
  Mailbox answers;
  const LocalNetwork network;
  LocalDatabase database(answers, network, CloudFolder("."), "1.0.0");
  std::vector<std::string> texts;
  for (const char* path : {"version", "saleinfo", "present", "presentcaption"}) {
    // A value without text is tried as an empty one.
    database.Listen(path, [&](const CloudDatabase::Snapshot& value) { texts.push_back(value.text.value_or("")); });
  }
  answers.Deliver(0);
  for (const std::string& text : texts) HoldToPromises(text);
}

}  // namespace

// Runs once, before the inputs. An `ofstream` creates no directories and fails silently, so
// `corpus` has to exist already.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::create_directory("cloud");
  std::ofstream("corpus/gems") << "true,7,jem,300";
  std::ofstream("corpus/tickets") << "true,-1,free_char,2147483647";
  // Valid JSON in which three of the four values are not plain text: a number, a boolean and an
  // object.
  std::ofstream("corpus/database")
      << R"({"version": 1.5, "saleinfo": true, "present": "true,2,free_rune,5", "presentcaption": {"a": ["선물,,"]}})";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  HoldToPromises(input);
  ReadAsDatabase(input);
  return 0;
}
