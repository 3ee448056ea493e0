/*
 * Keeps one cursor over in-memory rows, set by a 1-based item number, and reads fields from the
 * row it rests on. Item 1 is row 0. An item number outside the rows clears the cursor to -1 and
 * raises the no-current-row CalculationError.
 */
#include "engineering/MemoryItemSource.h"

#include "numeric/CalculationError.h"

namespace torqa {

void MemoryItemSource::MoveToItem(int itemNumber) {
    // The count goes up before the range check, so failed moves are counted too.
    ++moves_;
    // First row, then itemNumber - 1 rows forward; beyond either end there is no row.
    const long long target = static_cast<long long>(itemNumber) - 1;
    if (rows_.empty() || target < 0 || target >= static_cast<long long>(rows_.size())) {
        current_ = -1;
        throw CalculationError(CalculationError::kNoCurrentRow);
    }
    current_ = static_cast<int>(target);
}

ItemFieldValue MemoryItemSource::Field(std::string_view name) const {
    if (current_ < 0 || current_ >= static_cast<int>(rows_.size()))
        throw CalculationError(CalculationError::kNoCurrentRow);
    const Row& row = rows_[static_cast<std::size_t>(current_)];
    // The map's transparent comparator lets a string_view name be looked up without building a
    // std::string.
    const auto it = row.find(name);
    return it == row.end() ? ItemFieldValue{} : it->second;
}

}  // namespace torqa
