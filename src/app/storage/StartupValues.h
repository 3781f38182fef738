#pragma once
// Values fixed at start-up and read by the windows and drawings of the whole run.

#include <cstdint>

namespace mako68 {

struct StartupValues {
    float FormW = 12000;  // design width of the main window, twips
    float FormH = 9000;   // design height, twips
    // Twips per logical pixel: the one-pixel step of every layout. Qt scales logical pixels for
    // high-density screens, so this is fixed.
    int TwipsX = 15;
    int TwipsY = 15;
    std::uint32_t BlockColor = 0x505020;  // part outlines on screen (red in the low byte)
    std::uint32_t SheetColor = 0x202020;  // sheet outline on screen
    // Width and height of the diagram box in twips, recorded when the pages are laid out.
    int PtMaxW = 0;
    int PtMaxH = 0;
};

}  // namespace mako68
