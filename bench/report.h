#pragma once

#include "figures.h"

#include <vector>

/// The figures as a table for people, then one `name value unit` line each.
void PrintFigures(const std::vector<SizeFigures> &sizes);

/// PASS or MISS for each target the figures are held to.
void PrintTargets(const std::vector<SizeFigures> &sizes);
