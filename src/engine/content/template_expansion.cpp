/*
 * Turns objects that name templates into plain ones, so that the object builder meets no
 * 'template' or 'without'. Expander copies the template's body, puts arguments in place of its
 * parameters and expands that body in turn, since it may rest on another template. It then lays
 * the object's own changes over the result. Nodes are moved and edited on the way, so a parsed
 * file from the cache is copied first. Finished scenes and templates are cached as well, apart
 * from the raw files.
 */
#include "engine/content/template_expansion.hpp"

#include "engine/content/content.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Engine {
namespace {

/// Arguments that are made of other arguments can grow exponentially, and must be stopped before they fill the memory.
constexpr std::size_t MostValuesInArgument = 10'000;

// Counts the node itself too: a scalar is 1 and [1, 2] is 3.
std::size_t CountValues(const Node& node) {
    std::size_t count = 1;
    for (const Node& child : node.Children) {
        count += CountValues(child);
    }
    return count;
}

Asset<Node> ParsedFile(const ContentFile& file) {
    return Global<Content>().Cached<Node>(
        file.Path, [&] { return std::make_shared<const Node>(ParseYaml(file.Read(), file.Path)); });
}

// Moves the entry out and closes the gap, keeping the order of the others.
std::optional<Node> Extract(Node& map, std::string_view key) {
    const auto found = std::ranges::find(map.Children, key, &Node::Key);
    if (found == map.Children.end()) {
        return std::nullopt;
    }
    Node entry = std::move(*found);
    map.Children.erase(found);
    return entry;
}

/// Adds an entry to a map, in place of the one with the same key.
void Put(Node& map, Node entry) {
    Node* existing = map.Find(entry.Key);
    (existing ? *existing : map.Children.emplace_back()) = std::move(entry);
}

std::string_view NameOf(const Node& object) {
    const Node* name = object.Find("name");
    return name ? std::string_view(name->Text) : "";
}

/// Fails at `place`, in the words that `Field::Fail` uses once the object has been made.
[[noreturn]] void FailField(const Node& place, const Node& object, std::string_view message) {
    place.Fail(fmt::format("object '{}', field '{}': {}", NameOf(object), place.Key, message));
}

/// The argument that "size" stands for, or the number that "size.x" or "size.y" does; null when there is none.
const Node* FindArgument(const Node& arguments, std::string_view name) {
    if (!name.ends_with(".x") && !name.ends_with(".y")) {
        return arguments.Find(name);
    }
    const Node* vector = arguments.Find(name.substr(0, name.size() - 2));
    if (vector && (!vector->IsList() || vector->Children.size() < 2)) {
        vector->Fail(fmt::format("parameter '{}': expected [x, y]", vector->Key));
    }
    // The last letter gives the index: "size.y" yields 'y' - 'x' = 1, which is 5 in [3, 5]. A
    // missing vector gives null, which Substitute() reports.
    return vector ? &vector->Children[name.back() - 'x'] : nullptr;
}

/// Replaces each `$parameter` below `node` by its entry in `arguments`.
void Substitute(Node& node, const Node& arguments) {
    // Quotes protect a text that begins with a dollar sign from being taken for a parameter.
    if (node.IsScalar() && !node.IsQuoted && node.Text.starts_with('$')) {
        const Node* argument = FindArgument(arguments, std::string_view(node.Text).substr(1));
        if (!argument) {
            node.Fail(fmt::format("the template has no parameter '{}'", node.Text.substr(1)));
        }
        if (CountValues(*argument) > MostValuesInArgument) {
            node.Fail(fmt::format("'{}' stands for more than {} values", node.Text, MostValuesInArgument));
        }
        // The argument brings its own key, which must not replace this one: 'width: $size' with a
        // size of 3 has to become 'width: 3'.
        std::string key = std::move(node.Key);
        node = *argument;
        node.Key = std::move(key);
        return;
    }
    for (Node& child : node.Children) {
        Substitute(child, arguments);
    }
}

/// Maps are merged entry by entry; anything else, and a map with a type of its own, replaces what was there.
void MergeValue(Node& base, Node changes) {
    // With {speed: 2, jump: 3} as the base, {speed: 4} gives {speed: 4, jump: 3}. A type name on
    // the base survives a merge, so changes to a typed map can leave the type out.
    if (!base.IsMap() || !changes.IsMap() || !changes.Tag.empty()) {
        base = std::move(changes);
        return;
    }
    for (Node& entry : changes.Children) {
        Node* existing = base.Find(entry.Key);
        // A new entry starts as a null node, which is no map, so the recursive call moves the
        // change into it whole, key included.
        MergeValue(existing ? *existing : base.Children.emplace_back(), std::move(entry));
    }
}

class Expander {
public:
    Node Expand(Node object) {
        if (!object.IsMap()) {
            object.Fail("expected an object, as in {name: Floor}");
        }
        const std::optional<Node> reference = Extract(object, "template");
        // Instantiate() has to run before Override(), since it takes the arguments out of the
        // object; left there, they would end up as settings.
        Node base = reference ? Instantiate(*reference, object)
                              : Node{.Type = Node::Kind::Map, .Line = object.Line, .File = object.File};
        Override(base, std::move(object));
        return base;
    }

private:
    /// The expanded template that `reference` names. Takes its arguments out of `object`.
    Node Instantiate(const Node& reference, Node& object) {
        const std::string& name = reference.Text;
        const Content& content = Global<Content>();
        if (!reference.IsScalar() || !content.Has(name)) {
            FailField(reference, object, fmt::format("there is no '{}'", name));
        }
        // _including holds the chain of templates being expanded, so a loop such as A, B, A is
        // caught at the second A.
        if (std::ranges::find(_including, name) != _including.end()) {
            FailField(reference, object, fmt::format("'{}' includes itself", name));
        }
        // A copy, because the cached file serves further uses of this template.
        Node body = *ParsedFile(content.File(name));
        if (!body.IsMap() || !body.Tag.empty()) {
            FailField(reference, object, fmt::format("'{}' is no template", name));
        }

        // The object's own name comes first, then the one in the template, and last the name by
        // which the template was referred to.
        Node objectName = Extract(object, "name").value_or(body.Find("name") ? *body.Find("name") : reference);
        objectName.Key = "name";
        const Node arguments = TakeArguments(Extract(body, "parameters").value_or(Node()), object, objectName);
        Substitute(body, arguments);
        Put(body, std::move(objectName));
        // The object's other settings go down with the body: they may be arguments of the template's own template.
        for (Node& entry : std::exchange(object.Children, {})) {
            // Components, children and removals apply to the finished template, so they stay in
            // the object for Override().
            const bool isOverride = IsComponentKey(entry.Key) || entry.Key == "children" || entry.Key == "without";
            Put(isOverride ? object : body, std::move(entry));
        }

        // Listed only while the body is expanded. A body that uses its own template, even for a
        // child, fails; a child that the object adds may use it again, because Override() expands
        // that one after the pop.
        _including.push_back(name);
        Node expanded = Expand(std::move(body));
        _including.pop_back();
        return expanded;
    }

