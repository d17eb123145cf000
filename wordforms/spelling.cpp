#include "spelling.h"
