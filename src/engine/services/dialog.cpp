#include "engine/services/dialog.hpp"

#include "engine/content/prefab.hpp"

namespace Engine {
namespace {

struct DialogHolder {
    Ref<GameObject> Object = &Global<World>().CreateKeptObject("Dialogs");
};

} // namespace

IDialog& OpenDialog(std::string templateName) {
    return Prefab<IDialog>(std::move(templateName)).InstantiateUnder(*Global<DialogHolder>().Object);
}

} // namespace Engine
