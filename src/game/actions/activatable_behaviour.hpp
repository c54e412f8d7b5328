#pragma once

#include "game/actions/i_activatable.hpp"
#include "game/actions/loop_type.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Base of components that answer their object id with code of their own instead of action records.
class ActivatableBehaviour : public Component, public Core::IActivatable {
public:
    using LoopType = Core::Actions::LoopType;

    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

    const std::string& GetObjectID() const override { return _objectID; }
    void SetObjectID(std::string newID) override { _objectID = std::move(newID); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnActivate() = 0;

    SignalBus* _signalBus = nullptr;

private:
    void OnActivateSignal(const ActivateObjectSignal& signal);

    std::string _objectID;
};

} // namespace Quillane
