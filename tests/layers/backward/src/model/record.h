// Points up the layers.
#pragma once
#include "display/view.h"
