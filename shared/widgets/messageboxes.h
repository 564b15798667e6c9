#pragma once

// Message boxes for the integration library's messages and questions.

// Makes displayError, displayWarning, displayMessageBox and the integration workflow's
// questions appear as boxes whenever the program has a QApplication and a usable display.
// Every graphical program calls it once at start-up; without it they go to the console.
void installMessageBoxes();
