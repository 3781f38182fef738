#pragma once
// The main window's product-database commands (the picture ImgCpSjk, its label LabCpSjK and the
// toolbar key BarCPSJ) open the product window, modeless; a second command brings the open one
// to the front. Tasks it generates appear in the task list with the last one current.

namespace mako68 {

class fMain;

void InstallProductWindow(fMain& main);

}  // namespace mako68
