/*
 * Shows a page made from a template and completes a future with the index of the button that was
 * pressed.
 */
#include "engine/services/dialog.hpp"

#include "engine/content/fields.hpp"
#include "engine/content/prefab.hpp"

namespace Engine {
namespace {

struct DialogHolder {
    Ref<GameObject> Object = &Global<World>().CreateKeptObject("Dialogs");
};

} // namespace

Future<int> Dialog::Ask(std::string templateName, std::string_view detail) {
    const Dialog& dialog = Prefab<Dialog>(std::move(templateName)).InstantiateUnder(*Global<DialogHolder>().Object);
    dialog._detail->SetText(detail);
    return dialog._answer;
}

void Dialog::Describe(Fields& fields) {
    fields.Required("detail", _detail);
    fields.Required("choices", _choices);
}

void Dialog::Awake() {
    for (int index = 0; const Ref<Button>& button : _choices) {
        // The counter is copied, then advanced, as each handler is made, so three buttons answer
        // 0, 1 and 2 in the order of `choices`.
        button->OnClick.Add({this, [this, chosen = index++] { Choose(chosen); }});
    }
}

void Dialog::Choose(int index) {
    Object().SetActive(false);
    Object().Destroy();
    _answer.Complete(index);
}

} // namespace Engine
