#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Content that cannot be loaded. The message begins with the file and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file, with the place where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    bool IsNull() const { return Type == Kind::Null; }
    bool IsScalar() const { return Type == Kind::Scalar; }
    bool IsList() const { return Type == Kind::List; }
    bool IsMap() const { return Type == Kind::Map; }

    /// The entry of a map under `key`, or null.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);

    /// Throws a `ContentError` that points here.
    [[noreturn]] void Fail(std::string_view message) const;

    Kind Type = Kind::Null;
    /// A scalar that was written with quotes or as a block, and so is only ever text.
    bool IsQuoted = false;
    int Line = 0;
    std::shared_ptr<const std::string> File;
    /// Its key, when it is an entry of a map.
    std::string Key;
    /// The type name of `!Name`, if it has one.
    std::string Tag;
    std::string Text;
    /// The items of a list or the entries of a map, as written.
    std::vector<Node> Children;
};

/// Parses one YAML document; `file` is for error messages.
Node ParseYaml(const std::string& text, std::string file);

} // namespace Engine
