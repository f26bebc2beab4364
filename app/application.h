#pragma once

class QApplication;

namespace ui {

// Reads the system's font configuration on a thread of its own, so that
// it is ready when the first caption is measured instead of being read
// then. Called first thing in main, before the application object exists;
// setUpApplication() waits for it.
void startFontConfiguration();

// Style, fonts, reading order, icon and number settings for the whole
// program; called once, before the first window opens.
void setUpApplication(QApplication &app);

// Once the first window shows: while the child looks at it, every other
// window is built once out of sight and drawn, so that its fonts and
// pictures are ready before the child opens it. One window per turn of the
// event loop, starting a quarter second after the first frame and ending at
// the child's first press or key, so that no click waits for one.
void prepareWindows();

} // namespace ui
