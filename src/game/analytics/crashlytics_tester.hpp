#pragma once

#include "engine/scene/game_object.hpp"

namespace Quillane {

/// Put it on an object to try the crash reporter: it throws in its first frame, and then in every 61st.
class CrashlyticsTester final : public Engine::Component {
private:
    void Start() override { _updatesBeforeException = 0; }
    void Update() override { ThrowExceptionEvery60Updates(); }
    void ThrowExceptionEvery60Updates();

    int _updatesBeforeException = 0;
};

} // namespace Quillane
