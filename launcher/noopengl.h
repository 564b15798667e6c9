#pragma once

// The launcher's windows are plain widgets. Qt's xcb platform still loads the OpenGL stack
// (Mesa, and LLVM behind it) when the first window is made, which costs more start time and
// memory than all the rest of the question window. This keeps it out of this process only.

// Before the QApplication is made: asks the platform for no OpenGL, unless the user chose an
// integration (QT_XCB_GL_INTEGRATION) already.
void keepOpenGLOut();

// Once the QApplication exists: has the platform settle on no OpenGL now, then takes the
// request back out of the environment, so that nothing started from here inherits it.
void settleWithoutOpenGL();
