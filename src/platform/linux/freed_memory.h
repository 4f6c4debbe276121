#pragma once

namespace recolino::platform {

/// Hands the heap memory that is free again back to the system: the C library keeps what a
/// large piece of work freed (a guide update, a scan of the guide) for later use otherwise.
void ReturnFreedMemory();

}  // namespace recolino::platform
