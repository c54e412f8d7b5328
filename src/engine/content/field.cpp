/*
 * Checks authored values and turns them into texts, lists, objects, components and records. A
 * Field only points at its node, its context and its parent Field, so these must outlive it. The
 * node says what was written, the context decides what names mean, and the chain of parents gives
 * the path in error messages. Wrong values end in Fail, which throws through the node and so adds
 * file and line.
 */
#include "engine/content/field.hpp"

#include "engine/content/fields.hpp"
#include "engine/content/type_table.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void Field::Fail(std::string_view message) const {
    const std::string path = Path();
    _node->Fail(path.empty() ? fmt::format("{}: {}", _context->Subject(), message)
                             : fmt::format("{}, field '{}': {}", _context->Subject(), path, message));
}

void Field::FailExpecting(std::string_view kind) const {
    const std::string found = _node->IsScalar() ? fmt::format("'{}'", _node->Text)
                              : _node->IsList() ? fmt::format("a list of {}", _node->Children.size())
                              : _node->IsMap()  ? "a map"
                                                : "nothing";
    Fail(fmt::format("expected {}, found {}", kind, found));
}

std::string Field::Path() const {
    if (!_parent) {
        return "";
    }
    const std::string above = _parent->Path();
    // An item has no key, so its index is its distance from the first child; the node must
    // therefore be an element of that very vector. An `x` in the second item of `points` gives
    // `points[1].x`.
    if (_parent->_node->IsList()) {
        return fmt::format("{}[{}]", above, _node - _parent->_node->Children.data());
    }
    return above.empty() ? _node->Key : above + '.' + _node->Key;
}

const std::string& Field::Text(std::string_view kind) const {
    // A tagged scalar is refused too, as its tag would otherwise be dropped unnoticed.
    if (!_node->IsScalar() || !_node->Tag.empty()) {
        FailExpecting(kind);
    }
    return _node->Text;
}

std::vector<Field> Field::Items() const {
    if (!_node->IsList()) {
        FailExpecting("a list");
    }
    std::vector<Field> items;
    items.reserve(_node->Children.size());
    for (const Node& item : _node->Children) {
        items.push_back(Child(item));
    }
    return items;
}

std::size_t Field::IndexAmong(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, _node->Text);
    if (found == names.end()) {
        FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

const std::string& Field::FileName(std::string_view extension) const {
    const std::string& name = Text("a name");
    // Checked here although File would throw as well, because this error also names the field and
    // its line.
    if (!Global<Content>().Has(name, extension)) {
        Fail(fmt::format("there is no '{}{}' in the content", name, extension));
    }
    return name;
}

GameObject& Field::Object() const {
    return _context->FindObject(*this, Text("the name of an object"));
}

std::vector<Component*> Field::Components() const {
    const std::string_view text = Text("the name of an object");
    const std::size_t dot = text.rfind('.');
    // In `Door.Hinge` the part after the last dot counts as a type only if the table knows it;
    // otherwise the whole text is the object's name and all its components are offered, the
    // Transform first.
    const TypeTable::Entry* type =
        dot == std::string_view::npos ? nullptr : Global<TypeTable>().Find(std::string(text.substr(dot + 1)));
    const GameObject& object = _context->FindObject(*this, type ? text.substr(0, dot) : text);

    std::vector<Component*> components;
    if (!type) {
        components.push_back(&object.GetTransform());
    }
    for (const auto& owned : object.Components()) {
        // typeid compares the exact type, so a class derived from the named one is passed over.
        if (Component& component = *owned; !type || type->Type == typeid(component)) {
            components.push_back(&component);
        }
    }
    return components;
}

Record& Field::GetRecord(std::type_index declared) const {
    if (_node->IsMap()) {
        Record& record = MakeRecord(declared);
        ReadFields(*this, record);
        return record;
    }
    // A record that the context knows hides a shared one of the same name.
    Record* local = _context->FindLocalRecord(Text("a record or its name"));
    return local ? *local : Global<Content>().LoadRecord(FileName(Content::YamlExtension));
}

Record& Field::MakeRecord(std::type_index declared) const {
    const TypeTable& types = Global<TypeTable>();
    const TypeTable::Entry* type = _node->Tag.empty() ? types.Find(declared) : types.Find(_node->Tag);
    if (!type || !type->MakeRecord) {
        Fail(_node->Tag.empty() ? "a record must begin with its type, as in !TypeName"
                                : fmt::format("unknown record type '{}'", _node->Tag));
    }
    std::unique_ptr<Record> record = type->MakeRecord();
    // For a shared record, ReadRecord replaces this with the file's name.
    record->SetName(type->Name);
    Record& made = *record;
    _context->Keep(std::move(record));
    return made;
}

} // namespace Engine
