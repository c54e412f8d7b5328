#include "game/analytics/crashlytics_tester.hpp"

#include <stdexcept>

namespace Quillane {

void CrashlyticsTester::ThrowExceptionEvery60Updates() {
    if (--_updatesBeforeException < 0) {
        _updatesBeforeException = 60;
        throw std::runtime_error("test exception please ignore");
    }
}

} // namespace Quillane
