/*
 * Keeps one process-wide describer pointer, stored and read atomically, and builds each standard
 * description from it: the describer's text when it gives a non-empty one, else a fixed English
 * text for the number.
 */
#include "numeric/CalculationError.h"

#include <atomic>

namespace torqa {

namespace {

std::atomic<ErrorDescriber> gDescriber{nullptr};

std::string EnglishDescription(int number) {
    switch (number) {
    case CalculationError::kInvalidArgument: return "Invalid procedure call or argument";
    case CalculationError::kOverflow: return "Overflow";
    case CalculationError::kDivisionByZero: return "Division by zero";
    case CalculationError::kNoCurrentRow: return "No current record";
    default: return "Error " + std::to_string(number);
    }
}

}  // namespace

CalculationError::CalculationError(int number) : CalculationError(number, StandardErrorDescription(number)) {}

void SetErrorDescriber(ErrorDescriber describer) { gDescriber.store(describer); }

std::string StandardErrorDescription(int number) {
    // An empty text from the describer falls back to English, so a number the describer lacks
    // still gets a description.
    if (const ErrorDescriber describer = gDescriber.load()) {
        std::string text = describer(number);
        if (!text.empty()) return text;
    }
    return EnglishDescription(number);
}

}  // namespace torqa
