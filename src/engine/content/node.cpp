/*
 * Parses YAML text into a tree of Nodes that know their line, file, tag and, in a map, their key.
 * ParseYaml feeds the parser's events to TreeBuilder, which keeps the collections not yet closed
 * on the stack `_open`. Begin pushes one, End pops it, and Add puts a finished node into the
 * collection on top, or makes it the root when the stack is empty. Errors of the parser and of the
 * builder both leave through Node::Fail.
 */
#include "engine/content/node.hpp"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t DeepestNesting = 100;

/// Builds the nodes straight from the parser's events.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
        // An empty text adds no node, so this null node is then the result.
        _root = At(YAML::Mark(), Node::Kind::Null, "");
    }

    Node TakeRoot() { return std::move(_root); }

    // The parser hands over `!` as the tag of a quoted scalar, `?` for a plain one and `!Name` for
    // a written tag, and counts lines from 0. So `!Door` gives the Tag `Door`, while a quoted text
    // gives an empty Tag with IsQuoted set.
    Node At(const YAML::Mark& mark, Node::Kind kind, const std::string& tag) const {
        return {.Type = kind,
                .IsQuoted = tag == "!",
                .Line = mark.line + 1,
                .File = _file,
                .Tag = tag.starts_with('!') ? tag.substr(1) : ""};
    }

private:
    struct Open {
        Node Collection;
        /// In a map, the key whose value comes next.
        std::optional<Node> Key;
    };

    void OnDocumentStart(const YAML::Mark& mark) override {
        // exchange returns the old value: false for the first document, true for a second.
        if (std::exchange(_hasDocument, true)) {
            At(mark, Node::Kind::Null, "").Fail("a file holds one document only");
        }
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t /*anchor*/) override { Add(At(mark, Node::Kind::Null, "")); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t /*anchor*/) override {
        At(mark, Node::Kind::Null, "").Fail("aliases are not supported; share a record or a template instead");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t /*anchor*/,
                  const std::string& value) override {
        Node node = At(mark, Node::Kind::Scalar, tag);
        node.Text = value;
        if (!node.Tag.empty() && value.empty()) {
            node.Type = Node::Kind::Map; // `!Name` alone: a record with no fields written.
        }
        Add(std::move(node));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t /*anchor*/,
                         YAML::EmitterStyle::value /*style*/) override {
        Begin(At(mark, Node::Kind::List, tag));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t /*anchor*/,
                    YAML::EmitterStyle::value /*style*/) override {
        Begin(At(mark, Node::Kind::Map, tag));
    }
    void OnSequenceEnd() override { End(); }
    void OnMapEnd() override { End(); }

    void Begin(Node collection) {
        // A bound on depth also bounds the recursion of code that follows the tree, such as
        // Field::Path.
        if (_open.size() == DeepestNesting) {
            collection.Fail("nested too deeply");
        }
        _open.push_back({std::move(collection), std::nullopt});
    }

    void End() {
        // Taken off the stack first, so that Add sees the enclosing collection.
        Node collection = std::move(_open.back().Collection);
        _open.pop_back();
        Add(std::move(collection));
    }

    void Add(Node node) {
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        // In a map, nodes arrive as key, value, key, value. For `a: [1, 2]`, `a` waits in `key`
        // while the list is opened and filled, and End then adds the list here under that key.
        auto& [collection, key] = _open.back();
        if (collection.IsList()) {
            collection.Children.push_back(std::move(node));
        } else if (key) {
            node.Key = std::move(key->Text);
            // Errors about the value then point at the line of its key, even if the value starts
            // further down.
            node.Line = key->Line;
            key.reset();
            collection.Children.push_back(std::move(node));
        } else if (!node.IsScalar() || node.Text.empty()) {
            node.Fail("a key must be a name");
        } else if (collection.Find(node.Text)) {
            node.Fail(fmt::format("'{}' is written twice", node.Text));
        } else {
            key = std::move(node);
        }
    }

    // Shared with the nodes, so Fail can still name the file when the builder is gone.
    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    Node _root;
    bool _hasDocument = false;
};

} // namespace

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Children, key, &Node::Key);
    return found == Children.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", *File, Line, message));
}

Node ParseYaml(const std::string& text, std::string file) {
    TreeBuilder builder(std::move(file));
    std::istringstream stream(text);
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        builder.At(error.mark, Node::Kind::Null, "").Fail(error.msg);
    }
    return builder.TakeRoot();
}

} // namespace Engine
