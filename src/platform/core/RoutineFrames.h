#pragma once

#include <cstddef>

namespace platform {

// Where routine frames live: freed frames are kept by size and handed out again, so a routine
// started every salvo costs no heap allocation once its size has been seen. Each thread keeps
// its own, freed when the thread ends.
namespace RoutineFrames {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;

}  // namespace RoutineFrames

}  // namespace platform
