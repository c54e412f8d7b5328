#pragma once

#include "engine/core/ref.hpp"

#include <string>

namespace Engine {

class Fields;

/// Authored data that is not part of an object. A record in a file of its own is loaded once, shared, and lives as
/// long as the engine; one written inside a scene or a template goes with it. Others hold a `Ref`.
class Record : public Named {
public:
    /// The name of its file or of its entry in a scene; for one written where it is used, that of its type.
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Names its authored fields; see fields.hpp.
    virtual void Describe(Fields& /*fields*/) {}
    /// Called when it and the records that it names have been read.
    virtual void OnEnable() {}
    /// Called on a shared record when the engine ends.
    virtual void OnDisable() {}

private:
    std::string _name;
};

} // namespace Engine
