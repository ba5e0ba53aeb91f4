#include "system/state_folder_lock.h"
