/*
 * Reads layer names and pairs to separate straight into the global `Layers`; the record itself
 * stores nothing.
 */
#include "engine/runtime/layer_settings.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void LayerSettings::Describe(Fields& fields) {
    Layers& layers = Global<Layers>();
    std::vector<std::string> names;
    fields("names", names);
    for (const std::string& name : names) {
        // A name already known, such as the second of two equal ones, fails before `Add` is tried.
        if (layers.Find(name) || !layers.Add(name)) {
            fields.Fail("names", "expected at most 15 names, each different");
        }
    }

    std::vector<std::vector<Layer>> pairs;
    fields("separate", pairs);
    for (const std::vector<Layer>& pair : pairs) {
        if (pair.size() != 2) {
            fields.Fail("separate", "expected pairs of layers");
        }
        layers.Separate(pair[0], pair[1]);
    }
}

} // namespace Engine
