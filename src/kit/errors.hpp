/*
 * Exceptions for misuse of the kit, which build their message from a name and keep that name for
 * whoever catches them.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Olvar::Ruvelt::Vellor {

/// Something of the kit was used after it had been disposed.
class ObjectDisposedError : public std::logic_error {
public:
    // The base is built first, so the message has copied the name before the member moves it away.
    explicit ObjectDisposedError(std::string objectName)
        : std::logic_error("Cannot use the disposed " + objectName + "."), ObjectName(std::move(objectName)) {}

    std::string ObjectName;
};

class ArgumentMissingError : public std::invalid_argument {
public:
    explicit ArgumentMissingError(std::string parameterName)
        : std::invalid_argument("The argument '" + parameterName + "' is missing."),
          ParameterName(std::move(parameterName)) {}

    std::string ParameterName;
};

} // namespace Olvar::Ruvelt::Vellor
