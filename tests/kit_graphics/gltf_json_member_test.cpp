// A member found by name is the first of that name, as the importer's
// parser finds it, whether the object is read in turn (few members) or
// searched through its index (many), and a name it lacks is not found.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/model/gltf/gltf_json.h"

namespace {

TEST(GltfJsonMember, TheFirstOfANameIsFoundInSmallAndLargeObjects) {
  for (const int members : {3, 16, 17, 400}) {
    SCOPED_TRACE(members);
    // Members k0..k(n-1) holding their number, then k1 again holding -1,
    // and an object's own member after them.
    std::string text = "{\"o\":{";
    for (int i = 0; i < members; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k1\":-1,\"a\":7}}";
    GltfJsonDocument doc;
    ASSERT_EQ(doc.Parse(text, 8, 10000), GltfJsonResult::Ok);
    const GltfJsonValue* o = doc.Member(doc.root(), "o");
    ASSERT_NE(o, nullptr);
    const struct {
      std::string name;
      bool found;
      uint64_t value;
    } cases[] = {
        {"k1", true, 1}, {"k0", true, 0}, {"k" + std::to_string(members - 1), true, uint64_t(members - 1)},
        {"a", true, 7},  {"k", false, 0}, {"k" + std::to_string(members), false, 0},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const GltfJsonValue* v = doc.Member(*o, c.name);
      ASSERT_EQ(v != nullptr, c.found);
      if (c.found) {
        EXPECT_TRUE(v->isUnsigned);
        EXPECT_EQ(v->unsignedValue, c.value);
      }
    }
    // Looked up again, through the index made the first time.
    EXPECT_EQ(doc.Member(*o, "k1")->unsignedValue, 1u);
  }
}

}  // namespace
