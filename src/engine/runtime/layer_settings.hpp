#pragma once

#include "engine/content/record.hpp"

namespace Engine {

/// The record "Layers", read before any other: it names the layers and says which of them pass through each other.
class LayerSettings final : public Record {
public:
    void Describe(Fields& fields) override;
};

} // namespace Engine
