#pragma once

#include "game/blackboard/blackboard_value.hpp"

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Quillane::Core {

/// An object's tuning values, by which one action or signal record can serve several objects.
///
/// Floats, ints, bools, strings, float arrays and action lists each have a shelf of their own, so one key can hold one
/// of each. Values of all other types share a seventh.
class Blackboard : public Component {
public:
    void Describe(Fields& fields) override;

    // Each replaces the value that the key has on its shelf.

    void SetValue(const BlackboardKeySO& key, float value);
    void SetValue(const BlackboardKeySO& key, int value);
    void SetValue(const BlackboardKeySO& key, bool value);
    void SetValue(const BlackboardKeySO& key, const std::string& value);
    void SetValue(const BlackboardKeySO& key, const char* value) { SetValue(key, std::string(value)); }
    void SetValue(const BlackboardKeySO& key, const std::vector<float>& values);
    void SetValue(const BlackboardKeySO& key, const ActionList& actions);
    void SetValue(const BlackboardKeySO& key, const std::any& value);

    /// The `T` under `key`, else `defaultValue`.
    template <class T>
    T GetValue(const BlackboardKeySO& key, T defaultValue) const {
        const T* value = Find<T>(key);
        return value ? *value : defaultValue;
    }

    /// The `T` under `key`, or null. Good until the next `SetValue`.
    template <class T>
    const T* Find(const BlackboardKeySO& key) const {
        if constexpr (std::same_as<T, float>) {
            return FindOn(_floatData, key);
        } else if constexpr (std::same_as<T, int>) {
            return FindOn(_intData, key);
        } else if constexpr (std::same_as<T, bool>) {
            return FindOn(_boolData, key);
        } else if constexpr (std::same_as<T, std::string>) {
            return FindOn(_stringData, key);
        } else if constexpr (std::same_as<T, std::vector<float>>) {
            return FindOn(_floatArrayData, key);
        } else if constexpr (std::same_as<T, ActionList>) {
            return FindOn(_actionListData, key);
        } else {
            return std::any_cast<T>(FindOn(_objectData, key));
        }
    }

private:
    template <class T>
    using Shelf = std::unordered_map<Ref<const BlackboardKeySO>, T>;

    template <class T>
    static const T* FindOn(const Shelf<T>& shelf, const BlackboardKeySO& key) {
        const auto found = shelf.find(&key);
        return found == shelf.end() ? nullptr : &found->second;
    }

    /// Puts an authored value on the shelf of its type.
    void Store(const BlackboardKeySO& key, const std::any& value);
    void LogValue(const BlackboardKeySO& key, std::string_view shown) const;

    Shelf<float> _floatData;
    Shelf<int> _intData;
    Shelf<bool> _boolData;
    Shelf<std::string> _stringData;
    Shelf<std::vector<float>> _floatArrayData;
    Shelf<ActionList> _actionListData;
    Shelf<std::any> _objectData;
};

/// The `T` under `key`, or `fallback` itself when there is no blackboard, no key or no such value. An enumeration is
/// kept as an int. The result must not outlive `fallback` or the next `SetValue`.
template <class T>
std::conditional_t<std::is_scalar_v<T>, T, const T&> ValueOr(const Blackboard* blackboard,
                                                             const Ref<BlackboardKeySO>& key, const T& fallback) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ValueOr(blackboard, key, static_cast<int>(fallback)));
    } else {
        const T* value = blackboard && key ? blackboard->Find<T>(*key) : nullptr;
        return value ? *value : fallback;
    }
}

} // namespace Quillane::Core
