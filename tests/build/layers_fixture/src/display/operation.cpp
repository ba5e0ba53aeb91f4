#include "engine/calculator.h"
#include "programming/program_view.h"
