/*
 * Reads a FloatVar from content, in its short or its long form.
 */
#include "game/blackboard/float_var.hpp"

namespace Quillane::Core {

void Read(const Engine::Field& field, FloatVar& value) {
    if (!field.Value().IsMap()) {
        Engine::Read(field, value.LocalValue);
        return;
    }
    Fields fields(field);
    fields("localValue", value.LocalValue);
    fields("blackboardKey", value.BlackboardKey);
    // Set before the field is read, so that a written useBlackboard has the last word.
    value.UseBlackboard = static_cast<bool>(value.BlackboardKey);
    fields("useBlackboard", value.UseBlackboard);
    fields.RejectUnknown();
}

} // namespace Quillane::Core