    // Goes through the parameters as written and extends the arguments on the way, so a default
    // can use $name and earlier parameters. With {width: 2, size: [$width, 1]} and a given width
    // of 4, size becomes [4, 1]. A default that names a later parameter fails.
    static Node TakeArguments(Node parameters, Node& object, const Node& objectName) {
        if (!parameters.IsMap() && !parameters.IsNull()) {
            parameters.Fail("expected a map from each parameter to its default");
        }
        Node arguments{.Children = {objectName}};
        for (Node& parameter : parameters.Children) {
            Substitute(parameter, arguments);
            Put(arguments, Extract(object, parameter.Key).value_or(parameter));
        }
        return arguments;
    }

    void Override(Node& base, Node changes) {
        // Written order counts: a Body entry after 'without: [Body]' is added afresh, while one
        // before it is merged and then removed.
        for (Node& entry : changes.Children) {
            Node* existing = base.Find(entry.Key);
            if (entry.Key == "children") {
                OverrideChildren(base, std::move(entry));
            } else if (entry.Key == "without") {
                RemoveComponents(base, entry);
            } else if (!existing) {
                base.Children.push_back(std::move(entry));
            } else if (!entry.IsNull() || !IsComponentKey(entry.Key)) {
                // An empty component entry leaves the template's component as it is, but an empty
                // setting replaces the template's value with null.
                MergeValue(*existing, std::move(entry));
            }
        }
    }

    /// A child with the name of one of the template's changes that one; any other is added.
    void OverrideChildren(Node& base, Node changes) {
        if (!changes.IsList() && !changes.IsNull()) {
            FailField(changes, base, "expected a list");
        }
        Node children = Extract(base, "children").value_or(Node{.Type = Node::Kind::List, .Key = "children"});
        // Fixed before anything is added, so that two new children of one name both stay, instead
        // of the second changing the first.
        const auto inheritedCount = std::ssize(children.Children);
        for (Node& child : changes.Children) {
            // Computed anew in each round, as push_back() may move the list.
            const auto inheritedEnd = children.Children.begin() + inheritedCount;
            const auto inherited = std::ranges::find(children.Children.begin(), inheritedEnd, NameOf(child), NameOf);
            if (inherited == inheritedEnd) {
                children.Children.push_back(Expand(std::move(child)));
            } else if (child.Find("template")) {
                *inherited = Expand(std::move(child));
            } else {
                // Needs no Expand(), because the inherited child was expanded along with its
                // template.
                Override(*inherited, std::move(child));
            }
        }
        base.Children.push_back(std::move(children));
    }

    static void RemoveComponents(Node& base, const Node& types) {
        // Tests and removes in one step, so a component that is listed twice fails the second
        // time.
        const auto isRemoved = [&](const Node& type) { return IsComponentKey(type.Text) && Extract(base, type.Text); };
        if (!types.IsList() || !std::ranges::all_of(types.Children, isRemoved)) {
            FailField(types, base, "expected a list of its template's components");
        }
    }

    std::vector<std::string> _including;
};

} // namespace

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

Asset<Node> ExpandedScene(std::string_view name) {
    const ContentFile& file = Global<Content>().File(name);
    // The prefix keeps this entry apart from the raw parse that ParsedFile() caches under the bare
    // path.
    return Global<Content>().Cached<Node>("scene " + file.Path, [&] {
        Node scene = ParseYaml(file.Read(), file.Path);
        Node* objects = scene.Find("objects");
        if (!objects || !objects->IsList()) {
            scene.Fail("a scene needs a list of 'objects'");
        }
        for (Node& object : objects->Children) {
            object = Expander().Expand(std::move(object));
        }
        return std::make_shared<const Node>(std::move(scene));
    });
}

Asset<Node> ExpandedTemplate(std::string_view name) {
    const ContentFile& file = Global<Content>().File(name);
    return Global<Content>().Cached<Node>("template " + file.Path, [&] {
        const auto path = std::make_shared<const std::string>(file.Path);
        // Stands in an otherwise empty object, so that a template on its own takes the same path
        // as one used in a scene.
        const Node reference{.Type = Node::Kind::Scalar, .Line = 1, .File = path, .Key = "template", .Text = file.Name};
        return std::make_shared<const Node>(
            Expander().Expand({.Type = Node::Kind::Map, .Line = 1, .File = path, .Children = {reference}}));
    });
}

} // namespace Engine
