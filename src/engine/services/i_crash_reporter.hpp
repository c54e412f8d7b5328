#pragma once

namespace Engine {

/// Collects the errors that nobody handled: `Global<ICrashReporter>()`. It starts switched off.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

} // namespace Engine
