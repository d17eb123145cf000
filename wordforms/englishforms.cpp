#include "englishforms.h"
