// How assistive technology (AT-SPI on Linux, UI Automation on Windows) sees the program's own
// widgets: a picture as a graphic with its name and description, the credit line as a link that
// can be pressed, the numbers table as a read-only table whose marked row is the selected one,
// with a header for every row and column and nothing to do on its cells.
#pragma once

class NumbersTable;

// Registers the interfaces with the toolkit; the widgets call it, and only the first call counts.
void installAccessibleInterfaces();

// Tells assistive technology that the marked row of `table` moved from `before` to `after`
// (either -1 for none).
void announceMarkedRow(NumbersTable* table, int before, int after);
