// A lower layer.
#pragma once
