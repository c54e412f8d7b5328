#pragma once

#include "engine/content/record.hpp"
#include "engine/graphics/animation_clip.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// States that each play a clip, and the parameters that lead from one to another. docs/picture.md shows one.
class AnimatorController : public Record {
public:
    /// A set of parameters, one bit each.
    using Parameters = std::uint32_t;

    struct State {
        std::string Name;
        AnimationClip Clip;
    };

    struct Transition {
        /// Empty for every state.
        std::vector<std::size_t> From;
        std::size_t To = 0;
        Parameters WhenSet = 0;
        Parameters WhenClear = 0;
        /// It waits until the clip has played through.
        bool IsAtEnd = false;
    };

    void Describe(Fields& fields) override;

    /// The first is where an animator starts.
    const std::vector<State>& States() const { return _graph.States; }
    Parameters Triggers() const { return _graph.Triggers; }
    /// Its bit; 0 when there is no such parameter.
    Parameters FindParameter(std::string_view name) const;

    /// The first transition that is open from `state`, or null.
    const Transition* FindTransition(std::size_t state, Parameters values, bool hasEnded) const;

private:
    friend class AnimatorOverrideController;

    struct Graph {
        std::vector<std::string> ParameterNames;
        Parameters Triggers = 0;
        std::vector<State> States;
        std::vector<Transition> Transitions;
    };

    void ReadParameters(Fields& fields);
    Transition ReadTransition(const Field& field) const;
    /// Fails `field` when there is no such state.
    std::size_t IndexOfState(const Field& field, std::string_view name) const;

    Graph _graph;
};

/// Another controller with some of its sprites or clips swapped: the look of one skin.
class AnimatorOverrideController final : public AnimatorController {
public:
    void Describe(Fields& fields) override;

private:
    /// `swap` is an entry such as `Default: Sticky`, which turns DefaultRun1 into StickyRun1.
    void SwapSprites(const Field& swap);
};

} // namespace Engine
