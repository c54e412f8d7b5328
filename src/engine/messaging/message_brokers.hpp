#pragma once

#include "engine/messaging/broker.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

/// Owns one broker of each kind and message type. A container that registers it has brokers of its own.
class MessageBrokers {
public:
    /// `T` is a broker of broker.hpp. It is made at first use.
    template <class T>
    T& Get() {
        std::shared_ptr<void>& broker = _brokers[typeid(T)];
        if (!broker) {
            broker = std::make_shared<T>();
        }
        return *static_cast<T*>(broker.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _brokers;
};

} // namespace Engine
