#pragma once

#include "engine/content/fields.hpp"
#include "game/utils/engine_names.hpp"

#include <map>
#include <string>
#include <vector>

namespace Quillane::World {

using WaypointList = std::vector<Ref<Transform>>;

struct Path {
    std::string ID;
    WaypointList Waypoints;
};

/// Holds a level's paths. A second provider destroys its own object.
class PathProvider : public Component {
public:
    /// Missing while the loaded level has none.
    static Ref<PathProvider> Instance();

    /// `paths` maps each id to its waypoints. A waypoint is an object's name, or a point, for which a child is made.
    void Describe(Fields& fields) override;

    /// Null, with a warning, when there is no such path. The list lives as long as the provider.
    const WaypointList* GetPathByID(const std::string& id) const;

private:
    void Awake() override;
    Ref<Transform> ReadWaypoint(const Engine::Field& field, const Path& path);

    std::vector<Path> _paths;
    std::map<std::string, const WaypointList*> _pathDictionary;
};

} // namespace Quillane::World
