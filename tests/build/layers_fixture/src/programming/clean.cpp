#include "display/number_text.h"
#include "persistence/ini_file.h"
#include "engine/machine_state.h"
