#include "display/number_text.h"
#include "engine/keyboard.h"
