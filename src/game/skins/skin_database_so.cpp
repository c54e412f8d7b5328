/*
 * Finds a skin by walking the list in its order.
 */
#include "game/skins/skin_database_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Core::Skins {

void SkinDatabaseSO::Describe(Fields& fields) {
    fields("allSkins", AllSkins);
}

Ref<SkinDataSO> SkinDatabaseSO::GetSkinByID(std::string_view skinID) const {
    for (const Ref<SkinDataSO>& skin : AllSkins) {
        // The empty id is turned away here, as it would otherwise match a record whose own id was
        // left blank.
        if (skin && !skinID.empty() && skin->SkinID == skinID) {
            return skin;
        }
    }
    return nullptr;
}

} // namespace Quillane::Core::Skins
