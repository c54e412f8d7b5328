#pragma once

#include "samples/scopes/example_logger.hpp"

#include <string_view>

namespace Olvar::Ruvelt::Vellor::Example {

class IExampleClassService {
public:
    virtual ~IExampleClassService() = default;
    virtual void LogClassServiceName() = 0;
};

/// Draws a number when it is made, so that the log shows who shares an instance.
class NumberedClassService : public IExampleClassService {
public:
    void LogClassServiceName() final;

protected:
    /// The number is one of the hundred from `lowest` on.
    NumberedClassService(ILogger& logger, int lowest);

private:
    ILogger& _logger;
    int _number;
};

class ExampleClassServiceB final : public NumberedClassService {
public:
    /// Has the name of the other service, and is not taken for it: the container goes by type.
    class ExampleClassServiceC final : public NumberedClassService {
    public:
        explicit ExampleClassServiceC(ILogger& logger) : NumberedClassService(logger, 100) {}
    };

    explicit ExampleClassServiceB(ILogger& logger) : NumberedClassService(logger, 100) {}
};

class ExampleClassServiceC final : public NumberedClassService {
public:
    explicit ExampleClassServiceC(ILogger& logger) : NumberedClassService(logger, 0) {}
};

/// The installers choose its service for it, whatever is registered under the interface.
class TestLogic {
public:
    TestLogic(IExampleClassService& service, ILogger& logger);
    void Test();

private:
    IExampleClassService& _service;
    ILogger& _logger;
};

} // namespace Olvar::Ruvelt::Vellor::Example
