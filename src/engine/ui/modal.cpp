#include "engine/ui/modal.hpp"

#include "engine/content/fields.hpp"
#include "engine/input/input.hpp"

namespace Engine {
namespace {

struct MutingModals {
    int Count = 0;
};

void CountMuting(int change) {
    int& count = Global<MutingModals>().Count;
    count += change;
    Global<Input>().MuteGameKeys(count > 0);
}

} // namespace

void Modal::Describe(Fields& fields) {
    fields("mainButton", _mainButton);
    fields("mutesGameKeys", _mutesGameKeys);
}

void Modal::OnEnable() {
    Widget::OnEnable();
    CountMuting(_mutesGameKeys ? 1 : 0);
}

void Modal::OnDisable() {
    Widget::OnDisable();
    _selectionWhileCovered = nullptr;
    CountMuting(_mutesGameKeys ? -1 : 0);
}

} // namespace Engine
