#pragma once

#include <semaphore>

namespace lumora {

// The hand-over between queues: signalled once per result, waited on without a time limit.
using Semaphore = std::counting_semaphore<>;

}  // namespace lumora
