#include "DdcTransport.h"

// Out of line so that the vtable lives in the library.
DdcTransport::~DdcTransport() = default;
