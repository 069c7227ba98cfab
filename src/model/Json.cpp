#include "model/ENUMS.h"
