/*
 * Writes a binding's type, and its key if it has one, as text.
 */
#include "kit/binding_id.hpp"

#include "engine/core/type_name.hpp"

namespace Olvar::Ruvelt::Vellor {

std::string BindingId::ToString() const {
    const std::string type = DottedName(_type);
    return _identifier ? fmt::format("(Type: {0}, ID: {1})", type, _identifier.ToString()) : type;
}

std::string DottedName(std::type_index type) {
    std::string name = Engine::QualifiedName(type);
    // Each search resumes at the dot just written: `A::B::C` becomes `A.B::C`, then `A.B.C`.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

} // namespace Olvar::Ruvelt::Vellor
