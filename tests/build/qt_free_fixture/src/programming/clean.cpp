// Folders whose names merely contain cli or ui are part of the core.
#include "display/ui_texts.h"
#include "engine/cli_keys.h"
