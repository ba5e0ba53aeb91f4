#include "engine/calculator_face.h"
