#include "display/number_text.h"
#include "engine/machine_state.h"
#include "persistence/ini_file.h"
