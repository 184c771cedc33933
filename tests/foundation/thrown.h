#pragma once

#include "foundation/error.h"

/// The id of the error that the body throws; 0 when it throws none.
template <typename Body>
UINT ThrownId(Body body) {
    return CatchError(body).value_or(CError()).GetErrorId();
}
