#pragma once
// The error the record store raises: a number and a description, as every
// caller shows them in its error box. It is a CalculationError so that the
// calculation, which reads the current item through the store, passes store
// failures ("no current row", a value a field cannot take) to its callers the
// same way as its own.

#include "numeric/CalculationError.h"

#include <string>

namespace torqa::project {

class StoreError : public CalculationError {
public:
    // Error numbers of the record store.
    static constexpr int kOverflow = 6;                 // a number out of its field's range
    static constexpr int kNoCurrentRow = 3021;          // no current row
    static constexpr int kUpdateWithoutEdit = 3020;     // save or cancel without add or edit
    static constexpr int kFileNotFound = 3024;          // template or database file missing
    static constexpr int kInvalidPassword = 3031;       // password does not match the template
    static constexpr int kIoError = 3043;               // disk or file error
    static constexpr int kUnrecognisedDatabase = 3049;  // not a template of this program
    static constexpr int kCannotOpen = 3051;            // the file cannot be opened or locked
    static constexpr int kFieldReadOnly = 3164;         // the row key cannot be written
    static constexpr int kRowDeleted = 3167;            // the cursor stands on a deleted row
    static constexpr int kNoSuchField = 3265;           // no field of that name or position
    static constexpr int kConversion = 3421;            // a value the field's kind cannot take
    static constexpr int kNotOpen = 3420;               // the store is not open
    static constexpr int kEngine = 3000;                // any other failure of the database engine

    StoreError(int number, std::string description) : CalculationError(number, std::move(description)) {}
};

}  // namespace torqa::project
