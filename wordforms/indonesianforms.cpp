#include "indonesianforms.h"
