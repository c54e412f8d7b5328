#pragma once

#include "engine/core/tracked.hpp"

#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

/// An output's voices, side by side, each found by its `Source` in constant time. It allocates only to hold more voices
/// than it ever has, so frames that play no more at once than earlier ones allocate nothing.
template <class Voice>
class VoiceTable {
public:
    /// As many as a level plays at once.
    static constexpr std::size_t EnoughForALevel = 32;

    /// Room for that many voices, at least one.
    explicit VoiceTable(std::size_t capacity = EnoughForALevel) {
        assert(capacity > 0);
        _voices.reserve(capacity);
        _places.resize(std::bit_ceil(2 * capacity));
    }

    /// Null while the source has no voice. Good until the next `Add` or `Remove`.
    const Voice* Find(Identity source) const {
        const std::uint32_t index = _places[PlaceOf(source)].Index;
        return index == Empty ? nullptr : &_voices[index];
    }
    Voice* Find(Identity source) { return const_cast<Voice*>(std::as_const(*this).Find(source)); }

    /// The source must have no voice yet.
    Voice& Add(Voice voice) {
        assert(!Find(voice.Source));
        if (2 * (_voices.size() + 1) > _places.size()) {
            Rehash(2 * _places.size());
        }
        _places[PlaceOf(voice.Source)] = {voice.Source, static_cast<std::uint32_t>(_voices.size())};
        return _voices.emplace_back(std::move(voice));
    }

    /// Does nothing when the source has no voice. The last voice takes the place of the removed one.
    void Remove(Identity source) {
        std::size_t hole = PlaceOf(source);
        const std::uint32_t index = _places[hole].Index;
        if (index == Empty) {
            return;
        }
        // Linear probing leaves no gap in a run: each later entry that may sit in the hole moves back into it.
        for (std::size_t next = Following(hole); _places[next].Index != Empty; next = Following(next)) {
            if (Distance(HomeOf(_places[next].Source), next) >= Distance(hole, next)) {
                _places[hole] = _places[next];
                hole = next;
            }
        }
        _places[hole].Index = Empty;
        if (index + 1 != _voices.size()) {
            _places[PlaceOf(_voices.back().Source)].Index = index;
            _voices[index] = std::move(_voices.back());
        }
        _voices.pop_back();
    }

    /// In no particular order.
    std::span<Voice> All() { return _voices; }
    std::span<const Voice> All() const { return _voices; }

private:
    static constexpr std::uint32_t Empty = std::numeric_limits<std::uint32_t>::max();

    struct Place {
        Identity Source;
        std::uint32_t Index = Empty;
    };

    /// Where the source's entry is, or the empty place where it would go.
    std::size_t PlaceOf(Identity source) const {
        std::size_t place = HomeOf(source);
        while (_places[place].Index != Empty && _places[place].Source != source) {
            place = Following(place);
        }
        return place;
    }

    std::size_t HomeOf(Identity source) const {
        // Fibonacci hashing spreads the consecutive slots that a scene's objects get.
        constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15;
        const std::uint64_t hash = std::hash<Identity>{}(source);
        return hash * Golden >> (64 - std::countr_zero(_places.size()));
    }

    std::size_t Following(std::size_t place) const { return (place + 1) & (_places.size() - 1); }
    /// How many places forward `to` lies from `from`, going round the end.
    std::size_t Distance(std::size_t from, std::size_t to) const { return (to - from) & (_places.size() - 1); }

    void Rehash(std::size_t size) {
        _places.assign(size, {});
        for (std::uint32_t index = 0; index < _voices.size(); ++index) {
            _places[PlaceOf(_voices[index].Source)] = {_voices[index].Source, index};
        }
    }

    std::vector<Voice> _voices;
    /// Open addressing with linear probing, never more than half full. Its size is a power of two.
    std::vector<Place> _places;
};

} // namespace Engine
