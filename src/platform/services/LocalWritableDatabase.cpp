/*
 * Keeps a tree of JSON values in one file and serves it by slash-separated paths. Reads, updates
 * and transactions go through Run, which does the task on a worker thread, calls done there and
 * then queues a round of TellListeners. Each round reads every listener's path anew and compares
 * its children with those it knew before, so changes are found by comparison and not reported by
 * the writer.
 */
#include "platform/services/LocalWritableDatabase.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "engine/base/Log.h"

namespace ember {

namespace {

using Json = nlohmann::json;
using Child = WritableDatabase::Child;
using ChildEvent = WritableDatabase::ChildEvent;

constexpr const char* kFileName = "test-database.json";

// No file counts as null, an empty database. A damaged one throws, which ends the task as Faulted.
Json Load(const CloudFolder& folder) { return Json::parse(folder.Read(kFileName).value_or("null")); }

std::vector<std::string> KeysOf(const std::string& path) {
  std::vector<std::string> keys;
  std::istringstream stream(path);
  for (std::string key; std::getline(stream, key, '/');) {
    if (!key.empty()) keys.push_back(key);
  }
  return keys;
}

Json ValueAt(const CloudFolder& folder, const std::string& path) {
  Json value = Load(folder);
  for (const std::string& key : KeysOf(path)) value = value.contains(key) ? Json(value[key]) : Json();
  return value;
}

// Writes value below node along keys. Null removes: with {"a":{"b":1}}, null at a/b erases b, then
// the emptied a, and leaves the root null. A null creates no branches, while any other value turns
// a text or number in its way into a branch.
void Put(Json& node, std::span<const std::string> keys, const Json& value) {
  if (keys.empty()) {
    node = value;
  } else if (node.is_object() || !value.is_null()) {
    if (!node.is_object()) node = Json::object();
    Put(node[keys.front()], keys.subspan(1), value);
    if (node[keys.front()].is_null()) node.erase(keys.front());
  }
  if (node.empty()) node = nullptr;
}

/// Booleans, numbers, texts and then branches; equal ones, and all branches, by key.
std::vector<Child> ChildrenByValue(const Json& node) {
  if (!node.is_structured()) return {};
  const auto rank = [](const Json& value) {
    // Json itself would order texts after branches, hence the numbers in front. Branches all
    // compare equal, and the stable sort leaves them as they were. So
    // {"a":3,"b":"x","c":true,"d":{},"e":1} comes out as c, e, a, b, d.
    return value.is_structured() ? std::pair(2, Json()) : std::pair(value.is_string() ? 1 : 0, value);
  };
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [key, value] : node.items()) members.emplace_back(key, value);
  std::ranges::stable_sort(members, [&](const auto& a, const auto& b) { return rank(a.second) < rank(b.second); });
  std::vector<Child> children;
  for (const auto& [key, value] : members) children.push_back({.key = key, .json = value.dump()});
  return children;
}

const Child* Named(const std::vector<Child>& children, const std::string& key) {
  const auto child = std::ranges::find(children, key, &Child::key);
  return child == children.end() ? nullptr : &*child;
}

/// A child's place among those that are in both lists.
auto PlaceOf(const Child& child, const std::vector<Child>& own, const std::vector<Child>& other) {
  // The child must be an element of own itself, not a copy, as its address ends the range.
  return std::count_if(own.data(), &child, [&](const Child& earlier) { return Named(other, earlier.key); });
}

std::vector<Child> Affected(ChildEvent event, const std::vector<Child>& before, const std::vector<Child>& now) {
  const bool isRemoval = event == ChildEvent::Removed;
  std::vector<Child> affected;
  for (const Child& child : isRemoval ? before : now) {
    const Child* twin = Named(isRemoval ? now : before, child.key);
    const bool changed = twin && twin->json != child.json;
    // A changed value is required, since one child's move shifts its neighbours too: when a:1,
    // b:2, c:3 gets a:4, only a has moved, though b and c have new places.
    const bool moved =
        event == ChildEvent::Moved && changed && PlaceOf(child, now, before) != PlaceOf(*twin, before, now);
    if (event == ChildEvent::Moved ? moved : event == ChildEvent::Changed ? changed : !twin) affected.push_back(child);
  }
  return affected;
}

Table AsTable(const std::string& json) { return Table::Parse(json, kFileName); }

}  // namespace

