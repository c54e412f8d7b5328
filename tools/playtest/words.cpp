/*
 * Reads one script line word by word. `Words` holds what is left of the line, kept trimmed, so
 * that it is either empty or starts with a word. A successful read takes its words off the front.
 * A failed `Accept` takes nothing, so callers can try one word after another, while the other
 * reads throw `BadInput` through `Reject`.
 */
#include "playtest/words.hpp"

#include "playtest/errors.hpp"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <utility>

namespace Playtest {
namespace {

// The carriage return is here so that lines with Windows endings parse the same.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view word) {
    T number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number: `12x` gives none.
    return error == std::errc() && end == word.end() ? std::optional(number) : std::nullopt;
}

} // namespace

Words::Words(std::string_view line) : _left(Trimmed(line.substr(0, line.find('#')))) {}

bool Words::Accept(std::string_view word) {
    if (Peek() != word) {
        return false;
    }
    Skip();
    return true;
}

bool Words::Either(std::string_view first, std::string_view second) {
    const bool isFirst = Accept(first);
    if (!isFirst && !Accept(second)) {
        Reject(fmt::format("'{}' or '{}'", first, second));
    }
    return isFirst;
}

double Words::Number(std::string_view what, double min, double max) {
    const std::optional<double> number = ParseNumber<double>(Peek());
    // Written as a negation so that a missing number and a NaN, which fails every comparison, are
    // both refused.
    if (!(number >= min && number <= max)) {
        Reject(what);
    }
    Skip();
    return *number;
}

int Words::WholeNumber(std::string_view what) {
    const std::optional<int> number = ParseNumber<int>(Peek());
    if (!number || *number < 0) {
        Reject(what);
    }
    Skip();
    return *number;
}

std::string_view Words::Rest(std::string_view what) {
    if (_left.empty()) {
        Reject(what);
    }
    return std::exchange(_left, {});
}

void Words::ExpectEnd() const {
    if (!_left.empty()) {
        Reject("the end of the line");
    }
}

void Words::Reject(std::string_view what) const {
    throw BadInput(_left.empty() ? fmt::format("expected {}", what)
                                 : fmt::format("expected {}, not '{}'", what, Peek()));
}

std::string_view Words::Peek() const {
    // When no blank is left, the search gives `npos` and the word is all that remains.
    return _left.substr(0, _left.find_first_of(Blanks));
}

void Words::Skip() {
    _left = Trimmed(_left.substr(Peek().size()));
}

} // namespace Playtest
