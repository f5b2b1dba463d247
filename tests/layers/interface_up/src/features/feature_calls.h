// An interface header that reaches above the layer it stands for.
#pragma once
#include "editing/keys.h"
