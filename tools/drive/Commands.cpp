/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON.
 * `Answer` looks the first word up in a table of functions, which read their own arguments from
 * `Words` and may add to the answer. Failures are thrown, caught in `Answer` and logged, and come
 * back through the driver's errors, so a bad line still gets its answer and the next one can
 * follow.
 */
#include "drive/Commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/save/RecordJson.h"
#include "drive/Words.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "harness/TapOn.h"

namespace ember {
namespace {

using Json = nlohmann::ordered_json;

// Rounding in double lets 12.34 print as 12.3; a float's own tenth would carry stray digits into
// the JSON.
double Tenths(float pixels) { return std::round(pixels * 10.0) / 10; }

Json ToJson(const Rect& rect) { return {Tenths(rect.x), Tenths(rect.y), Tenths(rect.w), Tenths(rect.h)}; }

Json ToJson(const Screen& screen) {
  Json labels = Json::array(), sprites = Json::array(), controls = Json::array();
  for (const auto& [path, text, rect, fits, size] : screen.labels) {
    labels.push_back({{"path", path}, {"text", text}, {"rect", ToJson(rect)}, {"fits", fits}, {"size", Tenths(size)}});
  }
  for (const auto& [path, name, rect] : screen.sprites) {
    sprites.push_back({{"path", path}, {"name", name}, {"rect", ToJson(rect)}});
  }
  for (const auto& [path, rect] : screen.controls) controls.push_back({{"path", path}, {"rect", ToJson(rect)}});
  // A list of pairs that each begin with a string becomes a JSON object, while the four bare
  // numbers of a rect become an array.
  return {{"scene", screen.scene}, {"labels", labels}, {"sprites", sprites}, {"controls", controls}};
}

/// One command being carried out.
struct Call {
  Driver& driver;
  Words words;
  Json answer = Json::object();
};

// Checks for leftover words before acting, so a line with too many does nothing.
template <void (Driver::*Act)()>
void Plain(Call& call) {
  call.words.End();
  (call.driver.*Act)();
}

template <auto Act, auto Read>
void With(Call& call) {
  (call.driver.*Act)((call.words.*Read)());
}

void Drag(Call& call) {
  // The start is read number by number because `Point` insists that the line ends after it: `drag
  // 10 20 30 40` goes from (10, 20) to (30, 40).
  const Vec2 from{call.words.Number(), call.words.Number()};
  call.driver.Drag(from, call.words.Point());
}

void TapOnPath(Call& call) {
  const std::string target = call.words.Rest();
  // The last mark counts: `a b #2` gives the path `a b` and the number 2. A tail that does not
  // start with a number makes `stoi` throw, which ends up among the answer's errors.
  const std::size_t mark = target.rfind(" #");
  if (mark == std::string::npos) return TapOn(call.driver, target);
  TapOn(call.driver, target.substr(0, mark), std::stoi(target.substr(mark + 2)));
}

const std::map<std::string, void (*)(Call&)> kCommands = {
    {"wait", With<&Driver::Wait, &Words::Seconds>},
    {"tap", With<&Driver::Tap, &Words::Point>},
    {"press", With<&Driver::Press, &Words::Point>},
    {"move", With<&Driver::Move, &Words::Point>},
    {"release", Plain<&Driver::Release>},
    {"drag", Drag},
    {"tapon", TapOnPath},
    {"back", Plain<&Driver::Back>},
    {"pause", Plain<&Driver::Pause>},
    {"resume", Plain<&Driver::Resume>},
    {"away", With<&Driver::Away, &Words::Seconds>},
    {"net", With<&Driver::Net, &Words::OnOrOff>},
    {"restart", With<&Driver::Restart, &Words::Seconds>},
    {"quit", Plain<&Driver::Quit>},
    {"screen", [](Call& call) { call.answer = ToJson(call.driver.Screen()); }},
    {"record", [](Call& call) { call.answer["record"] = Json::parse(ObjectToJson(call.driver.Record())); }},
    {"shot", [](Call& call) { call.answer.emplace("draw_calls", call.driver.Shot(call.words.Rest())); }},
};

}  // namespace

std::string Commands::Answer(const std::string& line) {
  Call call{driver_, Words(line)};
  try {
    const auto command = kCommands.find(call.words.Next());
    if (command == kCommands.end()) throw Error("there is no such command");
    command->second(call);
    areOver_ = command->first == "quit";
  } catch (const std::exception& error) {
    LogError("\"" + line + "\": " + error.what());
  }
  // Taken after the command, so that its own failure is in this answer and not in the next.
  call.answer["errors"] = driver_.TakeErrors();
  if (driver_.HasQuit()) call.answer["quit"] = true;
  // Invalid UTF-8 is replaced, as `dump` would otherwise throw on it here, outside the `try`. The
  // indent of -1 keeps the answer on one line.
  return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ember
