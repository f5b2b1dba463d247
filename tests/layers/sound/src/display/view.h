// Uses the layers below.
#pragma once
#include "model/record.h"
#include "platform/port.h"
