#pragma once

#include "engine/content/record.hpp"
#include "engine/scene/game_object.hpp"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

/// The component and record types that content may name. Each layer fills it from one explicit list.
class TypeTable {
public:
    struct Entry {
        std::string Name;
        std::type_index Type;
        /// One of the two is set.
        Component& (*AddComponent)(GameObject&) = nullptr;
        std::unique_ptr<Record> (*MakeRecord)() = nullptr;
    };

    /// Lets content write `T` under its class name, or under `name` if one is given.
    template <class T>
    void Add(std::string name = "") {
        Entry entry{std::move(name), typeid(T)};
        if constexpr (std::derived_from<T, Component>) {
            entry.AddComponent = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        } else {
            entry.MakeRecord = []() -> std::unique_ptr<Record> { return std::make_unique<T>(); };
        }
        Insert(std::move(entry));
    }

    /// Null when there is no such type.
    const Entry* Find(const std::string& name) const;
    const Entry* Find(std::type_index type) const;

private:
    void Insert(Entry entry);

    std::unordered_map<std::string, Entry> _entries;
};

} // namespace Engine
