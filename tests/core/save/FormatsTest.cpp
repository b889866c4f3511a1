/*
 * Tests the two forms of a Player record, the binary object graph and JSON, against fixtures that
 * hold the same record. Records are converted from one form to the other and compared as JSON
 * text, which stands in for an equality test on Player. The later tests feed damaged or forged
 * input to both readers and expect an Error each time. Forged graphs are written with GraphStream,
 * whose calls must follow the order in which the reader expects the parts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "core/save/format/GraphStream.h"
#include "core/save/format/ObjectGraph.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/ScopedTimeZone.h"

namespace ember {
namespace {

using nrbf::GraphStream;
using nrbf::RecordType;
using nrbf::Type;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FormatsTest : public testing::Test {
 protected:
  // Holds the time zone at UTC during each test, so that local times in the record don't depend on
  // the machine.
  const ScopedTimeZone utc{"UTC0"};
  /// One record in both forms, from a serializer that is not ours.
  const std::string graph = ReadWholeFile(EMBER_SOURCE_DIR "/tests/fixtures/record.dat");
  const std::string json = ReadWholeFile(EMBER_SOURCE_DIR "/tests/fixtures/record.json");
};

TEST_F(FormatsTest, BothFormsHoldTheSameRecord) {
  EXPECT_EQ(ObjectToJson(ByteArrayToObject(graph)), json);
  const Player player = JsonToOject(json).value();
  EXPECT_EQ(ObjectToJson(player), json);
  // Takes the record through the graph writer and back, so a member lost by either side shows up
  // as a difference in the JSON.
  EXPECT_EQ(ObjectToJson(ByteArrayToObject(ObjectToByteArray(player))), json);
}

/// Every class that a stream describes, with its members and their primitive types.
std::set<std::string> ClassesIn(std::string_view bytes) {
  const nrbf::ObjectGraph graph(bytes);
  std::set<std::string> classes;
  for (const nrbf::Layout& layout : graph.Layouts()) {
    // Joins name, members and primitive types into one text, so a difference in any of them makes
    // another entry. The set drops repeats and the order in which the stream describes its
    // classes.
    classes.insert(std::string(layout.name) + testing::PrintToString(layout.memberNames) +
                   testing::PrintToString(layout.memberPrimitives));
  }
  return classes;
}

TEST_F(FormatsTest, TheWriterUsesTheSameClassesAndMembers) {
  EXPECT_EQ(ClassesIn(ObjectToByteArray(ByteArrayToObject(graph))), ClassesIn(graph));
}

TEST_F(FormatsTest, JsonIsReadLenientlyAndWrittenSoThatItCanBeReadAgain) {
  EXPECT_FALSE(JsonToOject("null"));
  // The unknown member "later" is skipped and members may come in any order. An empty text counts
  // as present, while a member left out, such as jem, is absent.
  Player player = JsonToOject(R"({"later":[{}], "baseData":{"dailyNum":3, "atkSpeed":100000, "gold":""}})").value();
  EXPECT_EQ(player.baseData.dailyNum, 3);
  EXPECT_FALSE(player.baseData.gold.IsAbsent());
  EXPECT_TRUE(player.baseData.jem.IsAbsent());

  // Quote, backslash and line break must be escaped to survive; the byte FF can't occur in UTF-8
  // and comes back as '?'.
  player.baseData.selLang = "\"\\\n\xFF";
  // JSON has no NaN, so the writer puts 0.0 in its place.
  player.baseData.criRatio = NAN;
  EXPECT_THAT(ObjectToJson(player), HasSubstr(R"("atkSpeed":100000.0,"criPower":null,"criRatio":0.0,)"));
  EXPECT_EQ(JsonToOject(ObjectToJson(player))->baseData.selLang, "\"\\\n?");
}

TEST_F(FormatsTest, JsonOfAnotherShapeIsAnError) {
  // Covers wrong outer types, a cut text, 100,000 open brackets that a reader recursing without
  // limit would not survive, and members of the wrong type. 4294967296 is 2 to the power of 32,
  // which would become 0 if it were wrapped into an int.
  for (const std::string& text : std::initializer_list<std::string>{
           "", "[]", R"("null")", json.substr(0, 2000), std::string(100'000, '['), R"({"baseData":{"attLv":1.5}})",
           R"({"baseData":{"attLv":4294967296}})", R"({"baseData":{"isBgmOn":1}})", R"({"baseData":{"gold":[]}})",
           R"({"dic_Sword":{"one":{}}})", R"({"p_SwordList":[null]})", R"({"dic_Time":{"hero":"soon"}})"}) {
    EXPECT_THROW(JsonToOject(text), Error) << text.substr(0, 60);
  }
}

TEST_F(FormatsTest, AGraphCutShortIsAnError) {
  // Steps of 37 bytes sample the cuts to keep the test short; the check after the loop adds the
  // cut that is hardest to notice, one byte before the end.
  for (std::size_t length = 0; length < graph.size(); length += 37) {
    EXPECT_THROW(ByteArrayToObject(graph.substr(0, length)), Error) << length;
  }
  EXPECT_THROW(ByteArrayToObject(graph.substr(0, graph.size() - 1)), Error);
}

/// Opens a root whose one member is `field`.
void BeginRoot(GraphStream& out, const char* field) {
  out.BeginInstance(GraphStream::kRootId, Type::OfRecord("Player"), {{nrbf::MemberName<Player>(field), {}}});
}

// Stops after _size. The caller must write the array for _items next, because values follow in the
// order in which the members were declared.
void BeginSoldierList(GraphStream& out, int size) {
  BeginRoot(out, "list_Sol");
  out.BeginInstance(out.NewId(), Type::OfGeneric(nrbf::kListClass, {Type::OfRecord("Solider")}),
                    {{"_size", Type::OfPrimitive(nrbf::Primitive::Int32)}, {"_items", {}}});
  out.Put(size);
}

TEST_F(FormatsTest, AForgedGraphCannotBuildOtherClassesOrExhaustTheReader) {
  // Each entry pairs a part of the expected message with a function that writes the forgery, so a
  // graph refused for another reason fails the test. PlayerKiller begins with the name of an
  // allowed class, which a comparison of prefixes would let through.
  const std::pair<const char*, void (*)(GraphStream&)> kForgeries[] = {
      {"another class", [](GraphStream& out) { out.BeginInstance(1, Type::OfRecord("PlayerKiller"), {}); }},
      {"another class",
       [](GraphStream& out) {
         BeginRoot(out, "baseData");
         // Points baseData at the root, which exists but is a Player.
         out.PutReference(GraphStream::kRootId);
       }},
      {"does not hold",
       [](GraphStream& out) {
         BeginRoot(out, "baseData");
         out.PutReference(77);
       }},
      {"too deeply",
       [](GraphStream& out) {
         // Each array holds the next one, 100,000 levels deep.
         for (int depth = 0; depth < 100'000; ++depth) out.BeginArray(out.NewId(), {}, 1);
       }},
      {"claims more",
       [](GraphStream& out) {
         // A few bytes claim two billion elements, all covered by one run of nulls, so a reader
         // that reserves room by the claim would run out of memory.
         out.BeginArray(out.NewId(), {}, 2'000'000'000);
         out.Put(RecordType::NullRun);
         out.Put(2'000'000'000);
       }},
      {"not UTF-8", [](GraphStream& out) { out.PutString("\xC0\x80"); }},
      {"longer than its array",
       [](GraphStream& out) {
         BeginSoldierList(out, 1);
         out.BeginArray(out.NewId(), {}, 0);
       }},
      {"unfolds",
       [](GraphStream& out) {
         constexpr int kCount = 10'000, kShared = 999;
         BeginSoldierList(out, kCount);
         out.BeginArray(out.NewId(), {}, kCount);
         // All 10,000 elements refer to one soldier that follows later and carries a text of
         // 10,000 digits. Copying it for each element would turn a small stream into 100 million
         // characters.
         for (int index = 0; index < kCount; ++index) out.PutReference(kShared);
         out.BeginInstance(kShared, Type::OfRecord("Solider"), {{"sol_Power", Type::OfText()}});
         out.PutString(std::string(kCount, '9'));
       }},
  };
  for (const auto& [reason, forge] : kForgeries) {
    GraphStream out;
    forge(out);
    const std::string bytes = out.Finish();
    EXPECT_THAT([&] { ByteArrayToObject(bytes); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace ember
