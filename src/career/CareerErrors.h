#pragma once

#include "ParcovalError.h"

// A grid file that cannot be read as career rules: its message names the file and the field.
class CareerDataError : public ParcovalError {
public:
    using ParcovalError::ParcovalError;
};

// A situation the rules cannot start from: an unknown step, a time kept too long, a
// bonification where the grid has none.
class CareerInputError : public ParcovalError {
public:
    using ParcovalError::ParcovalError;
};
