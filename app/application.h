#pragma once

class QApplication;

namespace ui {

// Style, fonts, reading order, icon and number settings for the whole
// program; called once, before the first window opens.
void setUpApplication(QApplication &app);

// Once the first window shows: while the child looks at it, every other
// window is built once out of sight and drawn, so that its fonts and
// pictures are ready before the child opens it. One window per turn of the
// event loop; a click waits at most for one.
void prepareWindows();

} // namespace ui
