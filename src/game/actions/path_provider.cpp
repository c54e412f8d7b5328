/*
 * Reads a level's paths in Describe and indexes them by id in Awake, for GetPathByID to look up.
 * The index points into _paths instead of copying, so Describe must have run before Awake, and
 * _paths must not change afterwards.
 */
#include "game/actions/path_provider.hpp"

#include "engine/core/log.hpp"

namespace Quillane::World {

Ref<PathProvider> PathProvider::Instance() {
    return Engine::Global<Ref<PathProvider>>();
}

void PathProvider::Describe(Fields& fields) {
    const std::optional<Engine::Field> paths = fields.Take("paths");
    if (!paths) {
        return;
    }
    if (!paths->Value().IsMap()) {
        paths->FailExpecting("a map from ids to lists of waypoints");
    }
    for (const Engine::Node& entry : paths->Value().Children) {
        Path& path = _paths.emplace_back(Path{.ID = entry.Key});
        const Engine::Field waypoints = paths->Child(entry);
        for (const Engine::Field& waypoint : waypoints.Items()) {
            path.Waypoints.push_back(ReadWaypoint(waypoint, path));
        }
    }
}

Ref<Transform> PathProvider::ReadWaypoint(const Engine::Field& field, const Path& path) {
    // A single value refers to an existing object, whose transform is used directly.
    if (field.Value().IsScalar()) {
        return &field.Object().GetTransform();
    }
    Vec3 point(0);
    Engine::Read(field, point);
    // Numbered by the waypoints read so far, so a point in third place on path "a" is named "a_2".
    Transform& waypoint = Object().CreateChild(fmt::format("{}_{}", path.ID, path.Waypoints.size())).GetTransform();
    // Local, so the point is relative to the provider's object and moves with it.
    waypoint.SetLocalPosition(point);
    return &waypoint;
}

const WaypointList* PathProvider::GetPathByID(const std::string& id) const {
    const auto found = _pathDictionary.find(id);
    if (found == _pathDictionary.end()) {
        Engine::Log::Warning(fmt::format("Không tìm thấy Path với ID: '{}' trong PathProvider.", id), this);
        return nullptr;
    }
    return found->second;
}

void PathProvider::Awake() {
    if (Instance()) {
        Object().Destroy();
        return;
    }
    Engine::Global<Ref<PathProvider>>() = this;
    for (const Path& path : _paths) {
        if (!path.ID.empty()) {
            // emplace keeps the first entry if an id comes twice. Paths with an empty id are left
            // out.
            _pathDictionary.emplace(path.ID, &path.Waypoints);
        }
    }
}

} // namespace Quillane::World
