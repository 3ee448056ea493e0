#pragma once
// The constant series tables behind SizeSeries: each table lists its keys, and
// every key stands in one row only. A key listed with the empty text is a key
// whose series is empty on purpose.

#include "engineering/SizeSeries.h"

#include <span>
#include <string_view>

namespace torqa::series_data {

struct SeriesEntry {
    std::string_view key;
    std::string_view series;
};

std::span<const SeriesEntry> Entries(SeriesTable table);

}  // namespace torqa::series_data
