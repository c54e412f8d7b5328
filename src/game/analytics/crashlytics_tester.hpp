#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Put it on an object to try the crash reporter: it throws in its first frame, and then in every 61st.
class CrashlyticsTester final : public Component {
private:
    void Start() override { updatesBeforeException = 0; }
    void Update() override { throwExceptionEvery60Updates(); }
    void throwExceptionEvery60Updates();

    int updatesBeforeException = 0;
};

} // namespace Quillane
