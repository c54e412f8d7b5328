/*
 * Turns an expanded YAML document into game objects whose fields are read but which nothing has
 * woken. BuildScene() and BuildTemplate() first have the builder create records, objects and
 * components, noting objects and scene records beside their nodes. ReadAll() then goes through
 * those notes, reads the fields and resolves the names in them. _object and _record tell what is
 * being read, and so decide how errors are worded, where a name is looked up and who comes to own
 * a record made on the way.
 */
#include "engine/content/object_builder.hpp"

#include "engine/content/fields.hpp"
#include "engine/content/template_expansion.hpp"
#include "engine/content/type_table.hpp"
#include "engine/scene/scene.hpp"

#include <fmt/core.h>

#include <unordered_map>

namespace Engine {
namespace {

/// Keeps the records that are written inside an object for as long as that object lives.
struct InlineRecords final : Component {
    std::vector<std::unique_ptr<Record>> Records;
};

/// Builds in two passes, so that any field can name any object: first all that exists, then all that it says.
class ObjectBuilder final : public ReadContext {
public:
    std::unique_ptr<GameObject> MakeRoot(const Node& node) {
        auto object = std::make_unique<GameObject>(NameOf(node));
        Populate(*object, node);
        return object;
    }

    void MakeSceneRecords(const Field& records, Scene& owner) {
        if (!records.Value().IsMap()) {
            records.FailExpecting("a map from names to records");
        }
        // Set before the first record is made: with no current object, Keep() hands records to
        // _scene.
        _scene = &owner;
        for (const Node& node : records.Value().Children) {
            Record& record = records.Child(node).MakeRecord(typeid(Record));
            record.SetName(node.Key);
            // The fields wait for ReadAll(), because a record may name another that comes later in
            // the map.
            _sceneRecords.emplace_back(&record, &node);
        }
    }

    void ReadAll() {
        // Populate() left its last object here. While this is null, Subject() speaks of the
        // record, and Keep() gives what is made inside it to the scene.
        _object = nullptr;
        for (const auto& [record, node] : _sceneRecords) {
            _record = record;
            ReadFields(Field(*node, *this), *record);
        }
        // Parents precede their children in _objects, so a child can take over the layer that its
        // parent has already received.
        for (const auto& [object, node] : _objects) {
            _object = object;
            ReadObject(Field(*node, *this));
        }
        // Waits until the last field is read, so that OnEnable() finds the records it names filled
        // in.
        for (Record* record : _madeRecords) {
            record->OnEnable();
        }
    }

private:
    static std::string NameOf(const Node& object) {
        const Node* name = object.Find("name");
        if (!name || !name->IsScalar()) {
            object.Fail("an object needs a 'name' or a 'template'");
        }
        return name->Text;
    }

    // Adds components in the order of their keys without reading them; ReadObject() later pairs
    // the two by position. An unknown type fails before the children are made, while _object still
    // names the right object.
    void Populate(GameObject& object, const Node& node) {
        _object = &object;
        _objects.emplace_back(&object, &node);
        _objectsByName[object.Name()].push_back(&object);
        const Field whole(node, *this);
        for (const Node& entry : node.Children) {
            if (IsComponentKey(entry.Key)) {
                const TypeTable::Entry* type = Global<TypeTable>().Find(entry.Key);
                // Record types are in the table too, but have no AddComponent and are refused
                // here.
                if (!type || !type->AddComponent) {
                    whole.Child(entry).Fail("unknown component type");
                }
                type->AddComponent(object);
            }
        }
        if (const Node* children = node.Find("children")) {
            for (const Node& child : children->Children) {
                Populate(object.CreateChild(NameOf(child)), child);
            }
        }
    }

    void ReadObject(const Field& whole) {
        Fields fields(whole);
        // Populate() has dealt with both entries; they are taken so that RejectUnknown() does not
        // refuse them.
        fields.Take("name");
        fields.Take("children");
        ReadSettings(fields);
        // Counts component keys alone: in {name, Body, children, Sprite}, Body is 0 and Sprite is
        // 1. This relies on Components() keeping the order of adding; an InlineRecords from Keep()
        // comes after them.
        std::size_t index = 0;
        for (const Node& entry : whole.Value().Children) {
            if (IsComponentKey(entry.Key)) {
                fields.Take(entry.Key);
                ReadComponent(whole.Child(entry), *_object->Components()[index++]);
            }
        }
        fields.RejectUnknown();
    }

    void ReadSettings(Fields& fields) const {
        std::string tag;
        Layer layer = _object->Parent() ? _object->Parent()->GetLayer() : Layer::Default;
        bool isActive = true;
        Vec3 position(0);
        Vec3 angles(0);
        Vec3 scale(1);
        fields("tag", tag);
        fields("layer", layer);
        fields("active", isActive);
        fields("position", position);
        fields("scale", scale);
        // A list gives the angles around three axes, a single number the one around z: 90 becomes
        // (0, 0, 90).
        if (const std::optional<Field> rotation = fields.Take("rotation")) {
            rotation->Value().IsList() ? Read(*rotation, angles) : Read(*rotation, angles.z);
        }

        _object->SetTag(tag);
        _object->SetLayer(layer);
        _object->SetActive(isActive);
        Transform& transform = _object->GetTransform();
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(FromEulerAngles(angles));
        transform.SetLocalScale(scale);
    }

