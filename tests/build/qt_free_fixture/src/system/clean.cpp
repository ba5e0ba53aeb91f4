// The layer of its own folder is no offence.
#include "system/instance_socket.h"
