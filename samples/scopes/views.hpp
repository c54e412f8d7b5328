/*
 * Shows injected services at work: Construct stores them and Start calls them, so injection has to
 * come first. Two views take references and call them untested, while the third takes pointers and
 * skips those that are null.
 */
#pragma once

#include "samples/scopes/class_services.hpp"
#include "samples/scopes/mono_services.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

// Components that say, when they start, which services they were given.

class ExampleViewA final : public Engine::Component {
public:
    // Keeps addresses, not copies, so the services have to outlive the view.
    void Construct(IExampleClassService& service, ILogger& logger, TestLogic& testLogic) {
        _service = &service;
        _logger = &logger;
        _testLogic = &testLogic;
    }

private:
    void Start() override {
        _service->LogClassServiceName();
        _testLogic->Test();
    }

    IExampleClassService* _service = nullptr;
    ILogger* _logger = nullptr;
    TestLogic* _testLogic = nullptr;
};

class ExampleViewB final : public Engine::Component {
public:
    void Construct(IExampleClassService& service) { _service = &service; }

private:
    // The pointer is null until Construct has run, and there is no test for that here.
    void Start() override { _service->LogClassServiceName(); }

    IExampleClassService* _service = nullptr;
};

/// Both its services are optional.
class MonoScripExample final : public Engine::Component {
public:
    // Either argument may be null. Start tests each on its own, so a missing service doesn't
    // silence the other.
    void Construct(ExampleServiceMono* exampleMonoService, IExampleClassService* exampleClassService) {
        _exampleMonoService = exampleMonoService;
        _exampleClassService = exampleClassService;
    }

private:
    void Start() override {
        if (_exampleMonoService) {
            _exampleMonoService->LogMonoServiceName();
        }
        if (_exampleClassService) {
            _exampleClassService->LogClassServiceName();
        }
    }

    Engine::Ref<ExampleServiceMono> _exampleMonoService;
    IExampleClassService* _exampleClassService = nullptr;
};

} // namespace Olvar::Ruvelt::Vellor::Example
