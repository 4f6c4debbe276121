#include "platform/linux/freed_memory.h"

#include <malloc.h>

namespace recolino::platform {

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace recolino::platform
