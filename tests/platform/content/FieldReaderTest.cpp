/*
 * Feeds JSON to FieldReader and checks the decoded values and the exact errors. Each structure
 * lists its members in VisitFields, pairing a JSON name with the member to fill, and messages
 * about unknown fields quote the same names. Read() starts a new error list for each document, and
 * problems are collected there instead of thrown, so a single pass can report several. Shape and
 * its two registered subclasses cover members whose class is chosen by "type" in the JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/FieldReader.h"
#include "support/CaseName.h"

using nlohmann::json;
using platform::ContentErrors;
using platform::FieldReader;

namespace {

enum class Size { Small, Medium, Large };

// The virtual destructor is needed because Everything owns its shapes through unique_ptr<Shape>
// and deletes them through the base.
struct Shape {
    virtual ~Shape() = default;
    virtual float Area() const = 0;
    template <class V>
    void VisitFields(V&) {}
};
struct Square final : Shape {
    float side = 1.0f;
    float Area() const override { return side * side; }
    template <class V>
    void VisitFields(V& v) {
        v("side", side);
    }
};
struct Disc final : Shape {
    float radius = 1.0f;
    // The factor 3 keeps the expected areas whole: radius 2 gives 3 * 2 * 2 = 12, and the default
    // radius 1 gives 3.
    float Area() const override { return 3.0f * radius * radius; }
    template <class V>
    void VisitFields(V& v) {
        v("radius", radius);
    }
};
// Ties the texts "Square" and "Disc" to their classes. Both objects are at namespace scope, so
// they exist before the tests run.
const platform::PolymorphicRegistration<Shape, Square> kSquare("Square");
const platform::PolymorphicRegistration<Shape, Disc> kDisc("Disc");

struct Inner {
    int count = 0;
    template <class V>
    void VisitFields(V& v) {
        v("count", count);
    }
};

struct Everything {
    bool flag = false;
    // Starts at 7 and not 0, so a test can tell a field that was left alone from one that was set
    // to zero.
    int number = 7;
    std::int16_t small = 0;
    float ratio = 0.5f;
    std::string text = "default";
    Size size = Size::Small;
    glm::vec3 offset{0.0f};
    std::vector<int> list;
    std::optional<int> maybe;
    Inner inner;
    std::vector<Inner> inners;
    std::unique_ptr<Shape> shape;
    std::vector<std::unique_ptr<Shape>> shapes;
    std::shared_ptr<const Inner> shared;

    // The order of these calls is the order in which the unknown-field message lists the names;
    // the PointerEscapes row spells it out.
    template <class V>
    void VisitFields(V& v) {
        v("flag", flag);
        v("number", number);
        v("small", small);
        v("ratio", ratio);
        v("text", text);
        v("size", size);
        v("offset", offset);
        v("list", list);
        v("maybe", maybe);
        v("inner", inner);
        v("inners", inners);
        v("shape", shape);
        v("shapes", shapes);
        v("shared", shared);
    }
};

// Holds a reference by object path, which can only be resolved inside a tree of objects, so it is
// kept apart from the plain values in Everything.
struct Holder {
    platform::Ref<platform::Transform> target;
    template <class V>
    void VisitFields(V& v) {
        v("target", target);
    }
};

ContentErrors Read(const json& document, Everything& out) {
    ContentErrors errors;
    FieldReader reader("test.json", errors);
    // The empty pointer stands for the root of the document. Field names and array indexes are
    // added on the way down, as in /inners/1/count.
    reader.ReadObject(document, "", out);
    return errors;
}

}  // namespace

template <>
struct platform::EnumNames<Size> {
    // A name's position is its enumerator's value, so "Medium" at position 1 means Size::Medium.
    // Names must stay in the order of the enum, one for each enumerator.
    static constexpr std::array<std::string_view, 3> names{"Small", "Medium", "Large"};
};

TEST(FieldReader, ReadsEveryKindOfMember) {
    Everything e;
    // Some values sit at an edge: the float ratio gets the integer 2, small gets 300, which needs
    // more than one byte, and the second entries of inners and shapes leave out their fields and
    // must keep the defaults.
    const auto errors = Read(json::parse(R"({
        "flag": true, "number": -3, "small": 300, "ratio": 2, "text": "hi", "size": "Large",
        "offset": [1, 2.5, -3], "list": [4, 5], "maybe": 9, "inner": {"count": 2},
        "inners": [{"count": 1}, {}], "shape": {"type": "Disc", "radius": 2},
        "shapes": [{"type": "Square", "side": 3}, {"type": "Disc"}], "shared": {"count": 5}})"),
                             e);
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.number, -3);
    EXPECT_EQ(e.small, 300);
    EXPECT_FLOAT_EQ(e.ratio, 2.0f);
    EXPECT_EQ(e.text, "hi");
    EXPECT_EQ(e.size, Size::Large);
    EXPECT_EQ(e.offset, glm::vec3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(e.list, (std::vector<int>{4, 5}));
    EXPECT_EQ(e.maybe, 9);
    EXPECT_EQ(e.inner.count, 2);
    ASSERT_EQ(e.inners.size(), 2u);
    EXPECT_EQ(e.inners[1].count, 0);
    ASSERT_TRUE(e.shape);
    EXPECT_FLOAT_EQ(e.shape->Area(), 12.0f);
    ASSERT_EQ(e.shapes.size(), 2u);
    EXPECT_FLOAT_EQ(e.shapes[0]->Area(), 9.0f);
    EXPECT_FLOAT_EQ(e.shapes[1]->Area(), 3.0f);
    ASSERT_TRUE(e.shared);
    EXPECT_EQ(e.shared->count, 5);
}

TEST(FieldReader, AbsentFieldsKeepTheirDefaultsAndEnumsTakeNumbers) {
    Everything e;
    // The number 1 picks Medium, as enumerators count from 0. The document names no other field,
    // so the rest must keep their initial values, and the optional and the pointer stay empty.
    const auto errors = Read(json::parse(R"({"size": 1})"), e);
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(e.number, 7);
    EXPECT_EQ(e.text, "default");
    EXPECT_EQ(e.size, Size::Medium);
    EXPECT_FALSE(e.maybe);
    EXPECT_FALSE(e.shape);
}

struct BadCase {
    const char* name;
    const char* json;
    const char* expected;  // the whole message, as printed
};

class FieldReaderErrors : public testing::TestWithParam<BadCase> {};

TEST_P(FieldReaderErrors, NameThePlaceAndTheProblem) {
    Everything e;
    const auto errors = Read(json::parse(GetParam().json), e);
    // One mistake must give one error, without follow-up messages. ASSERT also guards front()
    // below against an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().ToString(), GetParam().expected);
}

// The integer rows go past the limits of their own member: 40000 is too large for the 16-bit
// small, whose top is 32767, and 99999999999 is too large for a 32-bit int. Enum value 3 fails
// because three names cover 0 to 2. In FieldOfAnotherType "side" is a real field, but of Square,
// so for a Disc it is unknown. PointerEscapes follows the JSON Pointer rules, where "/" becomes
// "~1" and "~" becomes "~0": the key a/b~ is printed as a~1b~0 in the pointer but unescaped in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaderErrors,
    testing::Values(
        BadCase{"IntegerAsText", R"({"number": "three"})",
                "test.json: /number: expected an integer, found string"},
        BadCase{"FractionForInteger", R"({"number": 2.5})",
                "test.json: /number: expected an integer, found number"},
        BadCase{"ShortOutOfRange", R"({"small": 40000})",
                "test.json: /small: integer 40000 is outside -32768..32767"},
        BadCase{"IntOutOfRange", R"({"number": 99999999999})",
                "test.json: /number: integer 99999999999 is outside -2147483648..2147483647"},
        BadCase{"NumberForFlag", R"({"flag": 1})", "test.json: /flag: expected true or false, found number"},
        BadCase{"UnknownEnumName", R"({"size": "Huge"})",
                "test.json: /size: 'Huge' is not one of Small = 0, Medium = 1, Large = 2"},
        BadCase{"EnumValueOutOfRange", R"({"size": 3})",
                "test.json: /size: 3 is not one of Small = 0, Medium = 1, Large = 2"},
        BadCase{"ShortVector", R"({"offset": [1, 2]})",
                "test.json: /offset: expected an array of 3 numbers, found an array of 2 items"},
        BadCase{"WrongItemInList", R"({"list": [1, "x"]})",
                "test.json: /list/1: expected an integer, found string"},
        BadCase{"WrongFieldInListedObject", R"({"inners": [{}, {"count": true}]})",
                "test.json: /inners/1/count: expected an integer, found boolean"},
        BadCase{"MisspelledField", R"({"inner": {"cuont": 1}})",
                "test.json: /inner/cuont: unknown field 'cuont' (fields: count)"},
        BadCase{"ArrayForObject", R"({"inner": []})", "test.json: /inner: expected an object, found array"},
        BadCase{"MissingType", R"({"shape": {"radius": 1}})", "test.json: /shape: missing \"type\""},
        BadCase{"UnknownType", R"({"shape": {"type": "Hexagon"}})",
                "test.json: /shape/type: unknown type 'Hexagon' (known: Disc, Square)"},
        BadCase{"FieldOfAnotherType", R"({"shapes": [{"type": "Disc", "side": 2}]})",
                "test.json: /shapes/0/side: unknown field 'side' (fields: radius)"},
        BadCase{"PointerEscapes", R"({"a/b~": 1})",
                "test.json: /a~1b~0: unknown field 'a/b~' (fields: flag, number, small, ratio, text, size, "
                "offset, "
                "list, maybe, inner, inners, shape, shapes, shared)"}),
    testsupport::ByName());

TEST(FieldReader, ReportsEveryProblemNotOnlyTheFirst) {
    Everything e;
    const auto errors = Read(json::parse(R"({"number": "x", "ratio": "y", "text": 3})"), e);
    // Reading goes on after a bad field, so the three mistakes give three errors. ASSERT on the
    // count protects the indexing below.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].pointer, "/number");
    EXPECT_EQ(errors[1].pointer, "/ratio");
    EXPECT_EQ(errors[2].pointer, "/text");
    EXPECT_EQ(e.number, 7) << "a bad value leaves the field as it was";
}

TEST(FieldReader, ObjectPathsNeedATree) {
    Holder holder;
    ContentErrors errors;
    FieldReader reader("test.json", errors);
    // The path is well formed, but this reader has no tree to look it up in. That must be an
    // error, not a reference silently left unset.
    reader.ReadObject(json::parse(R"({"target": "Turret"})"), "", holder);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "test.json: /target: a reference by object path can only point into the prototype or scene it "
              "is part of");
}
