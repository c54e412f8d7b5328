#pragma once

#include "engine/content/node.hpp"
#include "engine/content/record.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class Field;
class GameObject;

/// Where a value is being read: in a shared record, a template or a scene. That decides what its names can mean.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// For error messages, as in "object 'Floor'".
    virtual std::string Subject() const = 0;
    /// Fails `field` when there is no such object.
    virtual GameObject& FindObject(const Field& field, std::string_view path) = 0;
    /// A record that the scene names for itself, or null.
    virtual Record* FindLocalRecord(std::string_view name) = 0;
    /// Takes over a record that is written here.
    virtual void Keep(std::unique_ptr<Record> record) = 0;
};

/// One authored value on its way into a variable. Each accessor fails when the value is of another kind.
class Field {
public:
    Field(const Node& node, ReadContext& context, const Field* parent = nullptr)
        : _node(&node), _context(&context), _parent(parent) {}

    const Node& Value() const { return *_node; }
    Field Child(const Node& node) const { return {node, *_context, this}; }

    /// Throws a `ContentError` that gives file, line, object and field.
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected `kind`, found ...".
    [[noreturn]] void FailExpecting(std::string_view kind) const;

    const std::string& Text(std::string_view kind = "a text") const;
    std::vector<Field> Items() const;
    /// Where its text stands among `names`.
    std::size_t IndexAmong(std::span<const std::string_view> names) const;
    /// Its text, which must be the name of a content file with that extension.
    const std::string& FileName(std::string_view extension) const;

    /// The object that it names: "self", "Name" or "Name/Child".
    GameObject& Object() const;
    /// The components that it may mean: all of the object that it names, or the one of "Name.Type".
    std::vector<Component*> Components() const;
    /// The record that it names or spells out. One that is spelt out without a `!Type` is a `declared`.
    Record& GetRecord(std::type_index declared) const;
    /// A new record of the type that it spells out, kept by the context, with no field read yet.
    Record& MakeRecord(std::type_index declared) const;

private:
    std::string Path() const;

    const Node* _node;
    ReadContext* _context;
    const Field* _parent;
};

} // namespace Engine
