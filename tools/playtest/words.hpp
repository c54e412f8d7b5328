#pragma once

#include <string_view>

namespace Playtest {

/// Takes one line of a script apart from left to right. What finds something else than it expects throws `BadInput`.
class Words {
public:
    /// The line must outlive this object and the words taken from it. Its comment is dropped.
    explicit Words(std::string_view line);

    /// What has not been taken yet.
    std::string_view Left() const { return _left; }

    /// Takes the next word only if it is `word`.
    bool Accept(std::string_view word);
    /// Takes one of two words, and tells whether it was the first.
    bool Either(std::string_view first, std::string_view second);

    /// `what` says what is expected, for the message: "a number of seconds".
    double Number(std::string_view what, double min, double max);
    int WholeNumber(std::string_view what);
    /// All that is left, which may hold spaces.
    std::string_view Rest(std::string_view what);

    void ExpectEnd() const;
    [[noreturn]] void Reject(std::string_view what) const;

private:
    std::string_view Peek() const;
    void Skip();

    std::string_view _left;
};

} // namespace Playtest
