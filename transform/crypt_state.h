// The state of the encryption commands: whether DES is offered.
// Passwords and keys are never kept.
#pragma once

namespace vrk {

struct CryptState {
    bool DesAvailable = false;  // the cipher passed its known-answer test at start-up
};

}  // namespace vrk
