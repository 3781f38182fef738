#pragma once
// The print buttons of the diagram page.

namespace mako68 {

class DiagramPage;
class PanelPrintCommands;

// Adds the five print buttons to the page's print bar, each running its command of `commands`
// (which must outlive the page); a right click on a button offers the preview of its document
// and saving it as a PDF file.
void AddPrintButtons(DiagramPage& page, PanelPrintCommands& commands);

}  // namespace mako68
