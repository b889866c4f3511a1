/*
 * Answers reads of slash-separated paths from a JSON file merged over built-in defaults. The file
 * is read afresh for each answer; what is kept is the snapshot each listener was last told. Listen
 * and Refresh only queue a Tell, which reads the value and calls back if it differs, while
 * ReadOnce answers from a worker thread.
 */
#include "platform/services/LocalDatabase.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace ember {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFileName = "database.json";
/// What lies deeper is dropped: merging and printing a tree recurse, and would run out of stack.
constexpr int kDeepestLevel = 32;

Json Defaults(const std::string& appVersion) {
  return {
      {"version", appVersion},
      {"saleinfo", "false"},
      {"present", "true,1,jem,300"},
      {"presentcaption", "대장간에서 보내는 선물입니다.,鍛冶場からの贈り物です。,A gift from the forge. Still warm."}};
}

/// A null in the file removes a default, and a file that is not a JSON object holds no values at all.
Json Tree(const std::string& appVersion, const std::optional<std::string>& file) {
  Json tree = Defaults(appVersion);
  const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= kDeepestLevel; };
  // With exceptions off, unreadable text parses to a discarded value. Merging that, or anything
  // else that is not an object, replaces the whole tree, so no key is found any more, not even a
  // default's.
  if (file) tree.merge_patch(Json::parse(*file, isShallow, /*allow_exceptions=*/false));
  return tree;
}

std::optional<std::string> TextAt(const Json& tree, const std::string& path) {
  const Json* value = &tree;
  std::istringstream keys(path);
  for (std::string key; std::getline(keys, key, '/');) {
    // Skips the gaps of leading and doubled slashes; an empty path means the whole tree.
    if (key.empty()) continue;
    // False also for a value that is no object, so a path that leads through a text or an array
    // finds nothing.
    if (!value->contains(key)) return std::nullopt;
    value = &value->at(key);
  }
  if (value->is_null() || value->is_discarded()) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>() ? "True" : "False";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

LocalDatabase::LocalDatabase(Mailbox& mailbox, const Reachability& network, CloudFolder folder, std::string appVersion)
    : StandIn(mailbox, network), folder_(std::move(folder)), appVersion_(std::move(appVersion)) {}

CloudDatabase::ListenerId LocalDatabase::Listen(const std::string& path, Callback changed) {
  listeners_[++lastId_] = {path, std::move(changed)};
  Later([this, id = lastId_] { Tell(id); });
  return lastId_;
}

void LocalDatabase::ReadOnce(const std::string& path, Callback done) {
  LaterOnWorker([=, this] { done(Read(path)); });
}

void LocalDatabase::Refresh() {
  for (const auto& entry : listeners_) Later([this, id = entry.first] { Tell(id); });
}

CloudDatabase::Snapshot LocalDatabase::Read(const std::string& path) const {
  if (failing) return {.error = "the database refused to read \"" + path + '"'};
  try {
    return {.text = TextAt(Tree(appVersion_, folder_.Read(kFileName)), path)};
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

void LocalDatabase::Tell(ListenerId id) {
  // The listener may have gone between the queueing of this call and now.
  if (!listeners_.contains(id)) return;
  Listener& listener = listeners_.at(id);
  const Snapshot snapshot = Read(listener.path);
  // lastTold starts empty, so the first call tells even when there is no value.
  if (listener.lastTold == snapshot) return;
  // Set before the callback, which may erase this listener.
  listener.lastTold = snapshot;
  const Callback changed = listener.changed;  // a copy, as it may stop listening
  changed(snapshot);
}

}  // namespace ember
