// The catalogue of driven machines: 20 applications, 396 machine types, and the
// load class of every type.
#include "engineering/EquipmentCatalogue.h"

#include <gtest/gtest.h>

#include <array>

namespace torqa {
namespace {

// Each application's number of types and how many fall in each load class.
struct ApplicationShape {
    int application;
    int types;
    std::array<int, 4> perClass;  // uniform, moderate, heavy, very heavy
};

// Each perClass row sums to its types, e.g. application 1: 16 + 29 + 5 + 11 = 61, and the types
// column adds up to the 396 checked at the end of the first test.
constexpr ApplicationShape kShapes[] = {
    {1, 61, {16, 29, 5, 11}}, {2, 14, {0, 9, 4, 1}},   {3, 12, {1, 8, 3, 0}},    {4, 15, {0, 7, 2, 6}},
    {5, 16, {0, 11, 3, 2}},   {6, 39, {9, 18, 12, 0}}, {7, 15, {0, 10, 3, 2}},   {8, 10, {2, 5, 3, 0}},
    {9, 22, {7, 8, 6, 1}},    {10, 13, {0, 6, 6, 1}},  {11, 33, {0, 11, 11, 11}}, {12, 6, {0, 5, 1, 0}},
    {13, 26, {0, 15, 9, 2}},  {14, 24, {3, 21, 0, 0}}, {15, 9, {5, 4, 0, 0}},    {16, 13, {4, 8, 1, 0}},
    {17, 31, {1, 12, 12, 6}}, {18, 13, {3, 8, 1, 1}},  {19, 13, {3, 8, 2, 0}},    {20, 11, {0, 7, 4, 0}},
};

TEST(EquipmentCatalogue, EveryApplicationHasItsTypesAndLoadClasses) {
    int total = 0;
    for (const auto& shape : kShapes) {
        const int n = shape.application;
        ASSERT_EQ(EquipmentTypeCount(n), shape.types) << "application " << n;
        // The digit string holds one entry per type, so its length must equal the type count.
        ASSERT_EQ(EquipmentLoadClassDigits(n).size(), static_cast<std::size_t>(shape.types)) << n;
        std::array<int, 4> perClass{};
        for (int i = 1; i <= shape.types; ++i) {
            const int c = EquipmentLoadClass(n, i);
            // ASSERT rather than EXPECT, because c - 1 indexes perClass below and a class outside
            // 1..4 would index out of bounds.
            ASSERT_GE(c, 1) << n << "/" << i;
            ASSERT_LE(c, 4) << n << "/" << i;
            ++perClass[static_cast<std::size_t>(c - 1)];
        }
        EXPECT_EQ(perClass, shape.perClass) << "application " << n;
        total += shape.types;
    }
    EXPECT_EQ(total, 396);
}

TEST(EquipmentCatalogue, LoadClassesOfKnownTypesAndNumbersOutsideTheCatalogue) {
    // Numbers outside the catalogue give load class 0 instead of an error: type 0, type 7 of
    // application 12 (which has 6 types), a negative type, and applications 0 and 21 on either
    // side of 1..20.
    struct Case { const char* what; int application; int type; int loadClass; } cases[] = {
        {"first type of the first application", 1, 1, 1},
        {"last type of the first application", 1, 61, 4},
        {"first of the very heavy run", 1, 32, 4},
        {"a heavy type", 12, 3, 3},
        {"last type of the last application", 20, 11, 3},
        {"type 0", 1, 0, 0},
        {"one past the last type", 12, 7, 0},
        {"negative type", 5, -1, 0},
        {"application 0", 0, 1, 0},
        {"application 21", 21, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EquipmentLoadClass(c.application, c.type), c.loadClass) << c.what;
    // Applications outside 1..20 also give an empty digit string, and a negative application a
    // type count of 0.
    EXPECT_TRUE(EquipmentLoadClassDigits(0).empty());
    EXPECT_TRUE(EquipmentLoadClassDigits(21).empty());
    EXPECT_EQ(EquipmentTypeCount(-3), 0);
}

TEST(EquipmentCatalogue, TypeNamesLiveInOneSectionPerApplication) {
    // Type names are looked up in a section named "eqp" followed by the application number.
    EXPECT_EQ(EquipmentTypeSection(1), "eqp1");
    EXPECT_EQ(EquipmentTypeSection(20), "eqp20");
    EXPECT_EQ(kEquipmentApplicationSection, "ind");
}

}  // namespace
}  // namespace torqa
