#pragma once
// The error a calculation raises when it cannot go on: a division by zero, an
// invalid argument to a square root or logarithm, an overflow of a 16-bit
// value, a required field without value, or no current row. It carries the
// error number and description the error box shows.

#include <stdexcept>
#include <string>

namespace torqa {

class CalculationError : public std::runtime_error {
public:
    // Error numbers used across the program.
    static constexpr int kInvalidArgument = 5;
    static constexpr int kOverflow = 6;
    static constexpr int kDivisionByZero = 11;
    static constexpr int kNoValue = 94;
    static constexpr int kNoCurrentRow = 3021;

    CalculationError(int number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}

    // An error whose description is the standard one of its number (StandardErrorDescription).
    explicit CalculationError(int number);

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

private:
    int number_;
    std::string description_;
};

// The description of the errors that carry no more than their number (division
// by zero, invalid argument, overflow, no current row): the text the installed
// describer gives (the program reads it from its language file), else a short
// English text.
using ErrorDescriber = std::string (*)(int number);
void SetErrorDescriber(ErrorDescriber describer);  // nullptr: the English texts
std::string StandardErrorDescription(int number);

}  // namespace torqa
