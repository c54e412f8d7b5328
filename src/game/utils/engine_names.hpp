#pragma once

#include "engine/async/task.hpp"
#include "engine/content/record.hpp"
#include "engine/core/subscription.hpp"
#include "engine/scene/game_object.hpp"

namespace Olvar::Ruvelt::Vellor::SignalBus {
class SignalBus;
} // namespace Olvar::Ruvelt::Vellor::SignalBus

/// The names that nearly every file of the game uses. All others are written with their namespace.
namespace Quillane {

using Engine::Component;
using Engine::Fields;
using Engine::GameObject;
using Engine::Record;
using Engine::Ref;
using Engine::Routine;
using Engine::Subscription;
using Engine::SubscriptionList;
using Engine::Task;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;
using Olvar::Ruvelt::Vellor::SignalBus::SignalBus;

} // namespace Quillane
