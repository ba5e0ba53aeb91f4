#include "engine/keyboard.h"
#include "display/number_text.h"
