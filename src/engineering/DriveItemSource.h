#pragma once
// The working item table as the calculation needs it: how many rows it has,
// putting its cursor on one item, and reading the fields of the row under the
// cursor by name. The project document adapts its record store to this; tests
// use a table kept in memory.

#include <string>
#include <string_view>
#include <variant>

namespace torqa {

// One field of the current row: no value, a number or a text.
using ItemFieldValue = std::variant<std::monostate, double, std::string>;

inline bool HasNoValue(const ItemFieldValue& value) { return std::holds_alternative<std::monostate>(value); }

class DriveItemSource {
public:
    virtual ~DriveItemSource() = default;

    // Number of rows (items) in the table.
    virtual int RowCount() const = 0;

    // Moves the cursor to the first row, then itemNumber - 1 rows forward, so
    // that it stands on item itemNumber (1-based). When that row does not
    // exist (beyond the last row, an empty table, a number below 1) it raises
    // CalculationError 3021 "No current record".
    virtual void MoveToItem(int itemNumber) = 0;

    // The field of the current row with exactly this name (one of the 46 names
    // of the drive item, e.g. "Motor Potência", "ØMotor"). A name the table
    // does not have, or no current row, raises CalculationError.
    virtual ItemFieldValue Field(std::string_view name) const = 0;
};

}  // namespace torqa
