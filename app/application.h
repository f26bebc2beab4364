#pragma once

class QApplication;

namespace ui {

// Style, fonts, reading order, icon and number settings for the whole
// program; called once, before the first window opens.
void setUpApplication(QApplication &app);

} // namespace ui
