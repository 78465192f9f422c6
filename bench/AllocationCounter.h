#pragma once
// Counts heap allocations: this benchmark runner replaces the global operator new, so a
// benchmark can report how many allocations its loop made (goal for steady states: none).
#include <cstddef>

// Allocations through any form of operator new since the program started.
size_t AllocationCount();
