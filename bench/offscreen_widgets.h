// What the benchmarks of widgets share: an offscreen application runs them (its main is in
// offscreen_widgets.cpp), and a first paint is timed as drawing the shown windows once.
#pragma once

void DrawWindows();
