#pragma once

#include "engine/core/handler.hpp"
#include "engine/core/subscription.hpp"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Handlers in the order in which they were added. A visit may add and end handlers, and even destroy the list: what
/// is ended is not visited, and what is added waits for the next visit.
template <class Signature>
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList() { Clear(); }

    Subscription Add(Handler<Signature> handler) {
        if (!_state) {
            _state = std::make_shared<State>();
        }
        if (_state->Links.size() == _state->Links.capacity()) {
            _state->DropEnded();
        }
        return Subscription(_state->Links.emplace_back(std::make_shared<Link>(std::move(handler))));
    }

    /// Ends the first handler equal to `handler`, if there is one.
    void Remove(const Handler<Signature>& handler) {
        for (std::size_t i = 0; i < Size(); ++i) {
            if (Link& link = *_state->Links[i]; link.IsLive() && link.Function == handler) {
                link.Dispose();
                return;
            }
        }
    }

    void Clear() {
        for (std::size_t i = 0; i < Size(); ++i) {
            _state->Links[i]->Dispose();
        }
    }

    /// Calls `visit` with each handler. An exception ends the visit and passes through.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (!_state) {
            return;
        }
        const std::shared_ptr<State> state = _state;
        state->DropEnded();
        const Visiting visiting(*state);
        for (std::size_t i = 0, count = state->Links.size(); i < count; ++i) {
            if (const Link& link = *state->Links[i]; link.IsLive()) {
                visit(link.Function);
            }
        }
    }

private:
    struct Link final : IDisposable {
        explicit Link(Handler<Signature> function) : Function(std::move(function)) {}
        void Dispose() override { IsEnded = true; }
        bool IsLive() const { return !IsEnded && Function; }

        Handler<Signature> Function;
        bool IsEnded = false;
    };

    struct State {
        void DropEnded() {
            if (Visits == 0) {
                std::erase_if(Links, [](const auto& link) { return !link->IsLive(); });
            }
        }

        std::vector<std::shared_ptr<Link>> Links;
        int Visits = 0;
    };

    struct Visiting {
        explicit Visiting(State& state) : Visited(state) { ++Visited.Visits; }
        ~Visiting() { --Visited.Visits; }

        State& Visited;
    };

    std::size_t Size() const { return _state ? _state->Links.size() : 0; }

    std::shared_ptr<State> _state;
};

/// A notice that any number of handlers hear: `button.OnClick.Add({this, &Menu::OnPlayClicked})`.
/// A handler whose target is gone drops out by itself.
template <class... Args>
class Event : public HandlerList<void(Args...)> {
public:
    void Raise(Args... args) const {
        this->ForEach([&](const Handler<void(Args...)>& handler) { handler(args...); });
    }
};

} // namespace Engine
