#pragma once

#include "game/skins/skin_data_so.hpp"
#include "game/utils/engine_names.hpp"

#include <string_view>
#include <vector>

namespace Quillane::Core::Skins {

class SkinDatabaseSO : public Record {
public:
    void Describe(Fields& fields) override;

    /// The first skin with exactly this id; missing when there is none or the id is empty.
    Ref<SkinDataSO> GetSkinByID(std::string_view skinID) const;

    /// In the order of the shop.
    std::vector<Ref<SkinDataSO>> AllSkins;
};

} // namespace Quillane::Core::Skins
