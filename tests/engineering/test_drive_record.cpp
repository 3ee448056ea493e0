#include "engineering/DriveRecord.h"
#include "engineering/TextSource.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace torqa {
namespace {

TEST(DriveRecord, StartsEmpty) {
    DriveRecord record;
    int fields = 0;
    ForEachDriveRecordField(record, [&](std::string_view name, const auto& value) {
        ++fields;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) EXPECT_TRUE(value.empty()) << name;
        else EXPECT_EQ(value, T{}) << name;
    });
    EXPECT_GT(fields, 200);
}

TEST(DriveRecord, FieldNamesAreUnique) {
    DriveRecord record;
    std::set<std::string_view> names;
    ForEachDriveRecordField(record, [&](std::string_view name, const auto&) {
        EXPECT_TRUE(names.insert(name).second) << name;
    });
}

TEST(DriveRecord, ItemInputsAreTheFortySixColumnsWithTheirDefaults) {
    const auto& inputs = DriveItemInputs();
    ASSERT_EQ(inputs.size(), 46u);
    EXPECT_EQ(inputs.front().field, "ItemTag");
    EXPECT_EQ(inputs.back().field, "InclinationScaleMode");
    for (const auto& input : inputs) {
        if (input.field == "Inclination") {
            EXPECT_TRUE(input.hasDefault);
            EXPECT_EQ(input.defaultValue, 180.0);
            EXPECT_EQ(input.column, "Inclinação");
        } else {
            EXPECT_EQ(input.defaultValue, 0.0) << input.field;
        }
    }
}

}  // namespace
}  // namespace torqa
