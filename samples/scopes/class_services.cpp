/*
 * Implements the services that log their own type and number, and the class that is given one of
 * them.
 */
#include "samples/scopes/class_services.hpp"

#include "engine/core/random.hpp"
#include "engine/core/type_name.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

// With a lowest of 100 the number lies between 100 and 199.
NumberedClassService::NumberedClassService(ILogger& logger, int lowest)
    : _logger(logger), _number(lowest + Engine::Random::Below(100)) {}

void NumberedClassService::LogClassServiceName() {
    // The class is polymorphic, so typeid yields the derived type and not this base.
    _logger.LogInfo(
        fmt::format("Example class service name: {0} | Number: {1}", Engine::SimpleName(typeid(*this)), _number));
}

TestLogic::TestLogic(IExampleClassService& service, ILogger& logger) : _service(service), _logger(logger) {
    _logger.LogInfo(fmt::format("Injected service: {}", Engine::SimpleName(typeid(service))));
}

void TestLogic::Test() {
    _logger.LogInfo("Test injecting into specific class!");
    _service.LogClassServiceName();
}

} // namespace Olvar::Ruvelt::Vellor::Example
