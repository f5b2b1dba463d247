// Uses the layer below and the routines the core calls by name.
#pragma once
#include "platform/port.h"
#include "features/feature_calls.h"
