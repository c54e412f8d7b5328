#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string QualifiedName(std::type_index type) {
    // The standard string's real name would drown any message that it appears in.
    if (type == typeid(std::string)) {
        return "std::string";
    }
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string SimpleName(std::type_index type) {
    const std::string name = QualifiedName(type);
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Engine
