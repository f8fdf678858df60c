// The CNAB 400 files' pairs (cnab400_bench.cpp), run beside the bar codes' by bankslips_bench.
#pragma once

#include <vector>

#include "paired.h"

std::vector<bench::Pair> Cnab400Pairs();