void LocalWritableDatabase::Update(std::vector<Change> changes, Done done) {
  const auto task = [=, this] {
    Write(changes);
    return Outcome{};
  };
  Run(task, std::move(done));
}

void LocalWritableDatabase::RunTransaction(std::string path, Transaction transaction, Done done) {
  const auto task = [=, this] {
    // Reading, deciding and writing are one task, so no other write of this object comes between.
    const std::optional<std::string> json = transaction(AsTable(ValueAt(folder_, path).dump()));
    if (json) Write({{path, *json}});
    return Outcome{json ? Status::Done : Status::Canceled};
  };
  Run(task, std::move(done));
}

// Microseconds keep their sixteen digits for centuries, so the keys sort as they were made, also across runs.
std::string LocalWritableDatabase::PushKey() {
  const auto now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
  // The + 1 keeps the keys rising within one microsecond and when the clock is set back.
  lastKey_ = std::max<std::int64_t>(lastKey_ + 1, now);
  return 'k' + std::to_string(lastKey_);
}

void LocalWritableDatabase::ReadOnce(std::string path, Done done) {
  Run([=, this] { return Outcome{.value = AsTable(ValueAt(folder_, path).dump())}; }, std::move(done));
}

void LocalWritableDatabase::ReadLastByValue(std::string path, int count, Done done) {
  const auto task = [=, this] {
    const std::vector<Child> children = ChildrenByValue(ValueAt(folder_, path));
    std::string members;
    // A count below zero gives none and one too large gives all; the largest values come last.
    for (const Child& child : std::span(children).last(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(children)))) {
      // Joined by hand, because a Json object would sort the members by key again.
      members += (members.empty() ? "" : ",") + Quoted(child.key) + ':' + child.json;
    }
    return Outcome{.value = AsTable('{' + members + '}')};
  };
  Run(task, std::move(done));
}

void LocalWritableDatabase::ListenToChildren(std::string path, ChildEvent event, ChildListener listener) {
  // known is empty at first, so a listener for new children is told of all that already exist, and
  // the others of none.
  listeners_.push_back({std::move(path), event, std::move(listener)});
  Later([this] { TellListeners(); });
}

void LocalWritableDatabase::Run(std::function<Outcome()> task, Done done) {
  LaterOnWorker([this, task = std::move(task), done = std::move(done)] {
    // Stays Faulted if the service does not work or the task throws.
    Outcome outcome{Status::Faulted};
    Try([&] { outcome = task(); });
    if (done) done(outcome);
  });
  // Straight after the task, so that the listeners miss no state between two writes.
  Later([this] { TellListeners(); });
}

void LocalWritableDatabase::Write(const std::vector<Change>& changes) {
  Json tree = Load(folder_);
  // The file is written once, after all changes; if one does not parse, none is kept.
  for (const Change& change : changes) Put(tree, KeysOf(change.path), Json::parse(change.json));
  folder_.Write(kFileName, tree.dump(2));
}

void LocalWritableDatabase::TellListeners() {
  listeners_.remove_if([this](Listener& listener) { return !Tell(listener); });
}

bool LocalWritableDatabase::Tell(Listener& listener) const {
  std::vector<Child> now;
  if (!Try([&] { now = ChildrenByValue(ValueAt(folder_, listener.path)); })) {
    // Told once; the false below then makes TellListeners drop the listener, even if the network
    // returns.
    Guarded([&] { listener.tell({.error = "the database cannot be asked for \"" + listener.path + '"'}); });
    return false;
  }
  const std::vector<Child> before = std::exchange(listener.known, now);
  for (const Child& child : Affected(listener.event, before, now)) Guarded([&] { listener.tell(child); });
  return true;
}

}  // namespace ember
