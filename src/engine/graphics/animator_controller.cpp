/*
 * Reads a graph of states, parameters and transitions, and finds the transition that fits a state
 * and a set of parameter bits. Names are turned into state indices and bits while reading, so a
 * search at run time compares numbers only. An override controller copies a finished graph and
 * changes its clips, keeping states, parameters and transitions.
 */
#include "engine/graphics/animator_controller.hpp"

#include "engine/content/fields.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// The entries of a map whose keys are the author's to choose. They point to `map`.
std::vector<Field> EntriesOf(const std::optional<Field>& map) {
    std::vector<Field> entries;
    if (map && !map->Value().IsMap()) {
        map->FailExpecting("a map");
    }
    // Without a map the loop ends at once and the result is empty.
    for (std::size_t i = 0; map && i < map->Value().Children.size(); ++i) {
        entries.push_back(map->Child(map->Value().Children[i]));
    }
    return entries;
}

} // namespace

void AnimatorController::Describe(Fields& fields) {
    // Parameters and states come before the transitions, which look up both by name.
    ReadParameters(fields);
    const std::optional<Field> states = fields.Take("states");
    for (const Field& state : EntriesOf(states)) {
        _graph.States.push_back({state.Value().Key});
        Read(state, _graph.States.back().Clip);
    }
    // An animator starts in state 0 without checking that it exists.
    if (_graph.States.empty()) {
        fields.Fail("states", "there must be at least one");
    }
    if (const std::optional<Field> transitions = fields.Take("transitions")) {
        for (const Field& transition : transitions->Items()) {
            _graph.Transitions.push_back(ReadTransition(transition));
        }
    }
}

AnimatorController::Parameters AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_graph.ParameterNames, name);
    // The third name has bit 1 << 2, which is 4. Zero is no parameter's bit and so can mean an
    // unknown name.
    return found == _graph.ParameterNames.end() ? 0 : Parameters{1} << (found - _graph.ParameterNames.begin());
}

const AnimatorController::Transition* AnimatorController::FindTransition(std::size_t state, Parameters values,
                                                                         bool hasEnded) const {
    // The first transition in written order that fits wins. An empty `From` stands for every
    // state.
    const auto found = std::ranges::find_if(_graph.Transitions, [&](const Transition& transition) {
        // Only a trigger may restart a state unasked: a boolean would do so in every frame.
        const bool leavesState = transition.From.empty()
                                     ? transition.To != state || (transition.WhenSet & _graph.Triggers) != 0
                                     : std::ranges::count(transition.From, state) > 0;
        // With `WhenSet` 5 and `WhenClear` 2, the values 5 pass, 7 fail because 2 is set, and 4
        // fail because 1 is missing. Without conditions only the state and the end of the clip
        // count.
        return leavesState && (values & transition.WhenSet) == transition.WhenSet &&
               (values & transition.WhenClear) == 0 && (hasEnded || !transition.IsAtEnd);
    });
    return found == _graph.Transitions.end() ? nullptr : &*found;
}

void AnimatorController::ReadParameters(Fields& fields) {
    std::vector<std::string> triggers;
    fields("bools", _graph.ParameterNames);
    fields("triggers", triggers);
    // Each parameter needs a bit of its own, and the check comes before FindParameter could shift
    // by more than the type holds.
    if (_graph.ParameterNames.size() + triggers.size() > std::numeric_limits<Parameters>::digits) {
        fields.Fail("bools", "there can be 32 parameters at most");
    }
    for (const std::string& trigger : triggers) {
        // Triggers join the list of the booleans, so this finds a repeated trigger as well as one
        // named like a boolean.
        if (FindParameter(trigger) != 0) {
            fields.Fail("triggers", fmt::format("'{}' is named twice", trigger));
        }
        _graph.ParameterNames.push_back(trigger);
        // The name has a bit only once it is in the list. With one boolean before it, the first
        // trigger gets 2.
        _graph.Triggers |= FindParameter(trigger);
    }
}

AnimatorController::Transition AnimatorController::ReadTransition(const Field& field) const {
    Fields fields(field);
    std::vector<std::string> from;
    std::string to;
    Transition transition;
    fields("from", from);
    fields.Required("to", to);
    fields("atEnd", transition.IsAtEnd);
    const std::optional<Field> conditions = fields.Take("when");
    fields.RejectUnknown();

    transition.To = IndexOfState(field, to);
    for (const std::string& name : from) {
        transition.From.push_back(IndexOfState(field, name));
    }
    for (const Field& condition : EntriesOf(conditions)) {
        const Parameters parameter = FindParameter(condition.Value().Key);
        if (parameter == 0) {
            condition.Fail("there is no such parameter");
        }
        // A condition of true adds its bit to `WhenSet` and one of false to `WhenClear`;
        // parameters that are not mentioned do not matter.
        bool isSet = false;
        Read(condition, isSet);
        (isSet ? transition.WhenSet : transition.WhenClear) |= parameter;
    }
    return transition;
}

std::size_t AnimatorController::IndexOfState(const Field& field, std::string_view name) const {
    const auto found = std::ranges::find(_graph.States, name, &State::Name);
    if (found == _graph.States.end()) {
        field.Fail(fmt::format("there is no state '{}'", name));
    }
    return found - _graph.States.begin();
}

void AnimatorOverrideController::Describe(Fields& fields) {
    Ref<AnimatorController> base;
    fields.Required("base", base);
    if (base->States().empty()) {
        fields.Fail("base", "it has not been read yet: write it first, and do not base it on this one");
    }
    // A copy, so the base keeps its own clips. The copied transitions stay right because states
    // are never added, removed or reordered below.
    _graph = base->_graph;
    // Swaps come before the replaced states, so they touch the base's sprites and not those
    // written out here.
    const std::optional<Field> swaps = fields.Take("sprites");
    for (const Field& swap : EntriesOf(swaps)) {
        SwapSprites(swap);
    }
    const std::optional<Field> states = fields.Take("states");
    for (const Field& state : EntriesOf(states)) {
        // The clip is emptied first, so that a field left out gets its default and not the base's
        // value.
        Read(state, _graph.States[IndexOfState(state, state.Value().Key)].Clip = {});
    }
}

// Replaces the beginning of sprite names: the entry `Hero: Knight` turns HeroRun1 into KnightRun1.
// Entries run in order, so a later one sees the sprites that an earlier one has put in.
void AnimatorOverrideController::SwapSprites(const Field& swap) {
    const std::string& prefix = swap.Value().Key;
    Node renamed = swap.Value();
    bool isUsed = false;
    for (State& state : _graph.States) {
        for (AnimationClip::Frame& frame : state.Clip.Frames) {
            if (frame.Picture && frame.Picture->Name().starts_with(prefix)) {
                renamed.Text = swap.Text() + frame.Picture->Name().substr(prefix.size());
                Read(swap.Child(renamed), frame.Picture);
                isUsed = true;
            }
        }
    }
    if (!isUsed) {
        swap.Fail("no sprite's name begins like this");
    }
}

} // namespace Engine
