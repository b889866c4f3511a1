/*
 * Checks that parsed tables give back their text unchanged and that a failed lookup or parse says
 * where it happened.
 */
#include "engine/data/Node.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"

namespace ember {
namespace {

auto FailsWith(const std::string& text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); }

// Numbers keep their written form: 1.50 does not become 1.5, and thirty digits survive though no
// built-in number type could hold them.
TEST(NodeTest, KeepsOrderAndEveryDigit) {
  const std::string json = R"({"z":[1.50,"x\n",true,null],"a":123456789012345678901234567890})";
  const Table table = Table::Parse(json, "t");
  EXPECT_EQ(table["a"].Text(), "123456789012345678901234567890");
  EXPECT_EQ(table["z"][0].Float(), 1.5f);
  EXPECT_EQ(table.ToJson(), json);
}

TEST(NodeTest, ErrorsNameTheTableAndTheWholePath) {
  const Table table = Table::Parse(R"({"enchant":{"contents":[{},{"maxlv":"many"}]}})", "data/growth");
  const Node contents = table["enchant"]["contents"];
  // The lookup itself throws, before any value is read, and the message carries the path walked so
  // far.
  EXPECT_THAT([&] { contents[1]["price"]; }, FailsWith("data/growth: enchant/contents[1] has no \"price\""));
  EXPECT_THAT([&] { contents[2]; }, FailsWith("enchant/contents has no [2]"));
  EXPECT_THAT([&] { contents[1]["maxlv"].Int(); }, FailsWith("contents[1]/maxlv is not a number"));
  // A repeated key is refused rather than letting one value win.
  EXPECT_THAT([] { Table::Parse(R"({"a":1,"a":2})", "twice"); }, FailsWith("twice: a stands twice"));
  EXPECT_THAT([] { Table::Parse("{", "cut"); }, FailsWith("cut: "));
}

}  // namespace
}  // namespace ember
