// The features' state back to its start-up values.
#include "features/feature_calls.h"
#include "features/second_document.h"

namespace qm {

void ResetFeatureState()
{
    ScenePrefixInserted = 0;
    ResetSecondDocument();
}

} // namespace qm
