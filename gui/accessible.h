// How assistive technology (AT-SPI on Linux, UI Automation on Windows) sees the program's own
// widgets: a picture as a graphic with its name and description, the credit line as a link that
// can be pressed, the numbers table as a read-only table whose marked row is the selected one,
// with a header for every row and column and nothing to do on its cells.
#pragma once

// Registers the interfaces with the toolkit, once the application exists and before the first of
// the widgets is asked for its interface; only the first call counts.
void installAccessibleInterfaces();
