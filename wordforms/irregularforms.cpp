#include "irregularforms.h"
