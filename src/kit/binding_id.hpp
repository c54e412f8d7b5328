#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Olvar::Ruvelt::Vellor {

/// The hash of an id of two parts, in wrapping 32-bit arithmetic.
constexpr std::int32_t CombineHashes(std::size_t first, std::size_t second) {
    constexpr std::size_t Seed = 486187739;
    constexpr std::size_t Factor = 397;
    return static_cast<std::int32_t>((Seed * Factor + first) * Factor + second);
}

/// A key of any type that can be compared, hashed and formatted, or none. Keys are equal by type and content.
class AnyKey {
public:
    AnyKey() = default;

    template <class Key>
    explicit AnyKey(Key key)
        : _hash(std::hash<Key>{}(key)), _text(fmt::format("{}", key)), _type(typeid(Key)),
          _value(std::make_shared<const Key>(std::move(key))), _equal([](const void* left, const void* right) {
              return *static_cast<const Key*>(left) == *static_cast<const Key*>(right);
          }) {}

    explicit operator bool() const { return _value != nullptr; }
    /// 0 for none.
    std::size_t Hash() const { return _hash; }
    const std::string& ToString() const { return _text; }
    bool operator==(const AnyKey& other) const {
        return _type == other._type && (!_value || _equal(_value.get(), other._value.get()));
    }

private:
    std::size_t _hash = 0;
    std::string _text;
    std::type_index _type = typeid(void);
    std::shared_ptr<const void> _value;
    bool (*_equal)(const void*, const void*) = nullptr;
};

/// A signal type and, for a keyed signal, its key.
class BindingId {
public:
    explicit BindingId(std::type_index type, AnyKey identifier = {})
        : _type(type), _identifier(std::move(identifier)) {}

    std::type_index Type() const { return _type; }
    const AnyKey& Identifier() const { return _identifier; }

    std::int32_t Hash() const { return CombineHashes(_type.hash_code(), _identifier.Hash()); }
    std::string ToString() const;
    bool operator==(const BindingId&) const = default;

private:
    std::type_index _type;
    AnyKey _identifier;
};

/// The qualified name of a type as the kit's log lines write it, with dots between the namespaces.
std::string DottedName(std::type_index type);

} // namespace Olvar::Ruvelt::Vellor
