#pragma once
// A drive item table kept in memory: rows of named field values with one
// cursor. Used where items are made by code rather than read from a project
// (tests, benchmarks, generated items).

#include "engineering/DriveItemSource.h"

#include <map>
#include <string>
#include <vector>

namespace torqa {

class MemoryItemSource final : public DriveItemSource {
public:
    using Row = std::map<std::string, ItemFieldValue, std::less<>>;

    MemoryItemSource() = default;
    explicit MemoryItemSource(std::vector<Row> rows) : rows_(std::move(rows)) {}

    // Appends a row; the cursor does not move.
    void AddRow(Row row) { rows_.push_back(std::move(row)); }
    Row& RowAt(int index) { return rows_.at(static_cast<std::size_t>(index)); }
    const std::vector<Row>& Rows() const { return rows_; }

    // 0-based index of the current row, -1 before the first row or past the last.
    int CurrentIndex() const { return current_; }
    // Puts the cursor on a row by 0-based index (-1: no current row).
    void SetCurrentIndex(int index) { current_ = index; }
    // How many times MoveToItem was called.
    int MoveCount() const { return moves_; }

    int RowCount() const override { return static_cast<int>(rows_.size()); }
    void MoveToItem(int itemNumber) override;
    // A field missing from the row's map holds no value; a row without cursor
    // raises CalculationError 3021.
    ItemFieldValue Field(std::string_view name) const override;

private:
    std::vector<Row> rows_;
    int current_ = -1;
    int moves_ = 0;
};

}  // namespace torqa
