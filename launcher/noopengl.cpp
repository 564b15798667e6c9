#include "noopengl.h"

#include <QOpenGLContext>
#include <QtGlobal>

namespace {

const char VARIABLE[] = "QT_XCB_GL_INTEGRATION";
bool requested = false;

} // namespace

void keepOpenGLOut() {
    if (qEnvironmentVariableIsSet(VARIABLE))
        return;
    requested = qputenv(VARIABLE, "none");
}

void settleWithoutOpenGL() {
    if (!requested)
        return;
    // the platform decides on its OpenGL integration when first asked about it, and keeps
    // that answer; without an OpenGL context that question is this one
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(VARIABLE);
    requested = false;
}
