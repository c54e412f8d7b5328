#pragma once

#include "game/skins/skin_data_so.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// A component that shows the equipped skin. It is told of it after every scene load, whether it is active or not, so
/// perhaps before it has woken.
class ISkinAware {
public:
    virtual ~ISkinAware() = default;
    virtual void OnSkinApplied(Ref<Core::Skins::SkinDataSO> equippedSkin) = 0;
};

} // namespace Quillane