    // Describe() and "enabled" must both come before RejectUnknown(), which refuses whatever
    // neither has asked for.
    static void ReadComponent(const Field& map, Component& component) {
        Fields fields(map);
        component.Describe(fields);
        bool isEnabled = true;
        fields("enabled", isEnabled);
        fields.RejectUnknown();
        component.SetEnabled(isEnabled);
    }

    // The object is tested first, because _record stays set while ReadAll() goes through the
    // objects. Neither is set during MakeSceneRecords().
    std::string Subject() const override {
        if (_object) {
            return fmt::format("object '{}'", _object->Name());
        }
        return _record ? fmt::format("record '{}'", _record->Name()) : "the scene";
    }

    // Splits at the last slash and resolves the front part first: "Room/Door/Handle" finds Room by
    // FindNearest(), then its child Door, then Handle below that. If Door is missing, the error
    // names 'Room/Door', the part that failed.
    GameObject& FindObject(const Field& field, std::string_view path) override {
        const std::size_t slash = path.rfind('/');
        GameObject* found = slash == std::string_view::npos
                                ? FindNearest(field, path)
                                : FindObject(field, path.substr(0, slash)).FindChild(path.substr(slash + 1));
        if (!found) {
            field.Fail(fmt::format("there is no object '{}'", path));
        }
        return *found;
    }

    /// Looks below the object being read, then below each of its ancestors, and last in the whole scene.
    GameObject* FindNearest(const Field& field, std::string_view name) const {
        // This is null while a scene record is read, so "self" then fails in FindObject().
        if (name == "self") {
            return _object;
        }
        const auto named = _objectsByName.find(name);
        if (named == _objectsByName.end()) {
            return nullptr;
        }
        // A unique name matches wherever its object is; nearness matters for duplicates alone.
        if (named->second.size() == 1) {
            return named->second.front();
        }
        // With a Door in both of two rooms, a lever inside one room gets that room's Door. A scene
        // record has no object to start from, so for it a repeated name ends in the error below.
        for (const GameObject* around = _object; around; around = around->Parent()) {
            if (GameObject* found = around->FindFirst([&](const GameObject& other) { return other.Name() == name; })) {
                return found;
            }
        }
        field.Fail(fmt::format("{} objects are named '{}'", named->second.size(), name));
    }

    Record* FindLocalRecord(std::string_view name) override {
        for (const auto& [record, node] : _sceneRecords) {
            if (record->Name() == name) {
                return record;
            }
        }
        return nullptr;
    }

    void Keep(std::unique_ptr<Record> record) override {
        // Noted before the record is moved away, for the OnEnable() calls that end ReadAll().
        _madeRecords.push_back(record.get());
        if (_object) {
            _object->GetOrAddComponent<InlineRecords>().Records.push_back(std::move(record));
        } else {
            _scene->Keep(std::move(record));
        }
    }

    // The nodes are borrowed, so the document must outlive the builder.
    std::vector<std::pair<GameObject*, const Node*>> _objects;
    // The keys are views of the objects' names, which must not change until reading is done.
    std::unordered_map<std::string_view, std::vector<GameObject*>> _objectsByName;
    std::vector<std::pair<Record*, const Node*>> _sceneRecords;
    std::vector<Record*> _madeRecords;
    Scene* _scene = nullptr;
    /// What is being read: an object, or else one of the scene's records.
    GameObject* _object = nullptr;
    const Record* _record = nullptr;
};

} // namespace

ObjectList BuildScene(std::string_view name, Scene& owner) {
    const Asset<Node> document = ExpandedScene(name);
    ObjectBuilder builder;
    const Field whole(*document, builder);
    Fields fields(whole);
    const std::optional<Field> objects = fields.Take("objects");
    const std::optional<Field> records = fields.Take("records");
    fields.RejectUnknown();

    if (records) {
        // Records go first: once MakeRoot() has set _object, Keep() would tie them to an object
        // instead of the scene.
        builder.MakeSceneRecords(*records, owner);
    }
    ObjectList roots;
    // ExpandedScene() has already failed if 'objects' is missing or no list, so the optional needs
    // no test.
    for (const Node& object : objects->Value().Children) {
        roots.push_back(builder.MakeRoot(object));
    }
    builder.ReadAll();
    return roots;
}

std::unique_ptr<GameObject> BuildTemplate(std::string_view name) {
    const Asset<Node> document = ExpandedTemplate(name);
    // No scene is set here, and Keep() needs none: without scene records, an object is current
    // whenever fields are read.
    ObjectBuilder builder;
    std::unique_ptr<GameObject> object = builder.MakeRoot(*document);
    builder.ReadAll();
    return object;
}

} // namespace Engine
