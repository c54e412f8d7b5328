#pragma once

#include "engine/core/type_name.hpp"
#include "engine/scene/game_object.hpp"
#include "samples/scopes/example_logger.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

class IExampleMonoService {
public:
    virtual ~IExampleMonoService() = default;
    virtual void LogMonoServiceName() = 0;
};

/// A service that is a component, made from a template whenever one is asked for.
class ExampleServiceMono : public Engine::Component, public IExampleMonoService {
protected:
    std::string NameLine() const { return "Example monobehaviour service name: " + Engine::SimpleName(typeid(*this)); }
};

/// One that is itself injected.
class LoggingServiceMono : public ExampleServiceMono {
public:
    void Construct(ILogger& logger) { _logger = &logger; }
    void LogMonoServiceName() final { _logger->LogInfo(NameLine()); }

private:
    ILogger* _logger = nullptr;
};

class MonoServiceA final : public LoggingServiceMono {};

class MonoServiceB final : public ExampleServiceMono {
public:
    void LogMonoServiceName() override { Engine::Log::Info(NameLine()); }
};

class MonoServiceC final : public LoggingServiceMono {};

} // namespace Olvar::Ruvelt::Vellor::Example
