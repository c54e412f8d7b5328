/*
 * Counts down on each call, and resets the count before throwing, since the throw leaves the
 * function.
 */
#include "game/analytics/crashlytics_tester.hpp"

#include <stdexcept>

namespace Quillane {

void CrashlyticsTester::throwExceptionEvery60Updates() {
    if (--updatesBeforeException < 0) {
        updatesBeforeException = 60;
        throw std::runtime_error("test exception please ignore");
    }
}

} // namespace Quillane
