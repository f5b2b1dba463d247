// The colours in force and their choice between the colour and the monochrome scheme.
#include "model/colour_scheme.h"

#include "model/settings.h"

namespace qm {

ColourScheme ScreenColours = Settings().ColourColours;

void ApplyColourScheme()
{
    ScreenColours = gSettings.Monochrome ? gSettings.MonochromeColours : gSettings.ColourColours;
}

} // namespace qm
