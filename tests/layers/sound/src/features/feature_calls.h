// Declares only.
#pragma once
#include "model/record.h"
