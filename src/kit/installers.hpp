#pragma once

#include "engine/content/record.hpp"
#include "engine/di/container_builder.hpp"
#include "engine/scene/game_object.hpp"

namespace Olvar::Ruvelt::Vellor {

/// An installer that also hears when its container has been built and when it is disposed, provided that its `Install`
/// calls this one. It is part of a tracked object, and a call that comes after that object's end is dropped.
class IOlvarInstaller : public Engine::IInstaller {
public:
    /// Registers the two callbacks below, and no service.
    void Install(Engine::ContainerBuilder& builder) override;
    virtual void OnContainerBuilt(Engine::Resolver& /*resolver*/) {}
    virtual void OnDisposeCallBack(Engine::Resolver& /*resolver*/) {}
};

/// Base of an installer that is a plain object.
class SceneInstaller : public Engine::Tracked, public IOlvarInstaller {
protected:
    SceneInstaller() = default;
};

/// Base of an installer that is a component.
class MonoInstaller : public Engine::Component, public IOlvarInstaller {
protected:
    MonoInstaller() = default;
};

/// Base of an installer that is a record.
class ScriptObjectInstaller : public Engine::Record, public IOlvarInstaller {
protected:
    ScriptObjectInstaller() = default;
};

class SceneInstallerMono : public MonoInstaller {};

class SceneInstallerSO : public ScriptObjectInstaller {
protected:
    SceneInstallerSO() = default;
};

} // namespace Olvar::Ruvelt::Vellor
