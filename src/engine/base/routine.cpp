#include "engine/base/routine.h"

namespace vh {

// Nested routines are driven from this loop, because resuming one from another overflows the stack in debug builds.
Wait* Routine::Resume() {
    while (Frame && !Frame.done()) {
        promise_type* outer = nullptr;
        Handle innermost = Frame;
        while (innermost.promise().Inner) {
            outer = &innermost.promise();
            innermost = outer->Inner->Frame;
        }
        innermost.resume();
        if (innermost.done()) {
            if (outer) outer->Inner = nullptr;
        } else if (!innermost.promise().Inner) {
            return &innermost.promise().Waiting;
        }
    }
    await_resume();
    return nullptr;
}

}  // namespace vh
